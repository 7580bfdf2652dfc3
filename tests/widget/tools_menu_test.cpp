// The tools menu in the window: the derivative (of the only function, of a chosen one, of the
// function under the mouse), the intersection labels as a checked option of the graph, and
// tracing a curve with the pointer and Ctrl+arrows, its cross over the picture only.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "curves/PolarCurve.h"
#include "doc/GraphFile.h"
#include "plot/FunctionCurve.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/FunctionChoice.h"
#include "shell/MainFrame.h"
#include "shell/TarnwickView.h"
#include "surface/PainterSurface.h"
#include "view_fixture.h"

namespace {

// QApplication::sendEvent delivers the move with no button pressed synchronously, so the checks
// right after this call already see the hover and trace updates it causes.
void MoveTo(QWidget* w, QPoint pos) {
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The front of Objects() is taken to be the object added last. The static_cast assumes that object
// is a function, so call this only right after a derivative has been added.
const COrvImageFunction& Newest() {
    return static_cast<const COrvImageFunction&>(*theEnvironment.Objects().front());
}

// The whole graph is rendered into an 800 x 600 off-screen image, and each text passed to the
// label observer is collected. MarkDirty forces a full render even if nothing has changed.
QStringList Labels() {
    QStringList labels;
    theEnvironment.SetLabelObserver(
        [&labels](int, int, const std::string& text) { labels << QString::fromStdString(text); });
    theEnvironment.MarkDirty();
    QImage picture(800, 600, QImage::Format_RGB32);
    QPainter painter(&picture);
    CPainterSurface surface(painter);
    const ScreenRect rect{0, 0, 800, 600};
    theEnvironment.SetPaintRect(rect);
    theEnvironment.Prepare(nullptr, &surface, rect, -5, 5, 3, -3, 0, 4);
    theEnvironment.Render();
    // The observer captures the local list by reference, so it is removed before the list goes out
    // of scope.
    theEnvironment.SetLabelObserver(nullptr);
    return labels;
}

}  // namespace

class ToolsMenuTest : public QObject {
    Q_OBJECT

    CWindowFixture fx;
    std::unique_ptr<CMainFrame> frame;

    QAction* Command(int id) { return frame->Commands().Action(id); }

private Q_SLOTS:
    // Each test starts with a new document, an empty undo stack, and a 900 x 700 frame that is
    // exposed and settled.
    void init() {
        fx.Reset();
        fx.doc.OnNewDocument();
        fx.doc.UndoStack().clear();
        frame = std::make_unique<CMainFrame>(fx.doc);
        frame->resize(900, 700);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        Settle();
    }

    void cleanup() {
        frame.reset();
        // The display options are reset because the intersections test leaves them switched on.
        theEnvironment.SetDisplayOptions({});
    }

    void theOptionsAreCheckableAndOffAtFirst() {
        // Intersections and trace are on/off options. Derivative, table and area run once each
        // time they are triggered.
        for (const int id : {ID_TOOL_INTERSECTIONS, ID_TOOL_TRACE}) {
            QVERIFY(Command(id)->isCheckable());
            QVERIFY(!Command(id)->isChecked());
        }
        for (const int id : {ID_TOOL_DERIVATIVE, ID_TOOL_TABLE, ID_TOOL_AREA}) {
            QVERIFY(!Command(id)->isCheckable());
        }
    }

    void theDerivativeOfTheOnlyFunctionIsAddedAndUndone() {
        fx.AddFunction("x^3-3*x");
        Command(ID_TOOL_DERIVATIVE)->trigger();
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{2});
        // The derivative of x^3 - 3x is 3x^2 - 3.
        QCOMPARE(Newest().Formula(), std::string("3*x^2-3"));
        QCOMPARE(Newest().Color(), RGB(0, 0, 255));  // a colour the red curve does not have
        // The undo entry is named after the formula that was added.
        QCOMPARE(Command(ID_EDIT_UNDO)->text(), QString("撤销 添加 3*x^2-3"));
        QVERIFY(fx.messages.isEmpty());

        fx.doc.UndoStack().undo();
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        fx.doc.UndoStack().redo();
        QCOMPARE(Newest().Formula(), std::string("3*x^2-3"));
    }

