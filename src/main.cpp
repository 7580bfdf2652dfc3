#include <string>
#include <vector>

#include "cli/CliMain.h"
#include "cli/CommandLine.h"

#include "shell/Application.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (IsCommandLineMode(args)) {
        return RunCommandLine(argc, argv, args);
    }
    return RunApplication(argc, argv);
}
