// The colour convention of the dialogs: a COLORREF (0x00BBGGRR) shown and typed as
// hexadecimal text, so "ff" is red and "ff0000" blue.
#pragma once

#include <string>
#include <string_view>

#include "surface/Gdi.h"

// What the colour field takes, in bytes; no more of a colour text is read.
inline constexpr std::size_t kColorFieldBytes = 14;

// The default colour text of a new curve: red.
inline constexpr const char* kDefaultColorText = "FF";

// Reads a hexadecimal number from the first 14 bytes of `text` the way "%x" does (leading
// white space skipped, an optional 0x prefix); 0 (black) when there is no digit.
COLORREF ParseColorText(std::string_view text);
// "%x": lower case, no prefix, no leading zeros (after the colour chooser).
std::string ColorTextLower(COLORREF color);
// "%X": upper case (when a dialog is filled from an existing object).
std::string ColorTextUpper(COLORREF color);
