/*
 * Builds the main window around one document: the command table feeds the menu bar, the toolbar
 * and the window's own accelerators, and ConnectHandlers binds each command id to a method here.
 * File commands go through MaySaveChanges before discarding edits. Each successful open, save, new
 * or restore ends in DocumentFileChanged, which feeds the recent-files list and points the file
 * follower at the new path. The undo stack drives the Undo and Redo texts, and accepted drawing
 * dialogs, paste and destruction stop the running game.
 */
#include "shell/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

#include "plot/GraphEnvironment.h"
#include "shell/AboutDlg.h"
#include "shell/AddFuncDlg.h"
#include "shell/Clipboard.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/Document.h"
#include "shell/Explanations.h"
#include "shell/FactorDlg.h"
#include "shell/Icons.h"
#include "shell/LanguageChoice.h"
#include "shell/LoadDataFile.h"
#include "shell/Menus.h"
#include "shell/MessageBox.h"
#include "shell/ParamFuncDlg.h"
#include "shell/PolarDlg.h"
#include "shell/SavePicture.h"
#include "shell/ShellGlobals.h"
#include "shell/SingleSetDlg.h"
#include "shell/StatusPanes.h"
#include "shell/StyleCommands.h"
#include "shell/SupportConic.h"
#include "shell/TarnwickView.h"
#include "shell/ToolCommands.h"

namespace {

// A toolbar button of one of the program's own commands: no tooltip, and an empty prompt
// while the mouse is on it.
class CNoPromptButton : public QObject {
public:
    CNoPromptButton(QObject* parent, CStatusPanes* panes) : QObject(parent), panes(panes) {}

protected:
    // Swallowing ToolTip suppresses the tooltip; Enter and Leave only update the pane and then let
    // the event go on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ToolTip:
                return true;
            case QEvent::Enter:
                panes->SetPaneText(QString());
                break;
            case QEvent::Leave:
                panes->ShowIdle();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CStatusPanes* panes;
};

}  // namespace

CMainFrame::CMainFrame(CTarnwickDoc& doc, QWidget* parent)
    : QMainWindow(parent),
      document(doc),
      commands(new CCommandTable(this)),
      view(new CTarnwickView(doc, gameHost, this)) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(ApplicationIcon());
    setCentralWidget(view);

    // menuParts keeps the File menu, the recent-files anchor, the style menu and the two language
    // actions that later steps use.
    menuParts = BuildMenuBar(menuBar(), *commands);
    ConnectLanguageMenu();
    // The status panes must exist before the toolbar, whose no-prompt filter keeps the panes
    // pointer.
    CreateStatusBar();
    CreateToolBar();
    // Accelerators of commands that no menu shows work through the window itself.
    addActions(commands->Actions());

    // The two context menus are built apart from the menu bar and handed to the view.
    objectMenu = BuildObjectMenu(*commands, this);
    viewMenu = BuildViewMenu(*commands, this);
    view->SetContextMenus(objectMenu, viewMenu);
    connect(view, &CTarnwickView::StatusText, this, &CMainFrame::SetPaneText);
    // An empty progress text returns the pane to idle instead of showing a blank.
    connect(view, &CTarnwickView::DrawingProgress, this, [this](const QString& text) {
        if (text.isEmpty()) {
            panes->ShowIdle();
        } else {
            panes->SetPaneText(text);
        }
    });

    ConnectHandlers();
    tools = new CToolCommands(document, *commands, *view, *objectMenu, gameHost, this);
    styles = new CStyleCommands(document, *menuParts.style, this);
    // The follower must exist before DocumentFileChanged runs below, which calls Follow on it.
    follower = new CFileFollower(document, this);
    FollowUndoStack();
    connect(&document, &CTarnwickDoc::TitleChanged, this, &CMainFrame::UpdateTitle);
    connect(&recentFiles, &CRecentFiles::Changed, this, &CMainFrame::UpdateRecentFilesMenu);
    UpdateRecentFilesMenu();
    UpdateTitle();
    // Starts the recent list and the file watch with the document's current path.
    DocumentFileChanged();
    view->setFocus();
}

CMainFrame::~CMainFrame() {
    // The game cannot fall without this frame's timer, so it stops with the frame rather
    // than keep the keys of whatever view comes next.
    gameHost.StopGame();
}

