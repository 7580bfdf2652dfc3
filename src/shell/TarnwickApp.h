// The application: Qt's application object with the program's start-up (Chinese
// translations of Qt's own texts, "." as the decimal point, the document and the main
// window).
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "shell/Document.h"

class CMainFrame;

class CTarnwickApp : public QApplication {
public:
    CTarnwickApp(int& argc, char** argv);
    ~CTarnwickApp() override;

    // Creates the document and the main window and shows it; the first argument that is not
    // an option names the document (nothing is read from it). False when start-up failed
    // (the file cannot be opened) and the program must end.
    bool InitInstance(const QStringList& args);

    CMainFrame* MainFrame() const { return mainFrame.get(); }

private:
    void LoadTranslations();

    QTranslator qtTranslator;
    CTarnwickDoc document;
    std::unique_ptr<CMainFrame> mainFrame;
};
