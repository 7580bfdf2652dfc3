// The entry of the command-line mode: --render, --help and --version, without any window.
#pragma once

#include <string>
#include <vector>

// Runs the command line for `args` (without the program name) and returns the exit status.
int RunCommandLine(int argc, char** argv, const std::vector<std::string>& args);
