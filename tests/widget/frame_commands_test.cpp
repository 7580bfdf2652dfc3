// The main window: its title, menus, toolbar and status bar, which commands are enabled,
// the commands it runs itself (clear picture, new/open/save of the empty document), the
// dialogs its drawing commands open and the status bar's read-out of the mouse.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "shell/AddFuncDlg.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/Document.h"
#include "shell/MainFrame.h"
#include "shell/MessageBox.h"
#include "shell/ParamFuncDlg.h"
#include "shell/TarnwickView.h"
#include "view_fixture.h"

namespace {

// A menu as text: its items, "-" for a separator, "name>" before a submenu's items.
QStringList Describe(const QMenu* menu) {
    // Walks the menu in order and lists each submenu's items inline after its "name>" entry, so a
    // whole menu tree compares as one flat list.
    QStringList items;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            items << "-";
        } else if (action->menu() != nullptr) {
            items << action->text() + ">";
            items << Describe(action->menu());
        } else {
            items << action->text();
        }
    }
    return items;
}

QStringList Split(const char* utf8) {
    // The literals are read as UTF-8 so the Chinese item texts compare correctly; '|' is only the
    // separator and appears in no item compared here.
    return QString::fromUtf8(utf8).split('|');
}

}  // namespace

// Each test gets a freshly built and shown main frame over the fixture's new document, and
// compares menus, commands, the toolbar, the status bar and the environment against fixed
// expectations.
class FrameCommandsTest : public QObject {
    Q_OBJECT

    CWindowFixture fx;
    // Owned here so that cleanup can destroy the window between tests while fx lasts for the whole
    // run.
    std::unique_ptr<CMainFrame> frame;

    // Looks up an action by command id in the frame's command table; the lookup is null for an id
    // the table lacks.
    QAction* Command(int id) { return frame->Commands().Action(id); }

private Q_SLOTS:
    void init() {
        fx.Reset();
        fx.doc.OnNewDocument();
        frame = std::make_unique<CMainFrame>(fx.doc);
        // A fixed size keeps painted sizes and mouse positions the same from run to run.
        frame->resize(900, 700);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // Lets pending events and the first paint run before the test starts.
        Settle();
    }

    void cleanup() { frame.reset(); }

