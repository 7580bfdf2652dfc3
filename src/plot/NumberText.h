// Reading numbers from dialog fields as the C library's atof and atoi do (the longest
// number at the start, 0 when there is none), always with "." as the decimal point.
#pragma once

#include <string_view>

double ReadDouble(std::string_view text);
int ReadInt(std::string_view text);