void CMainFrame::CreateToolBar() {
    toolBar = new QToolBar(tr("标准"), this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setMovable(true);
    toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    // Zeros in the list stand for separators.
    const int buttons[] = {ID_FILE_NEW,     ID_FILE_OPEN,
                           ID_SAVE_PICTURE, 0,
                           ID_EDIT_CUT,     ID_EDIT_COPY,
                           ID_EDIT_PASTE,   0,
                           ID_FILE_PRINT,   0,
                           ID_APP_ABOUT};
    auto* noPrompt = new CNoPromptButton(toolBar, panes);
    for (const int id : buttons) {
        if (id == 0) {
            toolBar->addSeparator();
            continue;
        }
        QAction* action = commands->Action(id);
        toolBar->addAction(action);
        QWidget* button = toolBar->widgetForAction(action);
        // Buttons whose command has a tooltip keep Qt's tooltip and prompt; only the rest get the
        // filter.
        if (button != nullptr && !commands->HasToolTip(id)) {
            button->installEventFilter(noPrompt);
        }
    }
    addToolBar(Qt::TopToolBarArea, toolBar);
}

void CMainFrame::CreateStatusBar() {
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    panes = new CStatusPanes(statusBar());
}

void CMainFrame::ConnectHandlers() {
    CCommandTable& c = *commands;
    c.SetHandler(ID_EXPRESSION_LIST, [this] { OnExpressionList(); });
    c.SetHandler(ID_SAVE_PICTURE, [this] { OnSavePicture(); });
    c.SetHandler(ID_CLEAR_PICTURE, [this] { OnClearPicture(); });
    c.SetHandler(ID_APP_EXIT, [this] { close(); });
    c.SetHandler(ID_DRAW_FUNCTION, [this] { OnDrawFunction(); });
    c.SetHandler(ID_DRAW_PARAM, [this] { OnDrawParam(); });
    c.SetHandler(ID_DRAW_PARAM3D, [this] { OnDrawParam3D(); });
    c.SetHandler(ID_DRAW_CONIC, [this] { OnDrawConic(); });
    c.SetHandler(ID_DRAW_VECTOR, [this] { OnDrawVector(); });
    c.SetHandler(ID_DRAW_POLAR, [this] { OnDrawPolar(); });
    c.SetHandler(ID_LOAD_DATA, [this] { OnLoadData(); });
    c.SetHandler(ID_GAME_BLOCKS, [this] { OnGameBlocks(); });
    c.SetHandler(ID_COORD_SETTINGS, [this] { OnCoordSettings(); });
    c.SetHandler(ID_APP_ABOUT, [this] { OnAbout(); });
    c.SetHandler(ID_FILE_NEW, [this] { OnFileNew(); });
    c.SetHandler(ID_FILE_OPEN, [this] { OnFileOpen(); });
    c.SetHandler(ID_FILE_SAVE, [this] { OnFileSave(); });
    c.SetHandler(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    // Undo and redo go straight to the document's stack; FollowUndoStack keeps these actions'
    // state in step.
    c.SetHandler(ID_EDIT_UNDO, [this] { document.UndoStack().undo(); });
    c.SetHandler(ID_EDIT_REDO, [this] { document.UndoStack().redo(); });
    c.SetHandler(ID_EDIT_COPY, [this] { OnEditCopy(); });
    c.SetHandler(ID_EDIT_PASTE, [this] { OnEditPaste(); });
    // Print, delete and modify go to the view's own handlers.
    c.SetHandler(ID_FILE_PRINT, [this] { view->OnFilePrint(); });
    c.SetHandler(ID_DELETE_OBJECT, [this] { view->OnDeleteObject(); });
    c.SetHandler(ID_MODIFY_OBJECT, [this] { view->OnModifyObject(); });
    // ID_TRUE_3D and ID_EDIT_CUT never have a handler, so they stay disabled.
}

void CMainFrame::SetPaneText(const QString& text) {
    panes->SetPaneText(text);
}

QString CMainFrame::PaneText() const {
    return panes->PaneText();
}

void CMainFrame::UpdateTitle() {
    // The title is ApplicationTitle, " - ", the document title and a trailing "*" while the
    // document is modified.
    setWindowTitle(ApplicationTitle() + QStringLiteral(" - ") + document.GetTitle() +
                   (document.IsModified() ? QStringLiteral("*") : QString()));
}

void CMainFrame::FollowUndoStack() {
    QUndoStack& stack = document.UndoStack();
    QAction* undo = commands->Action(ID_EDIT_UNDO);
    QAction* redo = commands->Action(ID_EDIT_REDO);
    // Both enabled state and text follow the stack: after a settings change, whose command text is
    // "坐标系设置", Undo reads "撤销 坐标系设置".
    auto update = [&stack, undo, redo] {
        undo->setEnabled(stack.canUndo());
        redo->setEnabled(stack.canRedo());
        undo->setText(stack.canUndo() ? tr("撤销 %1").arg(stack.undoText()) : tr("撤销"));
        redo->setText(stack.canRedo() ? tr("重做 %1").arg(stack.redoText()) : tr("重做"));
    };
    connect(&stack, &QUndoStack::indexChanged, this, update);
    connect(&stack, &QUndoStack::cleanChanged, this, update);
    // Run once so the actions match the stack before any change.
    update();
}

void CMainFrame::UpdateRecentFilesMenu() {
    // Old entries, including last time's separator, are removed and deleted later, since one of
    // them may be the action whose trigger is running now through OpenDocumentFile.
    for (QAction* action : recentActions) {
        menuParts.file->removeAction(action);
        action->deleteLater();
    }
    recentActions.clear();
    const QStringList files = recentFiles.Files();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // Entries are numbered from 1 with a mnemonic: the first file /a/b.tarnwick shows as "&1
        // b.tarnwick", with its full path as status tip.
        auto* action = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), this);
        action->setStatusTip(path);
        connect(action, &QAction::triggered, this, [this, path] { OpenDocumentFile(path); });
        // Each is inserted before the anchor, so the menu keeps the order that Files gives.
        menuParts.file->insertAction(menuParts.recentFilesEnd, action);
        recentActions << action;
    }
    if (!recentActions.isEmpty()) {
        // The separator is kept in recentActions so that the next rebuild removes it too.
        recentActions << menuParts.file->insertSeparator(menuParts.recentFilesEnd);
    }
}

