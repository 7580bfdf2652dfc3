/*
 * Encloses a formula's values over an interval of its variable. Enclose walks the expression tree
 * recursively and combines child intervals with one helper per operator or library function. Every
 * helper widens its result outward through Widened or WidenedAtLeastZero. Any step without a
 * finite bound yields nullopt, and that nullopt passes straight up to the root.
 */
#include "expr/Interval.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "expr/MathFunctions.h"

namespace {

using Bounds = std::optional<CInterval>;

// Far more than the half unit in the last place of a correctly rounded operation, or the unit
// or two of a library function: the widening of every step.
constexpr double kRelativeSlack = 0x1p-44;
// Keeps the widening nonzero where the relative slack vanishes, at 0 and at tiny values.
constexpr double kAbsoluteSlack = 0x1p-1000;
// Arguments of sin, cos and tan beyond this are not worth bounding closer than the range.
constexpr double kLargestAngle = 1e9;

// Moves v outward by a relative and an absolute amount; for v = 1 the bound is 1 - 2^-44 -
// 2^-1000.
double Lower(double v) {
    return v - std::fabs(v) * kRelativeSlack - kAbsoluteSlack;
}
double Upper(double v) {
    return v + std::fabs(v) * kRelativeSlack + kAbsoluteSlack;
}

// [min(a, b), max(a, b)] widened, or nothing when either is not finite.
Bounds Widened(double a, double b) {
    // An infinity or NaN from an overflowing sum, product or call becomes no bound at all.
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return std::nullopt;
    }
    return CInterval{Lower(std::min(a, b)), Upper(std::max(a, b))};
}

// A widened interval of a function that is never negative: its floor stays 0.
Bounds WidenedAtLeastZero(double a, double b) {
    Bounds r = Widened(a, b);
    if (r) {
        // The absolute slack would push a bound of 0 below 0; for sqrt over [0, 4] the floor would
        // be -2^-1000 before this clamp.
        r->lo = std::max(r->lo, 0.0);
    }
    return r;
}

bool Contains(CInterval a, double v) {
    return a.lo <= v && v <= a.hi;
}

// Whether some point period * k + offset lies within a, or too close to tell.
bool HitsGrid(CInterval a, double offset, double period) {
    // k is the index of the first grid point at or above a.lo; for a = [1, 2], offset pi/2 and
    // period 2pi, k = ceil(-0.09) = 0, so nearest = 1.5708, which is at most 2, and the result is
    // true.
    const double k = std::ceil((a.lo - offset) / period);
    const double nearest = offset + k * period;
    // The grid points are themselves rounded; a little room on both sides.
    const double room = (std::fabs(a.lo) + std::fabs(a.hi) + period) * 0x1p-40;
    // The second test checks the point one step lower, in case rounding put k one too high.
    // Answering true when unsure only makes the caller's bound coarser.
    return nearest <= a.hi + room || offset + (k - 1) * period >= a.lo - room;
}

Bounds Sum(CInterval a, CInterval b) {
    return Widened(a.lo + b.lo, a.hi + b.hi);
}

Bounds Difference(CInterval a, CInterval b) {
    return Widened(a.lo - b.hi, a.hi - b.lo);
}

