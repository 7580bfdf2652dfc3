/*
 * Reads and writes numbers through from_chars and to_chars, which always use "." and ignore the
 * locale.
 */
#include "plot/NumberField.h"

#include <charconv>
#include <cmath>

std::optional<double> ReadNumberField(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);  // from_chars takes no plus sign
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Rejects blank text, trailing characters such as "1.5x", and the inf or nan that from_chars
    // accepts.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string ShortestNumberText(double value) {
    char text[64];
    // to_chars without a format gives the shortest text that reads back as the same value.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
