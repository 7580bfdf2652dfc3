#include "shell/TarnwickApp.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <clocale>

#include "shell/Icons.h"
#include "shell/LanguageChoice.h"
#include "shell/MainFrame.h"
#include "shell/MessageBox.h"
#include "shell/ShellGlobals.h"

CTarnwickApp::CTarnwickApp(int& argc, char** argv, std::optional<Language> language)
    : QApplication(argc, argv) {
    // Qt has set the process locale from the environment; the program's "%f" and atof
    // always use ".".
    std::setlocale(LC_NUMERIC, "C");
    setOrganizationName(QStringLiteral("Tarnwick"));
    setApplicationName(QStringLiteral("Tarnwick"));
    setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    setWindowIcon(ApplicationIcon());
    // The program speaks Chinese whatever the user's locale, unless told otherwise; Qt's own
    // dialogs and buttons (file, colour, print dialogs, message boxes) follow it.
    translations = std::make_unique<CTranslations>(
        language.value_or(SavedLanguage().value_or(Language::Chinese)), true);
}

CTarnwickApp::~CTarnwickApp() = default;

bool CTarnwickApp::InitInstance(const QStringList& args) {
    ResetViewSettings();
    mainFrame.reset();
    document.OnNewDocument();
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--lang")) {
            ++i;  // its value is no document
            continue;
        }
        if (arg.startsWith(QLatin1Char('-'))) {
            continue;
        }
        QString error;
        if (!document.OnOpenDocument(arg, &error)) {
            ShowMessage(
                nullptr,
                QCoreApplication::translate("TarnwickApp", "无法打开文档：%1\n%2").arg(arg, error));
            return false;
        }
        break;
    }

    mainFrame = std::make_unique<CMainFrame>(document);
    if (const QScreen* screen = primaryScreen()) {
        const QSize available = screen->availableGeometry().size();
        mainFrame->resize(std::min(1024, available.width() * 4 / 5),
                          std::min(768, available.height() * 4 / 5));
    }
    mainFrame->showNormal();
    // Once the window is up: a graph a crashed run left behind is offered back.
    QTimer::singleShot(0, mainFrame.get(), [frame = mainFrame.get()] { frame->OfferRecovery(); });
    return true;
}
