// Reading a number typed into a field of the tools' dialogs or given on the command line:
// the whole text must be one finite number ("1.5", "-2", "1e-3"), blanks around it allowed,
// always with "." whatever the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::optional<double> ReadNumberField(std::string_view text);

// The shortest text that reads back as exactly `value` ("1.5", "1e-07"), as the command line
// prints numbers.
std::string ShortestNumberText(double value);
