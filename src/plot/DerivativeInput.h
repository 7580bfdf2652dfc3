// Building the derivative of a function as a function curve of its own: shared by the tools
// menu, the curve's context menu and the command line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plot/FunctionCurve.h"

// What a derivative is drawn in on the command line unless told otherwise: blue, which
// tells it from the red of a new curve.
inline constexpr const char* kDerivativeColorText = "FF0000";
// The colour text of a derivative drawn beside curves in the colours `taken`: the first of
// blue, green, magenta, orange, teal and purple that none of them has (blue when all are).
std::string DerivativeColorText(const std::vector<COLORREF>& taken);

// The function curve of f' for the formula of f, in the colour `colorField` (as the function
// dialog reads it). Throws CTextError with the function dialog's message for a formula it
// refuses, and "导函数的表达式超过 255 个字节，无法绘制。" when f' is longer than a formula
// may be.
std::unique_ptr<COrvImageFunction> BuildDerivative(std::string_view formulaField,
                                                   std::string_view colorField);
