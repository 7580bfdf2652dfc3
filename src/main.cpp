/*
 * Checks the language option, then runs either the command-line mode or the windowed application.
 */
#include <string>
#include <vector>

#include "cli/CliMain.h"
#include "cli/CommandLine.h"

#include "shell/Application.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const CLanguageOption language = TakeLanguageOption(args);
    if (!language.error.empty()) {
        return ReportUsageError(language.error);
    }
    if (IsCommandLineMode(args)) {
        // Command-line mode always gets a language: Chinese when none was given. The application
        // receives the optional as it is.
        return RunCommandLine(argc, argv, args, language.language.value_or(Language::Chinese));
    }
    return RunApplication(argc, argv, language.language);
}
