// Numbers written as the dialogs and the list write them ("%g", "%f"), always with "." and
// never following the process locale, and as plain decimals that formulas can read back.
#pragma once

#include <string>

// "%g": six significant digits, exponent form below 0.0001 and from 1000000 on.
std::string FormatG(double value);
// "%f": six decimals.
std::string FormatFixed(double value);
// The shortest plain decimal (no exponent) that reads back to exactly `value`.
std::string FormatRoundTripDecimal(double value);
