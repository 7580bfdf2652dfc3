// Building a parametric curve, plane or 3D, from the fields of the parametric dialog: the
// reading and messages shared by the dialog and the command line.
#pragma once

#include <memory>
#include <string_view>

#include "curves/ParamCurve.h"

struct CParamFields {
    std::string_view x;
    std::string_view y;
    std::string_view z;  // read for the 3D kind only
    std::string_view tFrom;
    std::string_view tTo;
    std::string_view color;
};

// What the dialog's fields take, in UTF-8 bytes: what is read of each.
inline constexpr int kParamFormulaFieldBytes = 119;
inline constexpr int kParamRangeFieldBytes = 62;

// What a new dialog shows: the range -5.0 ... 5.0 and the colour "FF" (red).
inline constexpr const char* kParamDefaultTFrom = "-5.0";
inline constexpr const char* kParamDefaultTTo = "5.0";

// `kind` is PlotType::Param or PlotType::Param3D. Formulas are read up to 119 bytes, the range fields up to
// 62 bytes as atof reads them, the colour as hexadecimal text; range and colour texts are never
// refused (what does not convert is 0). Throws CTextError "解析式出错！C++异常 => ..." with the
// parser's text for the first formula it refuses (an empty one included), in the order x, y, z.
std::unique_ptr<COrvImageParam> BuildParam(PlotType kind, const CParamFields& fields);
