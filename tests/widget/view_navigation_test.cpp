// Moving and scaling the view window: the arrow keys (pan by a tenth, Shift scales by 1.2
// about 0), the mouse wheel (1.2 per notch about the pointer) and dragging with the left
// button. Each change ends in a full redraw that paints with the new window.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <memory>

#include "shell/TarnwickView.h"
#include "view_fixture.h"

namespace {

// Relative tolerance of 1e-12 times |b| once |b| exceeds 1, and absolute below that. For b = 25/6
// it allows about 4.2e-12, which absorbs rounding in values such as 25.0 / 6 without hiding a
// wrong step.
bool Near(double a, double b) {
    return std::abs(a - b) <= 1e-12 * std::max(1.0, std::abs(b));
}

// `button` is the button whose state changed and `buttons` those held after the event. A press
// gives both LeftButton, a drag move NoButton with LeftButton held, and a release LeftButton with
// none held.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Only the vertical angle delta is set; the data rows treat 120 as one notch. The pixel delta
// stays empty, so a handler can only use the angle.
void SendWheel(QWidget* w, QPoint pos, int delta) {
    QWheelEvent event(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

}  // namespace

// Every test starts from the fixture's Reset and a fresh 800 x 600 view. That makes the start
// window x -5..5, y 3..-3, and the expected numbers below rely on it.
class ViewNavigationTest : public QObject {
    Q_OBJECT

    CWindowFixture fx;
    std::unique_ptr<CTarnwickView> view;
    // Made in init only after MakeView has settled, so it counts just the paints that a test's own
    // input causes.
    CPaintCounter* counter = nullptr;

    // Checks the settings globals, not the environment, and prints the failing value with 17
    // significant digits.
    void ExpectWindow(double xFrom, double xTo, double yTop, double yBottom) {
        QVERIFY2(Near(g_xFrom, xFrom), qPrintable(QString::number(g_xFrom, 'g', 17)));
        QVERIFY2(Near(g_xTo, xTo), qPrintable(QString::number(g_xTo, 'g', 17)));
        QVERIFY2(Near(g_yTop, yTop), qPrintable(QString::number(g_yTop, 'g', 17)));
        QVERIFY2(Near(g_yBottom, yBottom), qPrintable(QString::number(g_yBottom, 'g', 17)));
    }

    // The redraw that followed painted with the settings.
    void ExpectPaintedWithSettings() {
        Settle();
        QVERIFY(counter->paints > 0);
        QCOMPARE(theEnvironment.XFrom(), g_xFrom);
        QCOMPARE(theEnvironment.XTo(), g_xTo);
        QCOMPARE(theEnvironment.YTop(), g_yTop);
        QCOMPARE(theEnvironment.YBottom(), g_yBottom);
    }

private Q_SLOTS:
    void init() {
        fx.Reset();
        view = fx.MakeView();
        QVERIFY(view != nullptr);
        counter = new CPaintCounter(view.get());
    }

    void cleanup() { view.reset(); }

    // Only x starts from the data; y is always 3..-3. A pan moves by a tenth of the span: 1 in x,
    // 0.6 in y. Shift multiplies or divides the half-ranges by 1.2 about 0, so 5 / 1.2 = 25/6 and
    // 3 / 1.2 = 2.5. For 10..20 the result is 25/3..50/3, centred near 12.5 rather than 15.
    void arrowKeys_data() {
        QTest::addColumn<double>("startXFrom");
        QTest::addColumn<double>("startXTo");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<double>("xFrom");
        QTest::addColumn<double>("xTo");
        QTest::addColumn<double>("yTop");
        QTest::addColumn<double>("yBottom");
        const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
        const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Left pans left")
            << -5.0 << 5.0 << int(Qt::Key_Left) << none << -6.0 << 4.0 << 3.0 << -3.0;
        QTest::newRow("Right pans right")
            << -5.0 << 5.0 << int(Qt::Key_Right) << none << -4.0 << 6.0 << 3.0 << -3.0;
        QTest::newRow("Up pans up")
            << -5.0 << 5.0 << int(Qt::Key_Up) << none << -5.0 << 5.0 << 3.6 << -2.4;
        QTest::newRow("Down pans down")
            << -5.0 << 5.0 << int(Qt::Key_Down) << none << -5.0 << 5.0 << 2.4 << -3.6;
        QTest::newRow("Shift+Left widens x")
            << -5.0 << 5.0 << int(Qt::Key_Left) << shift << -6.0 << 6.0 << 3.0 << -3.0;
        QTest::newRow("Shift+Right narrows x")
            << -5.0 << 5.0 << int(Qt::Key_Right) << shift << -25.0 / 6 << 25.0 / 6 << 3.0 << -3.0;
        QTest::newRow("Shift+Up narrows y")
            << -5.0 << 5.0 << int(Qt::Key_Up) << shift << -5.0 << 5.0 << 2.5 << -2.5;
        QTest::newRow("Shift+Down widens y")
            << -5.0 << 5.0 << int(Qt::Key_Down) << shift << -5.0 << 5.0 << 3.6 << -3.6;
        QTest::newRow("Shift+Right scales about 0, not the middle")
            << 10.0 << 20.0 << int(Qt::Key_Right) << shift << 25.0 / 3 << 50.0 / 3 << 3.0 << -3.0;
        QTest::newRow("Ctrl does not scale")
            << -5.0 << 5.0 << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier)
            << -6.0 << 4.0 << 3.0 << -3.0;
    }

    void arrowKeys() {
        QFETCH(double, startXFrom);
        QFETCH(double, startXTo);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        // Setting the globals directly gives the key a start window without any repaint
        // beforehand.
        g_xFrom = startXFrom;
        g_xTo = startXTo;
        QTest::keyClick(view.get(), Qt::Key(key), modifiers);
        QFETCH(double, xFrom);
        QFETCH(double, xTo);
        QFETCH(double, yTop);
        QFETCH(double, yBottom);
        ExpectWindow(xFrom, xTo, yTop, yBottom);
        ExpectPaintedWithSettings();
    }

    void otherKeysChangeNothing_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("A") << int(Qt::Key_A);
        QTest::newRow("Home") << int(Qt::Key_Home);
        QTest::newRow("PageUp") << int(Qt::Key_PageUp);
        QTest::newRow("Shift itself") << int(Qt::Key_Shift);
    }

