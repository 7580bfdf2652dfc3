#include "plot/ColorText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

COLORREF ParseColorText(std::string_view text) {
    char field[15] = {};
    std::memcpy(field, text.data(), text.size() < 14 ? text.size() : 14);
    // strtoul reads what "%x" reads and is defined for values too large for 32 bits.
    return static_cast<COLORREF>(std::strtoul(field, nullptr, 16));
}

std::string ColorTextLower(COLORREF color) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(color));
    return text;
}

std::string ColorTextUpper(COLORREF color) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(color));
    return text;
}
