// Starting the program with its window.
#pragma once

#include <optional>

#include "lang/Language.h"

// `language`, when given (--lang), overrides the language chosen in the window.
int RunApplication(int argc, char** argv, std::optional<Language> language);
