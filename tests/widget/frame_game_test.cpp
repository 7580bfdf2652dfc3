// The falling-block game hosted by the main window: started by its command, it takes the
// view's keys and mouse moves; accepting a curve dialog stops it, other dialogs leave it.
#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "plot/GameTemplate.h"
#include "shell/AddFuncDlg.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/Document.h"
#include "shell/MainFrame.h"
#include "shell/TarnwickView.h"
#include "view_fixture.h"

// Each test gets a fresh document and main frame from init, and cleanup destroys the frame;
// destroying it stops a running game (see closingTheFrameStopsTheGame), so no game stays running
// in the shared environment between tests.
class FrameGameTest : public QObject {
    Q_OBJECT

    CWindowFixture fx;
    // Held by pointer so cleanup and closingTheFrameStopsTheGame can destroy the frame at a chosen
    // moment and build a new one on the same document.
    std::unique_ptr<CMainFrame> frame;

    // Looks up the action registered for a command id in the frame's command table; triggering it
    // runs that command.
    QAction* Command(int id) { return frame->Commands().Action(id); }

    void StartGame() {
        Command(ID_GAME_BLOCKS)->trigger();
        // Lets pending events run after the command so that checks of the cached picture see the
        // game's drawing.
        Settle();
    }

private Q_SLOTS:
    void init() {
        fx.Reset();
        // The document is reset and renewed before the frame is built, since the frame takes the
        // document in its constructor.
        fx.doc.OnNewDocument();
        frame = std::make_unique<CMainFrame>(fx.doc);
        frame->resize(900, 700);
        frame->show();
        // Waiting for exposure gives the view a real size and a first paint before any test looks
        // at pictures.
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        Settle();
    }

    void cleanup() { frame.reset(); }

    void commandStartsAGameThatDrawsTheView() {
        fx.AddFunction("sin(x)");
        Settle();
        // Pure red pixels mark the sin(x) graph here; they must be present before the game starts
        // and absent once it draws.
        QVERIFY(CountColor(theEnvironment.CachedPicture(), 0xFF0000) > 0);
        QVERIFY(!theEnvironment.IsGameRunning());
        StartGame();
        QVERIFY(theEnvironment.IsGameRunning());
        QVERIFY(fx.messages.isEmpty());
        // The game's picture, not the graph.
        QCOMPARE(CountColor(theEnvironment.CachedPicture(), 0xFF0000), 0);
        // While the game runs, the environment's object list holds exactly one entry.
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
    }

    void aStoppedGameStartsAgain() {
        StartGame();
        // Accepting the polar curve dialog stops the game; the command must then be able to start
        // a new one.
        WithModalDialogs([&] { Command(ID_DRAW_POLAR)->trigger(); },
                         [](QDialog* dialog) { dialog->accept(); });
        QVERIFY(!theEnvironment.IsGameRunning());
        StartGame();
        QVERIFY(theEnvironment.IsGameRunning());
    }

