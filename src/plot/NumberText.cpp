#include "plot/NumberText.h"

#include <clocale>
#include <climits>
#include <cstdlib>
#include <string>

double ReadDouble(std::string_view text) {
    // strtod follows the process locale; read with the C locale's rules whatever it is.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    const std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, cLocale);
}

int ReadInt(std::string_view text) {
    const std::string copy(text);
    const long long value = std::strtoll(copy.c_str(), nullptr, 10);
    // atoi of a number beyond the int range is undefined; saturate instead.
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}