    void withSeveralFunctionsTheUserChoosesOne() {
        fx.AddFunction("sin(x)");
        fx.AddFunction("x^2", "FF0000");
        QStringList offered;
        const int dialogs = WithModalDialogs([&] { Command(ID_TOOL_DERIVATIVE)->trigger(); },
                                             [&](QDialog* dialog) {
                                                 // The first combo box in the dialog lists the
                                                 // functions newest first. Index 1 is sin(x), so its
                                                 // derivative cos(x) is drawn.
                                                 auto* box = dialog->findChild<QComboBox*>();
                                                 for (int i = 0; i < box->count(); ++i) {
                                                     offered << box->itemText(i);
                                                 }
                                                 box->setCurrentIndex(1);
                                                 ButtonWithText(dialog, "确定")->click();
                                             });
        // Exactly one dialog must open: the one for choosing the function.
        QCOMPARE(dialogs, 1);
        QCOMPARE(offered, QStringList({"x^2", "sin(x)"}));  // newest first
        QCOMPARE(Newest().Formula(), std::string("cos(x)"));
        QCOMPARE(Newest().Color(), RGB(0, 128, 0));  // red and blue are taken

        // Cancel draws nothing.
        WithModalDialogs([&] { Command(ID_TOOL_DERIVATIVE)->trigger(); },
                         [](QDialog* dialog) { dialog->reject(); });
        // There are still three objects (two functions plus cos(x)), so the cancelled run added
        // nothing.
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{3});
    }

    void withoutAFunctionThereIsNothingToDerive() {
        // The only object is a polar curve, so there is no function to derive and the command
        // refuses with a message.
        theEnvironment.AddObject(std::make_unique<COrvImagePolar>(0, "1", 0, 6.3));
        Command(ID_TOOL_DERIVATIVE)->trigger();
        QCOMPARE(fx.messages, QStringList{"请先绘制一个函数图像。"});
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
    }

    void aDerivativeTooLongIsRefusedWithAMessage() {
        // The derivative of twelve nested sines grows longer than the 255-byte limit named in the
        // message, so nothing is added.
        fx.AddFunction("sin(sin(sin(sin(sin(sin(sin(sin(sin(sin(sin(sin(x))))))))))))");
        Command(ID_TOOL_DERIVATIVE)->trigger();
        QCOMPARE(fx.messages, QStringList{"导函数的表达式超过 255 个字节，无法绘制。"});
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
    }

    // Menu 141 over a function has "绘制导函数", over other curves not.
    void theObjectMenuDerivesTheFunctionUnderTheMouse() {
        CTarnwickView* view = frame->View();
        fx.AddFunction("x^2/4");
        theEnvironment.AddObject(std::make_unique<COrvImagePolar>(RGB(0, 0, 255), "1", 0, 6.3));
        fx.doc.UpdateAllViews();
        Settle();
        QAction* derive = Command(ID_DERIVE_OBJECT);
        // This maps world coordinates to view pixels using the environment's current window. Rows
        // grow downward, so y is measured down from YTop. For example, the parabola x^2/4 passes
        // through (-3, 2.25).
        const auto pixel = [](double x, double y) {
            return QPoint(
                static_cast<int>((x - theEnvironment.XFrom()) / theEnvironment.XPerPixel()),
                static_cast<int>((theEnvironment.YTop() - y) / theEnvironment.YPerPixel()));
        };

        // The pointer goes to a corner first and then onto the target point, so the second move is
        // a real change of position.
        MoveTo(view, {5, 5});
        MoveTo(view, pixel(-3, 2.25));  // on the parabola, far from the circle
        // Over a function, the view chooses the object menu as its context menu.
        QCOMPARE(view->ContextMenuId(), int(IDR_OBJECT_MENU));
        // Emitting aboutToShow runs what is connected to it, which decides whether the derive
        // action is visible, without opening the menu.
        Q_EMIT frame->ObjectMenu()->aboutToShow();
        QVERIFY(derive->isVisible());
        derive->trigger();
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{3});
        // The derivative of x^2/4 is 0.5x, added as a third object.
        QCOMPARE(Newest().Formula(), std::string("0.5*x"));

        // Undo removes the derivative, so only the parabola and the circle are left for the next
        // probe.
        fx.doc.UndoStack().undo();
        Settle();
        MoveTo(view, {5, 5});
        // The unit circle's lowest point is (0, -1), while the parabola is at y = 0 there, so the
        // pointer is nearest to the circle.
        MoveTo(view, pixel(0, -1));  // the bottom of the circle
        QVERIFY(view->HoverEntry() != nullptr);
        QCOMPARE(view->HoverEntry()->object->Kind(), PlotType::Polar);
        Q_EMIT frame->ObjectMenu()->aboutToShow();
        QVERIFY(!derive->isVisible());
    }

    void intersectionsAreAnOptionOfTheGraphSavedWithIt() {
        fx.AddFunction("x^3-3*x");
        fx.AddFunction("2-x^2", "FF0000");
        fx.doc.UndoStack().setClean();
        QVERIFY(!Labels().contains("(-0.6180, 1.6180)"));

        Command(ID_TOOL_INTERSECTIONS)->trigger();
        QVERIFY(Command(ID_TOOL_INTERSECTIONS)->isChecked());
        QVERIFY(theEnvironment.DisplayOptions().intersections);
        QVERIFY(fx.doc.IsModified());
        QVERIFY(frame->windowTitle().endsWith("*"));
        const QStringList labels = Labels();
        // x^3 - 3x = 2 - x^2 gives (x + 2)(x^2 - x - 1) = 0, so x is -2 or (1 ± √5)/2. On 2 - x^2
        // these give (-2, -2), (-0.618, 1.618) and (1.618, -0.618).
        for (const char* text : {"(-2.0000, -2.0000)", "(-0.6180, 1.6180)", "(1.6180, -0.6180)"}) {
            QVERIFY2(labels.contains(text), text);
        }

        QTemporaryDir dir;
        const QString path = dir.filePath("crossings.tarnwick");
        QString error;
        QVERIFY2(fx.doc.OnSaveDocument(path, &error), qPrintable(error));
        // The option is stored in the saved file itself, as read back by LoadGraphFile.
        QVERIFY(LoadGraphFile(path).display.intersections);

        // Switched off, then the document opened again: the check follows the graph.
        Command(ID_TOOL_INTERSECTIONS)->trigger();
        QVERIFY(!theEnvironment.DisplayOptions().intersections);
        // Reopening the file turns the option back on and checks the menu item.
        QVERIFY(fx.doc.OnOpenDocument(path, &error));
        QVERIFY(theEnvironment.DisplayOptions().intersections);
        QVERIFY(Command(ID_TOOL_INTERSECTIONS)->isChecked());
    }

    void traceIsSwitchedFromTheMenu() {
        fx.AddFunction("x");
        Command(ID_TOOL_TRACE)->trigger();
        QVERIFY(frame->View()->Trace().IsEnabled());
        MoveTo(frame->View(), {10, 10});
        // While tracing, the pane text ends with the traced curve's formula.
        QVERIFY(frame->PaneText().endsWith("  y = x"));
        Command(ID_TOOL_TRACE)->trigger();
        QVERIFY(!frame->View()->Trace().IsEnabled());
        MoveTo(frame->View(), {10, 10});
        QVERIFY(!frame->PaneText().contains("y = "));
    }
};

