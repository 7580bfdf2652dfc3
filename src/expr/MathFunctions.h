// The functions a formula may call, as plain double -> double functions. They are inline so
// that the flattened program can call the C library directly while the tree holds pointers to
// the very same functions: both evaluators must give the same bits.
#pragma once

#include <cmath>

namespace expr_math {

inline double Sqrt(double a) {
    return std::sqrt(a);
}
// "rand" is a historical alias of ceil: it never produced random numbers.
inline double Ceil(double a) {
    return std::ceil(a);
}
inline double Floor(double a) {
    return std::floor(a);
}
inline double Sin(double a) {
    return std::sin(a);
}
inline double Cos(double a) {
    return std::cos(a);
}
inline double Tan(double a) {
    return std::tan(a);
}
inline double Cot(double a) {
    return 1.0 / std::tan(a);
}
// Defined as log(a) / log(2.718281828459045); that divisor is exactly 1.0 (a test checks it),
// and dividing by 1.0 is exact for every double, so log(a) itself is the same function.
inline double Ln(double a) {
    return std::log(a);
}
inline double Abs(double a) {
    return std::fabs(a);
}
inline double Asin(double a) {
    return std::asin(a);
}
inline double Acos(double a) {
    return std::acos(a);
}
inline double Atan(double a) {
    return std::atan(a);
}
inline double Sinh(double a) {
    return std::sinh(a);
}
inline double Cosh(double a) {
    return std::cosh(a);
}
inline double Tanh(double a) {
    return std::tanh(a);
}

}  // namespace expr_math