void CMainFrame::DocumentFileChanged() {
    const QString path = document.GetPathName();
    if (!path.isEmpty()) {
        // A document without a path is not added to the recent list, but the follower is still
        // reset and then watches nothing.
        recentFiles.Add(path);
    }
    follower->Follow(path);
}

bool CMainFrame::MaySaveChanges() {
    if (!document.IsModified()) {
        return true;
    }
    // Save counts as permission only if the save succeeded, so a cancelled Save As dialog cancels
    // the close, new or open too.
    switch (AskToSave(this, document.GetTitle())) {
        case SaveAnswer::Save:
            return OnFileSave();
        case SaveAnswer::Discard:
            return true;
        case SaveAnswer::Cancel:
            return false;
    }
    // Reached only with an answer outside the three; treated as Cancel.
    return false;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open when the user cancels or the save fails.
    if (!MaySaveChanges()) {
        event->ignore();
        return;
    }
    // The recovery file is removed only when the window really closes.
    recovery.Remove();
    event->accept();
}

void CMainFrame::OfferRecovery() {
    const QString left = CRecoveryFile::FindLeftBehind();
    if (left.isEmpty()) {
        return;
    }
    if (AskYesNo(this, tr("Tarnwick 上次没有正常退出，留下了未保存的图形。要恢复它吗？"))) {
        QString error;
        if (!document.RestoreFrom(left, &error)) {
            ShowMessage(this, tr("无法恢复图形：\n%1").arg(error));
            return;  // kept for another try
        }
        DocumentFileChanged();
        recovery.Update();
    }
    // Reached after a successful restore or a refusal, so a declined recovery is not offered
    // again.
    QFile::remove(left);
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // The prompt of the menu item or button under the mouse: an item without one shows
        // an empty pane; outside menus and buttons the pane is idle again.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty() && QApplication::activePopupWidget() == nullptr) {
            panes->ShowIdle();
        } else {
            SetPaneText(tip);
        }
        // Returning true keeps QMainWindow from handling the tip itself.
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::OnExpressionList() {
    CExplanations dlg(document, this);
    dlg.exec();
}

void CMainFrame::OnSavePicture() {
    SavePictureCommand(this);
}

void CMainFrame::OnClearPicture() {
    document.ClearObjects();
}

void CMainFrame::RunCurveDialog(CTarnwickDialog& dlg) {
    // Only an accepted dialog stops the game; Cancel leaves a running game as it was.
    if (dlg.exec() == QDialog::Accepted) {
        gameHost.StopGame();
    }
}

void CMainFrame::OnDrawFunction() {
    CAddFuncDlg dlg(document, this);
    RunCurveDialog(dlg);
}

void CMainFrame::OnDrawParam() {
    CParamFuncDlg dlg(document, this);
    // One dialog class serves plane and space curves, told apart by the caption and kind set
    // before exec.
    dlg.caption = CParamFuncDlg::tr(kParamPlaneCaption);
    dlg.kind = PlotType::Param;
    RunCurveDialog(dlg);
}

void CMainFrame::OnDrawParam3D() {
    CParamFuncDlg dlg(document, this);
    dlg.caption = CParamFuncDlg::tr(kParam3DCaption);
    dlg.kind = PlotType::Param3D;
    RunCurveDialog(dlg);
}