Bounds Product(CInterval a, CInterval b) {
    // Signs are unknown, so every corner product is tried; [-1, 2] * [3, 4] gives -3, -4, 6, 8, so
    // the bound is [-4, 8].
    const double c[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
    return Widened(*std::min_element(c, c + 4), *std::max_element(c, c + 4));
}

Bounds Quotient(CInterval a, CInterval b) {
    // A divisor that contains or touches 0 allows arbitrarily large quotients.
    if (b.lo <= 0 && b.hi >= 0) {
        return std::nullopt;  // a pole or 0 / 0
    }
    const double c[] = {a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi};
    return Widened(*std::min_element(c, c + 4), *std::max_element(c, c + 4));
}

Bounds Square(CInterval a) {
    // Unlike Product, this knows both factors are the same value; [-3, 2] gives [0, 9] here, where
    // Product would give [-6, 9].
    if (a.lo >= 0) {
        return WidenedAtLeastZero(a.lo * a.lo, a.hi * a.hi);
    }
    if (a.hi <= 0) {
        return WidenedAtLeastZero(a.hi * a.hi, a.lo * a.lo);
    }
    return WidenedAtLeastZero(0.0, std::max(a.lo * a.lo, a.hi * a.hi));
}

// pow(a, b) for the exponent b known to lie in `b`.
Bounds Power(CInterval a, CInterval b) {
    // Only a single integer exponent of magnitude at most 1024 takes this path. For example, n = 3
    // over [-2, 3] is monotonic and gives [-8, 27].
    if (b.lo == b.hi && b.lo == std::trunc(b.lo) && std::fabs(b.lo) <= 1024) {
        const double n = b.lo;
        const bool even = std::fmod(n, 2.0) == 0;
        // A negative power of an interval that contains 0 has a pole there.
        if (n < 0 && Contains(a, 0.0)) {
            return std::nullopt;
        }
        if (n == 0) {
            // pow of any base to the power 0 is exactly 1.
            return CInterval{1.0, 1.0};
        }
        const double atLo = std::pow(a.lo, n);
        const double atHi = std::pow(a.hi, n);
        // An even power is smallest at 0; for [-2, 3] with n = 2 the bound is [0, 9].
        if (even && Contains(a, 0.0)) {
            return WidenedAtLeastZero(0.0, std::max(atLo, atHi));
        }
        return even ? WidenedAtLeastZero(atLo, atHi) : Widened(atLo, atHi);
    }
    // Any other exponent needs a base above 0 (a negative base gives NaN, 0 may give a pole);
    // pow is then monotonic in each argument.
    if (a.lo <= 0) {
        return std::nullopt;
    }
    // With the base above 0, pow is monotonic in each argument, so its extremes lie at the
    // corners.
    const double c[] = {std::pow(a.lo, b.lo), std::pow(a.lo, b.hi), std::pow(a.hi, b.lo),
                        std::pow(a.hi, b.hi)};
    return WidenedAtLeastZero(*std::min_element(c, c + 4), *std::max_element(c, c + 4));
}

// A periodic function over a, through where its maxima (maxAt + 2k pi) and minima
// (minAt + 2k pi) lie: sin and cos.
Bounds Wave(CInterval a, double (*f)(double), double maxAt, double minAt) {
    constexpr double kPi = std::numbers::pi;
    // A span of a whole period, or an angle too large to bound closely, takes the full range.
    if (a.hi - a.lo >= 2 * kPi || std::fabs(a.lo) > kLargestAngle ||
        std::fabs(a.hi) > kLargestAngle) {
        return CInterval{-1.0, 1.0};
    }
    const double atLo = f(a.lo);
    const double atHi = f(a.hi);
    double lo = std::min(atLo, atHi);
    double hi = std::max(atLo, atHi);
    // A maximum inside the interval raises the upper bound to 1, and a minimum lowers the lower
    // bound to -1.
    if (HitsGrid(a, maxAt, 2 * kPi)) {
        hi = 1.0;
    }
    if (HitsGrid(a, minAt, 2 * kPi)) {
        lo = -1.0;
    }
    Bounds r = Widened(lo, hi);
    if (r) {
        // Widening could step past the function's true range, so the result is clamped back into
        // [-1, 1].
        r->lo = std::max(r->lo, -1.0);
        r->hi = std::min(r->hi, 1.0);
    }
    return r;
}

Bounds Sine(CInterval a) {
    // Sine peaks at pi/2 and bottoms at -pi/2, each repeating every 2pi.
    return Wave(a, expr_math::Sin, std::numbers::pi / 2, -std::numbers::pi / 2);
}

Bounds Cosine(CInterval a) {
    return Wave(a, expr_math::Cos, 0.0, std::numbers::pi);
}

Bounds Tangent(CInterval a) {
    constexpr double kPi = std::numbers::pi;
    // Tangent has poles at pi/2 + k pi. A span of pi, or a hit on that grid, contains one.
    if (a.hi - a.lo >= kPi || std::fabs(a.lo) > kLargestAngle || std::fabs(a.hi) > kLargestAngle ||
        HitsGrid(a, kPi / 2, kPi)) {
        return std::nullopt;
    }
    // Between poles, tan increases, so its endpoints bound it.
    return Widened(std::tan(a.lo), std::tan(a.hi));
}

// A function that grows with its argument, defined on [from, to].
Bounds Increasing(CInterval a, double (*f)(double), double from, double to) {
    // An argument outside [from, to] has no bound. An infinite limit accepts every finite
    // argument.
    if (a.lo < from || a.hi > to) {
        return std::nullopt;
    }
    return Widened(f(a.lo), f(a.hi));
}

Bounds Call(MathFunc f, CInterval a) {
    constexpr double kInf = INFINITY;
    if (f == &expr_math::Sqrt) {
        return a.lo < 0 ? std::nullopt : WidenedAtLeastZero(std::sqrt(a.lo), std::sqrt(a.hi));
    }
    if (f == &expr_math::Ceil || f == &expr_math::Floor) {
        // Ceil and floor never decrease, so their endpoints bound them.
        return Widened(f(a.lo), f(a.hi));
    }
    if (f == &expr_math::Sin) {
        return Sine(a);
    }
    if (f == &expr_math::Cos) {
        return Cosine(a);
    }
    if (f == &expr_math::Tan) {
        return Tangent(a);
    }
    if (f == &expr_math::Cot) {
        const Bounds t = Tangent(a);
        // cot is 1 / tan, so a tan interval that reaches 0, near k pi, gives no bound.
        return t ? Quotient(CInterval{1.0, 1.0}, *t) : std::nullopt;
    }
    if (f == &expr_math::Ln) {
        return a.lo <= 0 ? std::nullopt : Widened(std::log(a.lo), std::log(a.hi));
    }
    if (f == &expr_math::Abs) {
        // fabs is exact, so no widening is needed.
        if (a.lo >= 0) {
            return CInterval{a.lo, a.hi};
        }
        if (a.hi <= 0) {
            return CInterval{-a.hi, -a.lo};
        }
        return CInterval{0.0, std::max(-a.lo, a.hi)};
    }
    if (f == &expr_math::Asin) {
        return Increasing(a, expr_math::Asin, -1.0, 1.0);
    }
    if (f == &expr_math::Acos) {
        if (a.lo < -1.0 || a.hi > 1.0) {
            return std::nullopt;
        }
        // acos decreases, so the upper end of the argument gives the lower bound.
        return Widened(std::acos(a.hi), std::acos(a.lo));
    }
    if (f == &expr_math::Atan) {
        return Increasing(a, expr_math::Atan, -kInf, kInf);
    }
    if (f == &expr_math::Sinh) {
        return Increasing(a, expr_math::Sinh, -kInf, kInf);
    }
    if (f == &expr_math::Tanh) {
        return Increasing(a, expr_math::Tanh, -kInf, kInf);
    }
    if (f == &expr_math::Cosh) {
        const double atLo = std::cosh(a.lo);
        const double atHi = std::cosh(a.hi);
        // cosh is smallest, at 1, where the argument is 0.
        return Contains(a, 0.0) ? WidenedAtLeastZero(1.0, std::max(atLo, atHi))
                                : WidenedAtLeastZero(atLo, atHi);
    }
    // A function not handled above cannot be bounded.
    return std::nullopt;
}

}  // namespace

