// Conic sections A*X^2 + B*Y^2 = C: what the conic dialog's OK does, as a function the dialog
// and the command line share. The result is an ordinary parametric curve.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "curves/ParamCurve.h"

struct CConicFields {
    std::string_view a;  // coefficient of X^2
    std::string_view b;  // coefficient of Y^2
    std::string_view c;  // constant term
};

// What each coefficient field takes, in UTF-8 bytes: what is read of it.
inline constexpr int kConicFieldBytes = 126;

// The range that carries the whole conic: a little more than -pi ... pi.
inline constexpr double kConicTFrom = -3.15;
inline constexpr double kConicTTo = 3.15;

// Each field is a formula (read up to 126 bytes) evaluated at 0. Checks run in field order and
// stop at the first fault, throwing CTextError with its message:
//   "解析式出错！C++异常 => ..." for a formula the parser refuses (an empty field included),
//   "X的系数不能为0！" when A is 0, "Y的系数不能为0！" when B is 0,
//   "常数项必须大于0！" when C is 0 or negative,
//   "未知错误！" when the coefficients give an amplitude that is not a finite number.
// Returns a black ellipse (A*B > 0) or hyperbola over kConicTFrom ... kConicTTo.
std::unique_ptr<COrvImageParam> BuildConic(const CConicFields& fields);

// An amplitude as the formulas write it: "%g" where that needs no exponent (so 2 is "2"),
// otherwise the shortest plain decimal that reads back to the same value (no "1e-05").
std::string AmplitudeText(double amplitude);