    // Each arrow key plain, plus two of them with Shift, so both the plain and shifted key paths
    // are checked.
    void keysBelongToTheRunningGame_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::newRow("left") << int(Qt::Key_Left) << false;
        QTest::newRow("right") << int(Qt::Key_Right) << false;
        QTest::newRow("up") << int(Qt::Key_Up) << false;
        QTest::newRow("down") << int(Qt::Key_Down) << false;
        QTest::newRow("shift+left") << int(Qt::Key_Left) << true;
        QTest::newRow("shift+down") << int(Qt::Key_Down) << true;
    }

    void keysBelongToTheRunningGame() {
        QFETCH(int, key);
        QFETCH(bool, shift);
        const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
        CTarnwickView* view = frame->View();
        // Without a game the key changes the view window...
        QTest::keyClick(view, Qt::Key(key), modifiers);
        // The reset view window is x from -5 to 5 and y from 3 down to -3; any bound moving shows
        // the key reached the view.
        QVERIFY(g_xFrom != -5.0 || g_xTo != 5.0 || g_yTop != 3.0 || g_yBottom != -3.0);
        ResetViewSettings();
        // ...with one it goes to the game, and the window stays.
        StartGame();
        QTest::keyClick(view, Qt::Key(key), modifiers);
        Settle();
        // With the game running the same key must leave all four bounds exactly at their reset
        // values.
        QCOMPARE(g_xFrom, -5.0);
        QCOMPARE(g_xTo, 5.0);
        QCOMPARE(g_yTop, 3.0);
        QCOMPARE(g_yBottom, -3.0);
        QVERIFY(theEnvironment.IsGameRunning());
    }

    void enterDropsThePieceAndRepaints() {
        StartGame();
        const QImage before = theEnvironment.CachedPicture();
        // Created after the game starts, so its paints field counts only repaints caused by the
        // key below.
        auto* counter = new CPaintCounter(frame->View());
        QTest::keyClick(frame->View(), Qt::Key_Return);
        Settle();
        QVERIFY(counter->paints > 0);
        // Return must both repaint the view and change the cached picture; a repaint of an
        // unchanged picture fails.
        QVERIFY(theEnvironment.CachedPicture() != before);
    }

    void mouseMovesArePausedWhileTheGameRuns() {
        StartGame();
        CTarnwickView* view = frame->View();
        const QPoint topLeft(0, 0);
        QMouseEvent move(QEvent::MouseMove, topLeft, view->mapToGlobal(topLeft), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        // A move over the view while the game runs must not change the status pane, which keeps
        // the text 就绪.
        QCOMPARE(frame->PaneText(), QString("就绪"));
    }

    // Every dialog is closed with its result directly, so the row checks the command's
    // reaction to OK or Cancel rather than the dialog's own checks of its fields.
    void dialogsAndTheGame_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("stillRunning");
        // Each of the six curve dialogs gives two rows: OK stops the game, Cancel leaves it
        // running.
        for (const int id : {ID_DRAW_FUNCTION, ID_DRAW_PARAM, ID_DRAW_PARAM3D, ID_DRAW_CONIC,
                             ID_DRAW_VECTOR, ID_DRAW_POLAR}) {
            QTest::addRow("%d accepted", id) << id << true << false;
            QTest::addRow("%d cancelled", id) << id << false << true;
        }
        // The settings and expression list dialogs leave the game running even when accepted.
        QTest::newRow("settings accepted") << int(ID_COORD_SETTINGS) << true << true;
        QTest::newRow("expression list closed") << int(ID_EXPRESSION_LIST) << true << true;
    }

    void dialogsAndTheGame() {
        QFETCH(int, id);
        QFETCH(bool, accept);
        QFETCH(bool, stillRunning);
        StartGame();
        // WithModalDialogs returns how many dialogs the handler closed; each command must open
        // exactly one.
        const int dialogs = WithModalDialogs([&] { Command(id)->trigger(); },
                                             [&](QDialog* dialog) {
                                                 if (accept) {
                                                     dialog->accept();
                                                 } else {
                                                     dialog->reject();
                                                 }
                                             });
        QCOMPARE(dialogs, 1);
        QCOMPARE(theEnvironment.IsGameRunning(), stillRunning);
        QVERIFY(theEnvironment.Game() != nullptr);  // a stopped game stays current
        // Once stopped, the arrows pan the view again.
        QTest::keyClick(frame->View(), Qt::Key_Left);
        // Left pans the view, so g_xFrom leaves -5 exactly when the game is no longer running.
        QCOMPARE(g_xFrom != -5.0, !stillRunning);
    }

    void acceptingTheFunctionDialogGivesTheGraphBack() {
        StartGame();
        WithModalDialogs([&] { Command(ID_DRAW_FUNCTION)->trigger(); },
                         [](QDialog* dialog) {
                             auto* dlg = qobject_cast<CAddFuncDlg*>(dialog);
                             QVERIFY(dlg != nullptr);
                             // The formula is typed and OnOK is called, so the dialog's own OK
                             // path runs instead of a bare accept as in dialogsAndTheGame.
                             dlg->FormulaField()->setText("sin(x)");
                             dlg->OnOK();
                         });
        QVERIFY(!theEnvironment.IsGameRunning());
        Settle();
        // After settling, the red graph must be back in the cached picture in place of the game's.
        QVERIFY(CountColor(theEnvironment.CachedPicture(), 0xFF0000) > 0);
    }

    void closingTheFrameStopsTheGame() {
        StartGame();
        // Destroying the frame alone, without any command, must stop the game.
        frame.reset();
        QVERIFY(!theEnvironment.IsGameRunning());
        // A window made afterwards has no game of its own: its arrow keys pan the view.
        frame = std::make_unique<CMainFrame>(fx.doc);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QTest::keyClick(frame->View(), Qt::Key_Left);
        // One Left press moves the left bound from -5 to -6, showing that the key reached the view
        // and not a game.
        QCOMPARE(g_xFrom, -6.0);
    }
};

QTEST_MAIN(FrameGameTest)
#include "frame_game_test.moc"
