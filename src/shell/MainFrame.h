// The main window: menu bar, toolbar, status bar and the view, and the handlers of the
// program's commands.
#pragma once

#include <QMainWindow>

class CCommandTable;
class CStatusPanes;
class CTarnwickDoc;
class CTarnwickView;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(CTarnwickDoc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CTarnwickView* View() const { return view; }
    CCommandTable& Commands() const { return *commands; }
    CTarnwickDoc& Document() const { return document; }
    QToolBar* ToolBar() const { return toolBar; }
    QMenu* ObjectMenu() const { return objectMenu; }
    QMenu* ViewMenu() const { return viewMenu; }

    // Status bar pane 0.
    void SetPaneText(const QString& text);
    QString PaneText() const;

    // The window title: the application title, " - ", the document's title.
    void UpdateTitle();

    // --- command handlers ---
    void OnExpressionList();
    void OnSavePicture();
    void OnClearPicture();
    void OnDrawFunction();
    void OnCoordSettings();
    void OnAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();

protected:
    bool event(QEvent* event) override;

private:
    void CreateToolBar();
    void CreateStatusBar();
    void ConnectHandlers();

    CTarnwickDoc& document;
    CCommandTable* commands;
    CTarnwickView* view;
    QToolBar* toolBar = nullptr;
    CStatusPanes* panes = nullptr;
    QMenu* objectMenu = nullptr;
    QMenu* viewMenu = nullptr;
};