std::optional<CInterval> Enclose(const ExprNode& node, CInterval x) {
    Bounds r;
    switch (node.kind) {
        case ExprKind::Constant:
            // A constant that is not finite has no bound.
            r = std::isfinite(node.value) ? Bounds(CInterval{node.value, node.value})
                                          : std::nullopt;
            break;
        case ExprKind::Variable:
            r = x;
            break;
        case ExprKind::Function: {
            // A call without an argument node gives no bound.
            const Bounds a = node.left ? Enclose(*node.left, x) : std::nullopt;
            r = a ? Call(node.func, *a) : std::nullopt;
            break;
        }
        case ExprKind::Add:
        case ExprKind::Subtract:
        case ExprKind::Multiply:
        case ExprKind::Divide:
        case ExprKind::Power: {
            if (!node.left || !node.right) {
                return std::nullopt;
            }
            const Bounds a = Enclose(*node.left, x);
            // The right side is only enclosed if the left one succeeded.
            const Bounds b = a ? Enclose(*node.right, x) : std::nullopt;
            if (!b) {
                return std::nullopt;
            }
            switch (node.kind) {
                case ExprKind::Add:
                    r = Sum(*a, *b);
                    break;
                case ExprKind::Subtract:
                    r = Difference(*a, *b);
                    break;
                case ExprKind::Multiply:
                    r = Product(*a, *b);
                    break;
                case ExprKind::Divide:
                    r = Quotient(*a, *b);
                    break;
                default:
                    // A power whose exponent is the literal 2 is evaluated as a * a, so it is
                    // bounded as a square.
                    r = IsSquareOfLiteralTwo(node) ? Square(*a) : Power(*a, *b);
                    break;
            }
            break;
        }
        default:
            return std::nullopt;
    }
    // The helpers already reject non-finite ends; this also covers the variable's own interval x.
    if (!r || !std::isfinite(r->lo) || !std::isfinite(r->hi)) {
        return std::nullopt;
    }
    // Negation only swaps and flips the ends, which is exact, so it needs no widening.
    if (node.negate) {
        return CInterval{-r->hi, -r->lo};
    }
    return r;
}

// These wrappers expose the helpers to callers outside this file.
std::optional<CInterval> EncloseProduct(CInterval a, CInterval b) {
    return Product(a, b);
}

std::optional<CInterval> EncloseCos(CInterval a) {
    return Cosine(a);
}

std::optional<CInterval> EncloseSin(CInterval a) {
    return Sine(a);
}

CInterval WidenParameterRange(double a, double b) {
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    // For the range [0, 1] the slack is 2^-40 + 2^-1000 on each side. The two ends may be passed
    // in either order.
    const double slack = (std::fabs(lo) + std::fabs(hi)) * 0x1p-40 + kAbsoluteSlack;
    return {lo - slack, hi + slack};
}
