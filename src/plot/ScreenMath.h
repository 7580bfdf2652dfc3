// Conversion of a computed screen coordinate to a pixel: toward zero, and the sentinel
// INT_MIN for NaN or anything outside the range of an int, which every caller treats as off
// the picture.
#pragma once

#include <climits>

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
