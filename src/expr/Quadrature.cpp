// The rule and its error estimate are those of QUADPACK's QK15: the difference of the Kronrod
// and Gauss results, scaled by how much the function varies on the interval, and never below
// what rounding alone could do.
#include "expr/Quadrature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <vector>

namespace {

constexpr double kRelativeTolerance = 1e-10;
constexpr double kAbsoluteTolerance = 1e-12;
constexpr int kMaxIntervals = 2000;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// Kronrod nodes on [-1, 1] (the odd ones are the Gauss nodes), from the outside in.
constexpr double kNodes[8] = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.000000000000000000000000000000000};
constexpr double kKronrodWeights[8] = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
// Gauss weights of the nodes 1, 3, 5 and of the middle.
constexpr double kGaussWeights[4] = {
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

struct CPiece {
    double a;
    double b;
    double value;
    double error;
    friend bool operator<(const CPiece& x, const CPiece& y) { return x.error < y.error; }
};

class CIntegrator {
public:
    explicit CIntegrator(const std::function<double(double)>& f) : f(f) {}

    // One application of the rule; false when the function is not finite at a node.
    bool Rule(double a, double b, CPiece& piece) {
        const double centre = 0.5 * (a + b);
        const double half = 0.5 * (b - a);
        double fc;
        if (!Value(centre, fc)) {
            return false;
        }
        double gauss = fc * kGaussWeights[3];
        double kronrod = fc * kKronrodWeights[7];
        double absolute = std::fabs(kronrod);
        double left[7];
        double right[7];
        for (int j = 0; j < 7; ++j) {
            const double offset = half * kNodes[j];
            if (!Value(centre - offset, left[j]) || !Value(centre + offset, right[j])) {
                return false;
            }
            const double sum = left[j] + right[j];
            kronrod += kKronrodWeights[j] * sum;
            absolute += kKronrodWeights[j] * (std::fabs(left[j]) + std::fabs(right[j]));
            if (j % 2 == 1) {
                gauss += kGaussWeights[j / 2] * sum;
            }
        }
        const double mean = 0.5 * kronrod;
        double variation = kKronrodWeights[7] * std::fabs(fc - mean);
        for (int j = 0; j < 7; ++j) {
            variation +=
                kKronrodWeights[j] * (std::fabs(left[j] - mean) + std::fabs(right[j] - mean));
        }
        const double width = std::fabs(half);
        absolute *= width;
        variation *= width;
        double error = std::fabs((kronrod - gauss) * half);
        if (variation != 0 && error != 0) {
            error = variation * std::min(1.0, std::pow(200 * error / variation, 1.5));
        }
        if (absolute > std::numeric_limits<double>::min() / (50 * kEpsilon)) {
            error = std::max(50 * kEpsilon * absolute, error);
        }
        piece = {a, b, kronrod * half, error};
        return true;
    }

    double faultAt = 0;
    int evaluations = 0;

private:
    bool Value(double x, double& y) {
        ++evaluations;
        y = f(x);
        if (!std::isfinite(y)) {
            faultAt = x;
            return false;
        }
        return true;
    }

    const std::function<double(double)>& f;
};

// An interval too narrow to halve: its middle is one of its ends, or nearly.
bool TooNarrow(const CPiece& p) {
    const double scale = std::max(std::fabs(p.a), std::fabs(p.b));
    return p.b - p.a <= 100 * kEpsilon * scale || p.b - p.a <= std::numeric_limits<double>::min();
}

}  // namespace

CIntegral IntegrateAdaptive(const std::function<double(double)>& f, double a, double b) {
    CIntegral result;
    if (a == b) {
        return result;
    }
    const double sign = a < b ? 1.0 : -1.0;
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);

    CIntegrator rule(f);
    auto fail = [&](QuadratureFault fault, double at) {
        result.fault = fault;
        result.at = at;
        result.evaluations = rule.evaluations;
        return result;
    };

    CPiece whole;
    if (!rule.Rule(lo, hi, whole)) {
        return fail(QuadratureFault::NotFinite, rule.faultAt);
    }
    std::priority_queue<CPiece> pieces;
    pieces.push(whole);
    double value = whole.value;
    double error = whole.error;
    // Written so that a NaN sum (values overflowing) goes on halving rather than stops.
    while (!(error <= std::max(kAbsoluteTolerance, kRelativeTolerance * std::fabs(value)))) {
        const CPiece worst = pieces.top();
        if (static_cast<int>(pieces.size()) >= kMaxIntervals || TooNarrow(worst)) {
            return fail(QuadratureFault::NoConvergence, 0.5 * (worst.a + worst.b));
        }
        pieces.pop();
        const double middle = 0.5 * (worst.a + worst.b);
        CPiece left;
        CPiece right;
        if (!rule.Rule(worst.a, middle, left) || !rule.Rule(middle, worst.b, right)) {
            return fail(QuadratureFault::NotFinite, rule.faultAt);
        }
        pieces.push(left);
        pieces.push(right);
        value += left.value + right.value - worst.value;
        error += left.error + right.error - worst.error;
    }

    // The running sums drift a little: add the pieces up afresh, in order along the interval.
    std::vector<CPiece> all;
    while (!pieces.empty()) {
        all.push_back(pieces.top());
        pieces.pop();
    }
    std::sort(all.begin(), all.end(), [](const CPiece& x, const CPiece& y) { return x.a < y.a; });
    value = 0;
    error = 0;
    for (const CPiece& p : all) {
        value += p.value;
        error += p.error;
    }
    if (!std::isfinite(value) || !std::isfinite(error)) {
        return fail(QuadratureFault::NoConvergence, 0.5 * (lo + hi));
    }
    result.value = sign * value;
    result.error = error;
    result.evaluations = rule.evaluations;
    return result;
}