    // No paints at all, together with the unchanged window, shows that an unhandled key triggers
    // no redraw.
    void otherKeysChangeNothing() {
        QFETCH(int, key);
        QTest::keyClick(view.get(), Qt::Key(key));
        ExpectWindow(-5, 5, 3, -3);
        Settle();
        QCOMPARE(counter->paints, 0);
    }

    // After Shift+Right the x span is 25/3, so the next pan moves x by 5/6. The y span is still 6,
    // so Down moves y by 0.6.
    void panAfterZoomUsesTheNewSpan() {
        QTest::keyClick(view.get(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(view.get(), Qt::Key_Right);
        ExpectWindow(-25.0 / 6 + 5.0 / 6, 25.0 / 6 + 5.0 / 6, 3, -3);
        QTest::keyClick(view.get(), Qt::Key_Down);
        ExpectWindow(-25.0 / 6 + 5.0 / 6, 25.0 / 6 + 5.0 / 6, 2.4, -3.6);
        ExpectPaintedWithSettings();
    }

    // The event is marked auto-repeat with a count of 3, yet it must move the window by exactly
    // one tenth, the same as a plain click.
    void eachKeyMessageIsOneStep() {
        // An auto-repeated key that stands for three presses still steps once.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true, 3);
        QApplication::sendEvent(view.get(), &repeated);
        ExpectWindow(-6, 4, 3, -3);
        QTest::keyClick(view.get(), Qt::Key_Left);
        ExpectWindow(-7, 3, 3, -3);
    }

    void wheelZoomsAboutThePointer_data() {
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("span");
        // The factor is 1.2 per 120 units of delta, scaled continuously. Thus 240 gives 1.44, and
        // 60 gives the square root of 1.2.
        QTest::newRow("one notch forward zooms in") << 120 << 10 / 1.2;
        QTest::newRow("one notch back zooms out") << -120 << 10 * 1.2;
        QTest::newRow("two notches") << 240 << 10 / 1.44;
        QTest::newRow("half a notch of a fine wheel") << 60 << 10 / std::sqrt(1.2);
    }

    // Pixel (200, 150) is x = -5 + 200/800·10 = -2.5 and y = 3 - 150/600·6 = 1.5. After the zoom
    // the same pixel must map back to that world point, while the y span stays 0.6 of the x span.
    void wheelZoomsAboutThePointer() {
        QFETCH(int, delta);
        QFETCH(double, span);
        const QPoint pointer(200, 150);  // world (-2.5, 1.5) in the start window
        SendWheel(view.get(), pointer, delta);
        QVERIFY(Near(g_xTo - g_xFrom, span));
        QVERIFY(Near(g_yTop - g_yBottom, span * 0.6));
        ExpectPaintedWithSettings();
        double x = 0;
        double y = 0;
        theEnvironment.ScreenToWorld(x, y, {pointer.x(), pointer.y()});
        QVERIFY2(Near(x, -2.5) && Near(y, 1.5), qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
    }

    // Each event is a thousand notches, far beyond normal input. Only a finite, correctly ordered
    // window is required, not a particular zoom level.
    void wheelFloodKeepsAUsableWindow() {
        for (int i = 0; i < 200; ++i) {
            SendWheel(view.get(), QPoint(200, 150), 120 * 1000);
        }
        QVERIFY(std::isfinite(g_xFrom) && std::isfinite(g_xTo) && g_xFrom < g_xTo);
        QVERIFY(std::isfinite(g_yTop) && std::isfinite(g_yBottom) && g_yBottom < g_yTop);
        // Zooming out about the corner pixel also tests span overflow, so the differences
        // themselves must stay finite.
        for (int i = 0; i < 800; ++i) {
            SendWheel(view.get(), QPoint(0, 0), -120 * 1000);
        }
        QVERIFY(std::isfinite(g_xTo - g_xFrom) && g_xFrom < g_xTo);
        QVERIFY(std::isfinite(g_yTop - g_yBottom) && g_yBottom < g_yTop);
        Settle();  // and the view paints such windows without trouble
    }

    // The moves come in two steps of 40,30 pixels, so the total pan must not depend on how the
    // drag is split.
    void leftDragPansWithThePointer() {
        SendMouse(view.get(), QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
        SendMouse(view.get(), QEvent::MouseMove, {140, 130}, Qt::NoButton, Qt::LeftButton);
        SendMouse(view.get(), QEvent::MouseMove, {180, 160}, Qt::NoButton, Qt::LeftButton);
        SendMouse(view.get(), QEvent::MouseButtonRelease, {180, 160}, Qt::LeftButton, Qt::NoButton);
        // 80 pixels right and 60 down: the picture follows, the window goes the other way.
        ExpectWindow(-6, 4, 3.6, -2.4);
        ExpectPaintedWithSettings();
        // After the release, plain moves no longer pan.
        SendMouse(view.get(), QEvent::MouseMove, {400, 400}, Qt::NoButton, Qt::NoButton);
        ExpectWindow(-6, 4, 3.6, -2.4);
    }

    // A move with only the right button held must not pan; only a held left button starts panning.
    void plainMovesAndRightDragsDoNotPan() {
        SendMouse(view.get(), QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::NoButton);
        SendMouse(view.get(), QEvent::MouseMove, {300, 300}, Qt::NoButton, Qt::NoButton);
        SendMouse(view.get(), QEvent::MouseMove, {320, 320}, Qt::NoButton, Qt::RightButton);
        ExpectWindow(-5, 5, 3, -3);
    }
};

QTEST_MAIN(ViewNavigationTest)
#include "view_navigation_test.moc"
