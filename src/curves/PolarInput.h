// Building a polar curve from the fields of the polar dialog: the reading and messages shared
// by the dialog and the command line.
#pragma once

#include <memory>
#include <string_view>

#include "curves/PolarCurve.h"

struct CPolarFields {
    std::string_view formula;
    std::string_view tFrom;
    std::string_view tTo;
    std::string_view color;
};

// What the dialog's fields take, in UTF-8 bytes: what is read of each.
inline constexpr int kPolarFormulaFieldBytes = 255;
inline constexpr int kPolarRangeFieldBytes = 62;

// What a new dialog shows: the angles 0.0 ... 5.0 and the colour "FF" (red).
inline constexpr const char* kPolarDefaultTFrom = "0.0";
inline constexpr const char* kPolarDefaultTTo = "5.0";

// The formula is read up to 255 bytes, the range fields up to 62 bytes as atof reads them, the
// colour as hexadecimal text; range and colour texts are never refused. Throws CTextError
// "解析式出错！C++异常 => ..." with the parser's text for a refused formula (an empty one
// included).
std::unique_ptr<COrvImagePolar> BuildPolar(const CPolarFields& fields);