// The view on its own, 800 x 600 in the start window: x = (column - 400) / 80.
class TraceViewTest : public QObject {
    Q_OBJECT

    CWindowFixture fx;
    // The view is made by the fixture on its own, with no main frame around it.
    std::unique_ptr<CTarnwickView> view;

    // The grab is converted to RGB32, so that single pixels and whole images can be compared.
    QImage Shown() { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private Q_SLOTS:
    void init() {
        fx.Reset();
        view = fx.MakeView();
        QVERIFY(view != nullptr);
    }

    void cleanup() { view.reset(); }

    void theReadoutFollowsTheNearestCurveAtThePointersColumn() {
        fx.AddFunction("x+1");
        fx.AddFunction("x-1", "FF0000");
        Settle();
        view->SetTracing(true);
        // The spy records each StatusText signal, and last() is the newest read-out.
        QSignalSpy spy(view.get(), &CTarnwickView::StatusText);
        // Column 480 is x = 1: the lines are at 2 (row 100) and 0 (row 300).
        MoveTo(view.get(), {480, 120});
        // At column 480, x = (480 - 400) / 80 = 1. Row 120 is 20 rows from the x+1 line at row 100
        // and 180 rows from row 300, so x+1 is read out.
        QCOMPARE(spy.last().first().toString(), QString("(1.0000, 2.0000)  y = x+1"));
        // Row 250 is nearer to row 300 than to row 100, so the read-out switches to x-1.
        MoveTo(view.get(), {480, 250});
        QCOMPARE(spy.last().first().toString(), QString("(1.0000, 0.0000)  y = x-1"));

        // Ctrl+arrows step one column along that curve; the pointer stays where it is.
        QTest::keyClick(view.get(), Qt::Key_Right, Qt::ControlModifier);
        // One column is 1/80 = 0.0125, so one step right from x = 1 gives (1.0125, 0.0125) on x-1.
        QCOMPARE(spy.last().first().toString(), QString("(1.0125, 0.0125)  y = x-1"));
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(view.get(), Qt::Key_Left, Qt::ControlModifier);
        }
        // Three steps left from 1.0125 give 1.0125 - 0.0375 = 0.975, and y = 0.975 - 1 = -0.025.
        QCOMPARE(spy.last().first().toString(), QString("(0.9750, -0.0250)  y = x-1"));
        QCOMPARE(CurrentViewSettings(), CViewSettings{});  // the window did not move

        // The plain keys keep their meaning.
        QTest::keyClick(view.get(), Qt::Key_Left);
        // A plain Left pans the window: the left edge moves from -5 (column 0) to -6.
        QCOMPARE(g_xFrom, -6.0);
    }

