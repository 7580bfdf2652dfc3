#include "shell/Application.h"

#include "shell/TarnwickApp.h"

// Runs InitInstance on the arguments after argv[0]; returns 1 if it fails, otherwise runs the
// event loop.
int RunApplication(int argc, char** argv, std::optional<Language> language) {
    CTarnwickApp app(argc, argv, language);
    if (!app.InitInstance(app.arguments().mid(1))) {
        return 1;
    }
    return app.exec();
}
