// Byte limits on texts that keep every UTF-8 character whole.
#pragma once

#include <string>
#include <string_view>

// The longest prefix of `text` of at most `maxBytes` bytes that does not cut a character.
std::string CutUtf8(std::string_view text, std::size_t maxBytes);

// ASCII case-insensitive equality (bytes outside ASCII compare as they are).
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
