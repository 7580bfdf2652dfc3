#include "cli/CliMain.h"

#include <QGuiApplication>
#include <clocale>
#include <cstdlib>
#include <iostream>

#include "cli/CommandLine.h"
#include "cli/RenderCommand.h"

int RunCommandLine(int argc, char** argv, const std::vector<std::string>& args) {
    const CParsedCommandLine parsed = ParseCommandLine(args);
    switch (parsed.action) {
        case CliAction::Help:
            std::cout << UsageText();
            return StatusOk;
        case CliAction::Version:
            std::cout << "tarnwick " << TARNWICK_VERSION << "\n";
            return StatusOk;
        case CliAction::None:
            break;
        case CliAction::Render: {
            // No display is needed: draw on Qt's offscreen platform unless told otherwise.
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            QGuiApplication app(argc, argv);
            // Qt takes the process locale from the environment; numbers are always written
            // and read with ".".
            std::setlocale(LC_NUMERIC, "C");
            return RunRender(parsed.request, std::cout, std::cerr);
        }
    }
    std::cerr << "tarnwick: " << parsed.error << "\n"
              << "Try 'tarnwick --help' for more information.\n";
    return StatusUsage;
}