    void whereNoCurveHasAValueThePointerIsReadOut() {
        fx.AddFunction("sqrt(x)");
        Settle();
        view->SetTracing(true);
        QSignalSpy spy(view.get(), &CTarnwickView::StatusText);
        MoveTo(view.get(), {0, 0});
        // At column 0, x = -5, where sqrt has no value, so only the pointer's coordinates are
        // shown.
        QCOMPARE(spy.last().first().toString(), QString("(-5.0000, 3.0000)"));
        MoveTo(view.get(), {720, 0});
        // Column 720 is x = 4, where sqrt(x) is 2.
        QCOMPARE(spy.last().first().toString(), QString("(4.0000, 2.0000)  y = sqrt(x)"));
    }

    void theCrossIsOverThePictureNeverInIt() {
        fx.AddFunction("0", "FF0000");
        Settle();
        const QImage before = Shown();
        view->SetTracing(true);
        MoveTo(view.get(), {200, 250});
        Settle();
        const QImage traced = Shown();
        // A black cross around (200, 300) on the blue line, which is otherwise not black.
        QCOMPARE(traced.pixel(200, 296) & 0xFFFFFF, 0u);
        QCOMPARE(traced.pixel(196, 300) & 0xFFFFFF, 0u);
        QVERIFY(before.pixel(200, 296) != traced.pixel(200, 296));
        // The cached picture does not contain the cross, so the cross is painted over the picture
        // and not into it.
        QVERIFY(theEnvironment.CachedPicture().convertToFormat(QImage::Format_RGB32) != traced);
        QCOMPARE(
            theEnvironment.CachedPicture().convertToFormat(QImage::Format_RGB32).pixel(200, 296),
            before.pixel(200, 296));

        // Switched off, the cross goes.
        view->SetTracing(false);
        Settle();
        // With tracing off, the shown pixel is the same as the one before tracing.
        QCOMPARE(Shown().pixel(200, 296), before.pixel(200, 296));
    }

    void noCrossIsDrawnOverTheGame() {
        fx.AddFunction("0", "FF0000");
        Settle();
        view->SetTracing(true);
        MoveTo(view.get(), {200, 250});
        QVERIFY(view->Trace().Point());
        // Once the game is shown, turning tracing off must leave the image unchanged, which shows
        // that no cross was drawn over the game.
        fx.gameHost.NewBlockGame();
        fx.doc.UpdateAllViews();
        Settle();
        const QImage game = Shown();
        view->SetTracing(false);
        Settle();
        QCOMPARE(Shown(), game);
        // The game is stopped, so that it does not carry over into the next test.
        fx.gameHost.StopGame();
    }

    void aDeletedCurveIsNoLongerTraced() {
        // AddFunction returns the new object, so the test can remove that same curve later.
        COrvImageObject* line = fx.AddFunction("1");
        Settle();
        view->SetTracing(true);
        MoveTo(view.get(), {300, 220});
        QVERIFY(view->Trace().Point());
        fx.doc.RemoveObject(line);
        Settle();
        // Removing the curve clears the traced point, so tracing no longer refers to the deleted
        // object.
        QVERIFY(!view->Trace().Point());
        QSignalSpy spy(view.get(), &CTarnwickView::StatusText);
        QTest::keyClick(view.get(), Qt::Key_Right, Qt::ControlModifier);
        // The spy is created after the removal, so any signal from the Ctrl+Right step would show
        // up in the count.
        QCOMPARE(spy.count(), 0);  // nothing to step along
    }
};

// Both test classes run under one QApplication, and each is destroyed in its own scope before the
// next one runs. The results are combined with OR, so the exit status is non-zero if either class
// had a failure.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        ToolsMenuTest menu;
        status |= QTest::qExec(&menu, argc, argv);
    }
    {
        TraceViewTest trace;
        status |= QTest::qExec(&trace, argc, argv);
    }
    return status;
}

#include "tools_menu_test.moc"
