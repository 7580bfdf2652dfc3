#include "cli/CliMain.h"

#include <QDir>
#include <QFile>
#include <fontconfig/fontconfig.h>

#include <QGuiApplication>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <unistd.h>

#include "cli/CommandLine.h"
#include "cli/RenderCommand.h"

namespace {

// Qt wants a private runtime directory and complains on standard error when the session has
// none (as under cron or in CI); give it the one it would fall back to, without the noise.
void EnsureRuntimeDirectory() {
    if (std::getenv("XDG_RUNTIME_DIR") != nullptr) {
        return;
    }
    const QString dir = QDir::tempPath() + "/runtime-tarnwick-" + QString::number(getuid());
    if (QDir().mkpath(dir) && QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner)) {
        setenv("XDG_RUNTIME_DIR", dir.toLocal8Bit().constData(), 1);
    }
}

}  // namespace

int RunCommandLine(int argc, char** argv, const std::vector<std::string>& args, Language language) {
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
            EnsureRuntimeDirectory();
            // Reading the font configuration takes a few milliseconds, as long as a good part
            // of starting Qt: do both at once. Qt finds fontconfig ready when it first needs it.
            std::thread fonts([] { FcInit(); });
            QGuiApplication app(argc, argv);
            fonts.join();
            const CTranslations translations(language, false);
            // Qt takes the process locale from the environment; numbers are always written
            // and read with ".".
            std::setlocale(LC_NUMERIC, "C");
            return RunRender(parsed.request, std::cout, std::cerr);
        }
    }
    return ReportUsageError(parsed.error);
}

int ReportUsageError(const std::string& error) {
    std::cerr << "tarnwick: " << error << "\n"
              << "Try 'tarnwick --help' for more information.\n";
    return StatusUsage;
}