void CMainFrame::OnDrawConic() {
    CSupportConic dlg(document, this);
    RunCurveDialog(dlg);
}

void CMainFrame::OnDrawVector() {
    CFactorDlg dlg(document, this);
    RunCurveDialog(dlg);
}

void CMainFrame::OnDrawPolar() {
    CPolarDlg dlg(document, this);
    RunCurveDialog(dlg);
}

void CMainFrame::OnLoadData() {
    LoadDataFile(document, this);
}

void CMainFrame::OnGameBlocks() {
    // Starting a game may come back with a message for the user; an empty one shows nothing.
    const CGameReply r = gameHost.NewBlockGame();
    document.UpdateAllViews();
    if (!r.message.empty()) {
        ShowMessage(this, QString::fromStdString(r.message));
    }
}

void CMainFrame::OnGameTimer() {
    // Each tick advances the game one step, shows its message if any, and then repaints the views.
    const CGameReply r = gameHost.Tick();
    if (!r.message.empty()) {
        ShowMessage(this, QString::fromStdString(r.message));
    }
    document.UpdateAllViews();
}

void CMainFrame::OnCoordSettings() {
    SingleSetDlg dlg(document, this);
    dlg.exec();
}

void CMainFrame::OnAbout() {
    CAboutDlg dlg(this);
    dlg.exec();
}

void CMainFrame::ConnectLanguageMenu() {
    const Language current = InstalledLanguage();
    (current == Language::English ? menuParts.english : menuParts.chinese)->setChecked(true);
    const auto choose = [this](Language language) {
        SaveLanguage(language);
        // Choosing the language already in use still saves it but shows no message.
        if (language != InstalledLanguage()) {
            ShowMessage(this, tr("Tarnwick 下次启动时将使用所选的语言。"));
        }
    };
    connect(menuParts.chinese, &QAction::triggered, this, [choose] { choose(Language::Chinese); });
    connect(menuParts.english, &QAction::triggered, this, [choose] { choose(Language::English); });
}

void CMainFrame::OnFileNew() {
    if (!MaySaveChanges()) {
        return;
    }
    document.OnNewDocument();
    DocumentFileChanged();
}

namespace {
QString GraphFilter() {
    return CMainFrame::tr("Tarnwick 图形 (*.tarnwick)");
}
}  // namespace

void CMainFrame::OnFileOpen() {
    if (!MaySaveChanges()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), QString(), GraphFilter() + QStringLiteral(";;") + tr("所有文件 (*)"));
    if (!path.isEmpty()) {
        OpenDocumentFile(path);
    }
}

bool CMainFrame::OpenDocumentFile(const QString& path) {
    QString error;
    // On failure the document's error text is shown after the native form of the path, and the
    // follower and recovery stay as they were.
    if (!document.OnOpenDocument(path, &error)) {
        ShowMessage(this,
                    tr("无法打开图形文件“%1”：\n%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    DocumentFileChanged();
    recovery.Update();
    return true;
}

bool CMainFrame::OnFileSave() {
    const QString path = document.GetPathName();
    // A document never saved has no path, so Save behaves as Save As.
    if (path.isEmpty()) {
        return OnFileSaveAs();
    }
    return SaveDocumentTo(path);
}

bool CMainFrame::OnFileSaveAs() {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(GraphFilter());
    // setDefaultSuffix appends "tarnwick" when the typed name has no suffix.
    dialog.setDefaultSuffix(QStringLiteral("tarnwick"));
    const QString current = document.GetPathName();
    // Without a path the dialog proposes the title plus ".tarnwick", e.g. "graph.tarnwick" for a
    // document titled "graph".
    dialog.selectFile(current.isEmpty() ? document.GetTitle() + QStringLiteral(".tarnwick")
                                        : current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    return SaveDocumentTo(dialog.selectedFiles().first());
}

bool CMainFrame::SaveDocumentTo(const QString& path) {
    QString error;
    if (!document.OnSaveDocument(path, &error)) {
        ShowMessage(this,
                    tr("无法保存图形文件“%1”：\n%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // Following the saved path resets the follower's known contents, so the program's own write is
    // not taken for an outside change.
    DocumentFileChanged();
    recovery.Update();
    return true;
}

void CMainFrame::OnEditCopy() {
    CopyPicture();
}

void CMainFrame::OnEditPaste() {
    // A paste that reports success stops the game, as an accepted drawing dialog does.
    if (PasteFormulas(document, this)) {
        gameHost.StopGame();
    }
}
