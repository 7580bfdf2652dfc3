#include "curves/NumberFormat.h"

#include <charconv>

namespace {

// Enough for any double in fixed notation: 309 integer digits, or 1074 decimals of the
// smallest subnormal with the leading "-0.".
constexpr std::size_t kBufferSize = 1100;

template <typename... Format>
std::string ToChars(double value, Format... format) {
    char text[kBufferSize];
    const auto result = std::to_chars(text, text + sizeof text, value, format...);
    return std::string(text, result.ptr);
}

}  // namespace

// std::to_chars formats as printf does in the "C" locale, whatever the process locale is.
std::string FormatG(double value) {
    return ToChars(value, std::chars_format::general, 6);
}

std::string FormatFixed(double value) {
    return ToChars(value, std::chars_format::fixed, 6);
}

std::string FormatRoundTripDecimal(double value) {
    return ToChars(value, std::chars_format::fixed);
}
