// Text helpers every layer shares: byte limits that keep UTF-8 characters whole, and the
// ASCII case-insensitive comparison of names and formulas. Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>

// The longest prefix of `text` of at most `maxBytes` bytes that does not cut a character.
std::string CutUtf8(std::string_view text, std::size_t maxBytes);

// 'A'..'Z' as 'a'..'z'; every other byte as it is.
constexpr char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal without regard to ASCII letter case; bytes outside ASCII compare as they are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