    void titleNamesTheProgramAndTheDocument() {
        QCOMPARE(frame->windowTitle(), ApplicationTitle() + " - 无标题");
        QVERIFY(ApplicationTitle().startsWith("Tarnwick "));
        QTemporaryDir dir;
        const QString path = dir.filePath("曲线.tarnwick");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));  // empty: what earlier versions saved
        file.close();
        QString error;
        // Opening an empty file succeeds and renames the document after the file.
        QVERIFY2(fx.doc.OnOpenDocument(path, &error), qPrintable(error));
        QCOMPARE(frame->windowTitle(), ApplicationTitle() + " - 曲线.tarnwick");
        // Unsaved changes are marked.
        fx.AddFunction("x");
        // Adding a function marks the document changed, and the title gains a trailing "*".
        QCOMPARE(frame->windowTitle(), ApplicationTitle() + " - 曲线.tarnwick*");
    }

    void newDocumentKeepsTheCurves() {
        QTemporaryDir dir;
        const QString path = dir.filePath("saved");
        QString error;
        // Saving before any change gives the document a path, so the title shows "saved".
        QVERIFY(fx.doc.OnSaveDocument(path, &error));
        QCOMPARE(frame->windowTitle(), ApplicationTitle() + " - saved");
        fx.AddFunction("sin(x)");
        g_xFrom = -7;
        // The shortcut reaches the frame only once it is the active window.
        QApplication::setActiveWindow(frame.get());
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        fx.catcher.answer = QMessageBox::Discard;  // the question about the unsaved curve
        // Ctrl+N asks about the unsaved curve, and the Discard answer lets the new document go on;
        // that question is the one message counted.
        QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(fx.messages.size(), 1);
        // The curves stay, in a graph nobody has saved.
        QCOMPARE(frame->windowTitle(), ApplicationTitle() + " - 无标题*");
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        // The view settings survive the new document as well as the curves.
        QCOMPARE(g_xFrom, -7.0);
    }

    void savingWritesTheGraphAndAFailedOpenChangesNothing() {
        QTemporaryDir dir;
        fx.AddFunction("sin(x)");
        const QString saved = dir.filePath("new.tarnwick");
        QString error;
        QVERIFY2(fx.doc.OnSaveDocument(saved, &error), qPrintable(error));
        // The saved file is not empty, unlike the empty file opened in the title test.
        QVERIFY(QFileInfo(saved).size() > 0);
        // Clearing before the reopen shows that the one object comes from the file.
        fx.doc.ClearObjects();
        QVERIFY(fx.doc.OnOpenDocument(saved, &error));
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        // The failed open fills the error text but leaves the title and the loaded object as they
        // were.
        QVERIFY(!fx.doc.OnOpenDocument(dir.filePath("missing"), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(fx.doc.GetTitle(), QString("new.tarnwick"));  // a failed open changes nothing
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
    }

    void menuBarHoldsTheCommandTable() {
        QStringList titles;
        // Collects the top-level menu titles in their order on the menu bar.
        for (QAction* action : frame->menuBar()->actions()) {
            titles << action->text();
        }
        QCOMPARE(titles, Split("文件|编辑|视图|工具|平面直角坐标系|平面极坐标系|三维坐标系（测试）|"
                               "游戏|帮助"));
        const QList<QAction*> menus = frame->menuBar()->actions();
        // Menus are compared by position, so any reordering of the menu bar shifts every later
        // expectation.
        QCOMPARE(Describe(menus[0]->menu()),
                 Split("新建|打开...|保存|另存为...|-|表达式列表...|保存图像...|清除图像|-|退出"));
        QCOMPARE(Describe(menus[1]->menu()), Split("撤销|重做|-|剪切|复制|粘贴"));
        QCOMPARE(Describe(menus[2]->menu()), Split("经典|清晰|-|图例"));
        QCOMPARE(Describe(menus[3]->menu()),
                 Split("绘制导函数|数值表...|积分面积...|-|标出交点|跟踪"));
        QCOMPARE(Describe(menus[4]->menu()),
                 Split("绘制一元单值函数图像...|绘制一元参数方程图像...|加载数据文件...|"
                       "其它曲线图像>|圆锥曲线...|绘制平面向量...|坐标环境设置..."));
        QCOMPARE(Describe(menus[5]->menu()), Split("绘制平面极坐标曲线..."));
        QCOMPARE(Describe(menus[6]->menu()), Split("三维参数方程...|真3D参数方程..."));
        QCOMPARE(Describe(menus[7]->menu()), Split("3D 俄罗斯方块"));
        QCOMPARE(Describe(menus[8]->menu()),
                 Split("关于Tarnwick...|-|语言 / Language>|中文|English"));
    }

    void contextMenusHoldTheirCommands() {
        // The object context menu holds delete, modify and the derivative command.
        QCOMPARE(Describe(frame->ObjectMenu()), Split("删除|修改|绘制导函数"));
        const QStringList view = Describe(frame->ViewMenu());
        // The view context menu is checked by its separators and a set of items rather than as a
        // full list; one separator sits right before the expression list and the other right
        // before the polar-curve item.
        QCOMPARE(view.count("-"), 2);
        QCOMPARE(view[view.indexOf("表达式列表...") - 1], QString("-"));
        QCOMPARE(view[view.indexOf("绘制平面极坐标曲线...") - 1], QString("-"));
        for (const QString& item :
             Split("绘制一元单值函数图像...|绘制一元参数方程图像...|其它曲线图像特别支持>|"
                   "二次圆锥曲线...|绘制平面向量...|坐标环境设置...|保存图像...|清除图像")) {
            QVERIFY2(view.contains(item), qPrintable(item));
        }
        // Every item of menu 145 runs the menu bar's command.
        for (QAction* action : frame->ViewMenu()->actions()) {
            if (!action->isSeparator() && action->menu() == nullptr) {
                QCOMPARE(Command(action->data().toInt()), action);
            }
        }
    }

    // Each row gives a command id and whether its action should be enabled just after the window
    // opens.
    void commandsWithoutHandlerAreGreyed_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("enabled");
        // Undo and redo have nothing to do yet.
        for (const int id : {ID_TRUE_3D, ID_EDIT_CUT, ID_EDIT_UNDO, ID_EDIT_REDO}) {
            // The row names carry the numeric id, so a failing row names its command.
            QTest::addRow("%d greyed", id) << id << false;
        }
        for (const int id :
             {ID_COORD_SETTINGS, ID_DRAW_FUNCTION, ID_CLEAR_PICTURE,   ID_DRAW_PARAM,
              ID_DRAW_PARAM3D,   ID_DRAW_CONIC,    ID_EXPRESSION_LIST, ID_DELETE_OBJECT,
              ID_MODIFY_OBJECT,  ID_SAVE_PICTURE,  ID_DRAW_VECTOR,     ID_DRAW_POLAR,
              ID_GAME_BLOCKS,    ID_LOAD_DATA,     ID_FILE_NEW,        ID_FILE_OPEN,
              ID_FILE_SAVE,      ID_FILE_PRINT,    ID_APP_ABOUT,       ID_APP_EXIT,
              ID_FILE_SAVE_AS,   ID_EDIT_COPY,     ID_EDIT_PASTE,      ID_TOOL_DERIVATIVE,
              ID_DERIVE_OBJECT,  ID_TOOL_TABLE,    ID_TOOL_AREA,       ID_TOOL_INTERSECTIONS,
              ID_TOOL_TRACE}) {
            QTest::addRow("%d enabled", id) << id << true;
        }
    }

    void commandsWithoutHandlerAreGreyed() {
        QFETCH(int, id);
        QFETCH(bool, enabled);
        // Every listed id must exist in the command table before its state is read.
        QVERIFY(Command(id) != nullptr);
        QCOMPARE(Command(id)->isEnabled(), enabled);
    }

    void contextMenuWordingRunsTheSameCommand() {
        QAction* alias = nullptr;  // "二次圆锥曲线..." in menu 145
        // The last submenu of the view menu wins, and its first item is the conic alias.
        for (QAction* action : frame->ViewMenu()->actions()) {
            if (action->menu() != nullptr) {
                alias = action->menu()->actions().first();
            }
        }
        QVERIFY(alias != nullptr);
        QCOMPARE(alias->text(), QString("二次圆锥曲线..."));
        QVERIFY(alias->isEnabled());
        QStringList opened;
        // WithModalDialogs runs the trigger, hands each modal dialog that opens to the second
        // function and returns how many opened.
        WithModalDialogs([&] { alias->trigger(); },
                         [&](QDialog* dialog) {
                             opened << dialog->metaObject()->className();
                             dialog->reject();
                         });
        // The alias opens the same conic dialog that the menu bar's conic command opens.
        QCOMPARE(opened, QStringList{"CSupportConic"});
        // "真3D参数方程..." has no handler and does nothing.
        const int dialogs =
            WithModalDialogs([&] { Command(ID_TRUE_3D)->trigger(); }, [](QDialog*) {});
        QCOMPARE(dialogs, 0);
        QVERIFY(!Command(ID_TRUE_3D)->isEnabled());
    }

    void parametricCommandsOpenTheirMode_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("kind");
        // The captions come from the dialog's own constants, so the title check follows them; 2
        // and 3 are the kinds that the plane and 3D commands must set.
        QTest::newRow("plane") << int(ID_DRAW_PARAM) << QString::fromUtf8(kParamPlaneCaption) << 2;
        QTest::newRow("3D") << int(ID_DRAW_PARAM3D) << QString::fromUtf8(kParam3DCaption) << 3;
    }

    void parametricCommandsOpenTheirMode() {
        QFETCH(int, id);
        QFETCH(QString, caption);
        QFETCH(int, kind);
        const int dialogs = WithModalDialogs([&] { Command(id)->trigger(); },
                                             [&](QDialog* dialog) {
                                                 auto* dlg = qobject_cast<CParamFuncDlg*>(dialog);
                                                 QVERIFY(dlg != nullptr);
                                                 QCOMPARE(dlg->windowTitle(), caption);
                                                 // The dialog opens in its mode for a new object, and
                                                 // the Z field is usable only in the 3D kind.
                                                 QCOMPARE(TypeId(dlg->kind), kind);
                                                 QVERIFY(dlg->editedObject == nullptr);
                                                 QCOMPARE(dlg->ZField()->isEnabled(), kind == 3);
                                                 dlg->reject();
                                             });
        // Exactly one dialog opened, and rejecting it leaves the environment empty.
        QCOMPARE(dialogs, 1);
        QVERIFY(theEnvironment.Objects().empty());
    }

    void toolbarButtonsInOrderWithTheirTips() {
        QStringList buttons;
        for (QAction* action : frame->ToolBar()->actions()) {
            // Each button is written as its command id, or as "-" for a separator.
            buttons << (action->isSeparator() ? QString("-")
                                              : QString::number(action->data().toInt()));
        }
        QCOMPARE(buttons,
                 QString("57600|57601|32793|-|57635|57634|57637|-|57607|-|57664").split('|'));
        QCOMPARE(Command(ID_FILE_PRINT)->toolTip(), QString("打印"));
        QCOMPARE(Command(ID_FILE_PRINT)->statusTip(), QString("打印活动文档"));
        QCOMPARE(Command(ID_APP_ABOUT)->statusTip(), QString("显示程序信息，版本号和版权"));
        // Saving a picture has no status tip, so that text is empty.
        QCOMPARE(Command(ID_SAVE_PICTURE)->statusTip(), QString());
        for (QAction* action : frame->ToolBar()->actions()) {
            // Every button that is not a separator carries an icon.
            QVERIFY(action->isSeparator() || !action->icon().isNull());
        }
    }

    void statusBarIsReadyThenReadsTheMouse() {
        // Before any event, the pane shows the ready text.
        QCOMPARE(frame->PaneText(), QString("就绪"));
        CTarnwickView* view = frame->View();
        const QPoint topLeft(0, 0);
        // The view's top-left pixel maps to the start window's corner, x = -5 and y = 3, shown at
        // four decimals.
        QMouseEvent move(QEvent::MouseMove, topLeft, view->mapToGlobal(topLeft), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QCOMPARE(frame->PaneText(), QString("(-5.0000, 3.0000)"));
        // A status tip replaces the mouse read-out, and an empty tip brings back the ready text
        // rather than the last coordinates.
        QStatusTipEvent prompt("打印活动文档");
        QApplication::sendEvent(frame.get(), &prompt);
        QCOMPARE(frame->PaneText(), QString("打印活动文档"));
        QStatusTipEvent leave{QString()};
        QApplication::sendEvent(frame.get(), &leave);
        QCOMPARE(frame->PaneText(), QString("就绪"));
    }

    void firstPaintShowsTheStartWindow() {
        CTarnwickView* view = frame->View();
        // After the first paint, the environment holds the view's client rectangle and the start
        // window of -5..5 by -3..3.
        QCOMPARE(theEnvironment.ClientRect(), view->ClientRect());
        QCOMPARE(theEnvironment.XFrom(), -5.0);
        QCOMPARE(theEnvironment.XTo(), 5.0);
        QCOMPARE(theEnvironment.YTop(), 3.0);
        QCOMPARE(theEnvironment.YBottom(), -3.0);
        // The cached picture is compared by its device-independent size, so the check matches the
        // view's size on scaled screens too.
        QCOMPARE(theEnvironment.CachedPicture().deviceIndependentSize().toSize(), view->size());
        frame->resize(700, 500);  // the next paint passes the new client rectangle
        Settle();
        QCOMPARE(theEnvironment.ClientRect(), view->ClientRect());
        QCOMPARE(theEnvironment.CachedPicture().deviceIndependentSize().toSize(), view->size());
    }

    void clearPictureRemovesEveryObjectAndRedraws() {
        fx.AddFunction("sin(x)");
        fx.AddFunction("x");
        g_xTo = 8;
        Settle();
        // With two functions and x reaching 8, the picture has pixels of colour 0xFF0000 before
        // the clear.
        QVERIFY(CountColor(theEnvironment.CachedPicture(), 0xFF0000) > 0);
        // Parented to the view, the counter is deleted along with it; it counts the paints after
        // the clear.
        auto* counter = new CPaintCounter(frame->View());
        Command(ID_CLEAR_PICTURE)->trigger();
        // The objects are gone as soon as the command runs, before any repaint.
        QVERIFY(theEnvironment.Objects().empty());
        Settle();
        QVERIFY(counter->paints > 0);
        QCOMPARE(CountColor(theEnvironment.CachedPicture(), 0xFF0000), 0);
        QCOMPARE(g_xTo, 8.0);  // the settings stay

        counter->paints = 0;  // with nothing to clear it still redraws
        Command(ID_CLEAR_PICTURE)->trigger();
        Settle();
        QVERIFY(counter->paints > 0);
    }

    void drawFunctionCommandDrawsThroughTheDialog() {
        // The dialog is filled in and confirmed from inside the handler, while it is still open.
        const int dialogs = WithModalDialogs([&] { Command(ID_DRAW_FUNCTION)->trigger(); },
                                             [](QDialog* dialog) {
                                                 auto* dlg = qobject_cast<CAddFuncDlg*>(dialog);
                                                 QVERIFY(dlg != nullptr);
                                                 QVERIFY(dlg->editedObject == nullptr);
                                                 dlg->FormulaField()->setText("sin(x)");
                                                 dlg->OnOK();
                                             });
        QCOMPARE(dialogs, 1);
        // OnOK adds one object, and after settling it shows up in the cached picture.
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        Settle();
        QVERIFY(CountColor(theEnvironment.CachedPicture(), 0xFF0000) > 0);
    }

    void commandsOpenTheirDialogs_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("dialogClass");
        // Each row pairs a command with the class name of the dialog it must open; both file
        // commands open a plain QFileDialog.
        QTest::newRow("function") << int(ID_DRAW_FUNCTION) << "CAddFuncDlg";
        QTest::newRow("settings") << int(ID_COORD_SETTINGS) << "SingleSetDlg";
        QTest::newRow("expression list") << int(ID_EXPRESSION_LIST) << "CExplanations";
        QTest::newRow("about") << int(ID_APP_ABOUT) << "CAboutDlg";
        QTest::newRow("save picture") << int(ID_SAVE_PICTURE) << "QFileDialog";
        QTest::newRow("parametric") << int(ID_DRAW_PARAM) << "CParamFuncDlg";
        QTest::newRow("3D parametric") << int(ID_DRAW_PARAM3D) << "CParamFuncDlg";
        QTest::newRow("conic") << int(ID_DRAW_CONIC) << "CSupportConic";
        QTest::newRow("vector") << int(ID_DRAW_VECTOR) << "CFactorDlg";
        QTest::newRow("polar") << int(ID_DRAW_POLAR) << "CPolarDlg";
        QTest::newRow("data file") << int(ID_LOAD_DATA) << "QFileDialog";
    }

    void commandsOpenTheirDialogs() {
        QFETCH(int, id);
        QFETCH(QString, dialogClass);
        QStringList opened;
        WithModalDialogs([&] { Command(id)->trigger(); },
                         [&](QDialog* dialog) {
                             opened << dialog->metaObject()->className();
                             // Every dialog is parented to the main frame.
                             QCOMPARE(dialog->parentWidget(), frame.get());
                             dialog->reject();
                         });
        // Exactly one dialog opened, and it is of the expected class.
        QCOMPARE(opened, QStringList{dialogClass});
        QVERIFY(theEnvironment.Objects().empty());  // rejected: nothing drawn
        QVERIFY(fx.messages.isEmpty());
    }
};

QTEST_MAIN(FrameCommandsTest)
#include "frame_commands_test.moc"
