// Conversion of a computed screen coordinate to a pixel: toward zero, and the sentinel
// INT_MIN for NaN or anything outside the range of an int, which every caller treats as off
// the picture.
#pragma once

#include <climits>
#include <cmath>

inline int TruncToScreen(double v) {
    if (v > -2147483649.0 && v < 2147483648.0) {
        return static_cast<int>(v);
    }
    return INT_MIN;
}

// a + b without overflow: a label next to an off-picture point stays off the picture.
inline int OffsetScreen(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum < INT_MIN) {
        return INT_MIN;
    }
    if (sum > INT_MAX) {
        return INT_MAX;
    }
    return static_cast<int>(sum);
}

// TruncToScreen(numerator / divisor) for one divisor and many numerators, mostly without the
// division: the product with the reciprocal differs from the quotient by a few units in the
// last place at most, so where it lies well inside an integer's unit interval both truncate to
// the same integer. Next to an integer, beyond the range of an int, or for anything not finite
// it divides after all.
class CScreenScale {
public:
    CScreenScale() = default;
    explicit CScreenScale(double divisor) : divisor(divisor), reciprocal(1.0 / divisor) {
        usable = std::isnormal(divisor) && std::isnormal(reciprocal);
    }

    int Trunc(double numerator) const {
        if (usable) {
            const double q = numerator * reciprocal;
            if (q > -kSafeRange && q < kSafeRange) {  // false for NaN
                const int whole = static_cast<int>(q);
                const double fraction = std::fabs(q - whole);
                const double margin = std::fabs(q) * 1e-14 + 1e-300;
                if (fraction > margin && fraction < 1.0 - margin) {
                    return whole;
                }
            }
        }
        return TruncToScreen(numerator / divisor);
    }

private:
    static constexpr double kSafeRange = 2147483000.0;
    double divisor = 0.0;
    double reciprocal = 0.0;
    bool usable = false;
};
