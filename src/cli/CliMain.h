// The entry of the command-line mode: --render, --help and --version, without any window.
#pragma once

#include <string>
#include <vector>

#include "lang/Language.h"

// Runs the command line for `args` (without the program name and --lang) with its messages
// in `language`, and returns the exit status.
int RunCommandLine(int argc, char** argv, const std::vector<std::string>& args, Language language);

// Prints a usage error the way every one is printed and returns the usage status.
int ReportUsageError(const std::string& error);
