// The main window: menu bar, toolbar, status bar and the view, and the handlers of the
// program's commands.
#pragma once

#include <QMainWindow>
#include <memory>

#include "games/GameHost.h"
#include "games/QtGameTimer.h"
#include "shell/FileFollower.h"
#include "shell/Menus.h"
#include "shell/RecentFiles.h"
#include "shell/RecoveryFile.h"
#include "shell/ShellGlobals.h"

class CCommandTable;
class CStatusPanes;
class CTarnwickDialog;
class CTarnwickDoc;
class CTarnwickView;
class CStyleCommands;
class CToolCommands;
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
    CToolCommands& Tools() const { return *tools; }
    CStyleCommands& Styles() const { return *styles; }

    // Status bar pane 0.
    void SetPaneText(const QString& text);
    QString PaneText() const;

    // The window title: the application title, " - ", the document's title, and "*" while
    // the graph has unsaved changes.
    void UpdateTitle();

    // Opens the graph document at `path` (after the save question); a failure is reported.
    bool OpenDocumentFile(const QString& path);
    // When the graph has unsaved changes, asks whether to save them first: true when the
    // work may go on (saved, or not to be saved), false for Cancel or a failed save.
    bool MaySaveChanges();
    // Offers to restore the graph a crashed or killed run left behind, if there is one.
    void OfferRecovery();

    CRecentFiles& RecentFiles() { return recentFiles; }
    CRecoveryFile& Recovery() { return recovery; }
    CFileFollower& Follower() { return *follower; }

    // --- command handlers ---
    void OnExpressionList();
    void OnSavePicture();
    void OnClearPicture();
    void OnDrawFunction();
    void OnDrawParam();
    void OnDrawParam3D();
    void OnDrawConic();
    void OnDrawVector();
    void OnDrawPolar();
    void OnLoadData();
    void OnGameBlocks();
    void OnCoordSettings();
    void OnAbout();
    void OnFileNew();
    void OnFileOpen();
    // Saves to the document's file, or asks for one; true when saved.
    bool OnFileSave();
    bool OnFileSaveAs();
    // Saves the graph as `path`, or tells the user why it could not; the graph stays unsaved then.
    bool SaveDocumentTo(const QString& path);
    void OnEditCopy();
    void OnEditPaste();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateToolBar();
    void CreateStatusBar();
    void ConnectHandlers();
    // "帮助 → 语言 / Language": the language in use is checked; a choice is kept for the next
    // start.
    void ConnectLanguageMenu();
    // A tick of the game timer: the game falls one layer, as on Enter.
    void OnGameTimer();
    // How every drawing command runs its dialog: modally over the frame; when it ends with
    // OK (the dialog has handed its object to the document), a running game stops.
    void RunCurveDialog(CTarnwickDialog& dlg);
    // Undo and redo follow the document's undo stack: enabled when there is something to
    // undo or redo, their texts naming it.
    void FollowUndoStack();
    void UpdateRecentFilesMenu();
    // The document's file changed (opened, saved, new): recent files and the file watch.
    void DocumentFileChanged();

    CTarnwickDoc& document;
    // The game timer goes before the host, which hands it (weakly) to every game it makes,
    // and both before the view, which hands its keys to the host.
    std::shared_ptr<CQtGameTimer> gameTimer =
        std::make_shared<CQtGameTimer>([this](int) { OnGameTimer(); });
    CGameHost gameHost{theEnvironment, gameTimer};
    CCommandTable* commands;
    CTarnwickView* view;
    QToolBar* toolBar = nullptr;
    CStatusPanes* panes = nullptr;
    QMenu* objectMenu = nullptr;
    QMenu* viewMenu = nullptr;
    CMenuBarParts menuParts;
    QList<QAction*> recentActions;
    CRecentFiles recentFiles;
    CRecoveryFile recovery{document};
    CFileFollower* follower = nullptr;
    CToolCommands* tools = nullptr;
    CStyleCommands* styles = nullptr;
};
