#include "shell/TarnwickApp.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <clocale>

#include "shell/Icons.h"
#include "shell/MainFrame.h"
#include "shell/MessageBox.h"
#include "shell/ShellGlobals.h"

CTarnwickApp::CTarnwickApp(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt has set the process locale from the environment; the program's "%f" and atof
    // always use ".".
    std::setlocale(LC_NUMERIC, "C");
    setOrganizationName(QStringLiteral("Tarnwick"));
    setApplicationName(QStringLiteral("Tarnwick"));
    setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    setWindowIcon(ApplicationIcon());
    LoadTranslations();
}

CTarnwickApp::~CTarnwickApp() = default;

void CTarnwickApp::LoadTranslations() {
    // The program speaks Chinese whatever the user's locale: Qt's own dialogs and buttons
    // (file, colour, print dialogs, message boxes) too.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    if (qtTranslator.load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&qtTranslator);
    }
}

bool CTarnwickApp::InitInstance(const QStringList& args) {
    ResetViewSettings();
    mainFrame.reset();
    document.OnNewDocument();
    for (const QString& arg : args) {
        if (arg.startsWith(QLatin1Char('-'))) {
            continue;
        }
        QString error;
        if (!document.OnOpenDocument(arg, &error)) {
            ShowMessage(nullptr, QStringLiteral("无法打开文档：%1\n%2").arg(arg, error));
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
