// The application: Qt's application object with the program's start-up (the program's and
// Qt's texts in the chosen language, "." as the decimal point, the document and the main
// window).
#pragma once

#include <QApplication>
#include <QStringList>
#include <memory>
#include <optional>

#include "lang/Language.h"
#include "shell/Document.h"

class CMainFrame;

class CTarnwickApp : public QApplication {
public:
    // `language` (--lang) overrides the one chosen in the window; Chinese when neither is.
    CTarnwickApp(int& argc, char** argv, std::optional<Language> language = std::nullopt);
    ~CTarnwickApp() override;

    // Creates the document and the main window and shows it; the first argument that is not
    // an option (nor --lang's value) names the document (nothing is read from it). False when
    // start-up failed
    // (the file cannot be opened) and the program must end.
    bool InitInstance(const QStringList& args);

    CMainFrame* MainFrame() const { return mainFrame.get(); }

private:
    std::unique_ptr<CTranslations> translations;
    CTarnwickDoc document;
    std::unique_ptr<CMainFrame> mainFrame;
};
