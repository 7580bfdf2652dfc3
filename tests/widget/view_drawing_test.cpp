// Long drawings in the window: Esc cancels one while it runs, the window keeps showing the
// last complete picture meanwhile and afterwards, and does not start the same drawing again
// until something changes.
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "shell/LoadDataFile.h"
#include "shell/TarnwickView.h"
#include "view_fixture.h"

namespace {

constexpr int kDataRow = 150;  // y = 1.5 in the start window, 800 x 600

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Dark pixels (the line is drawn smooth, so not all of them black) in a part of the picture.
int DarkPixels(const QImage& image, const QRect& part) {
    const QImage rgb = Rgb(image);
    int count = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            count += qGray(rgb.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return count;
}

// Dark pixels on the row of the data line, left of the y axis.
int DarkOnDataRow(const QImage& image) {
    return DarkPixels(image, QRect(0, kDataRow, 390, 1));
}

}  // namespace

class ViewDrawingTest : public QObject {
    Q_OBJECT

    CWindowFixture fx;
    std::unique_ptr<CTarnwickView> view;
    QTemporaryDir dir;

    // A horizontal line at y = 1.5 from x = -4 to 4 of a million points: long enough to draw
    // that the drawing looks at the keys many times.
    QString WriteLongData() {
        const QString path = dir.filePath(QStringLiteral("long.txt"));
        FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
        const int count = 1000000;
        std::fprintf(file, "%d\n", count);
        for (int i = 0; i < count; ++i) {
            std::fprintf(file, "%.6f 1.5\n", -4.0 + 8.0 * i / count);
        }
        std::fclose(file);
        return path;
    }

    // Presses Esc once the drawing that is due has begun, and returns what the window showed
    // just before. (A timer, not a posted call: it comes after the view's own timer that
    // starts the drawing.)
    QImage PressEscapeWhileDrawing() {
        QObject context;  // no timer outlives this
        QImage shown;
        bool pressed = false;
        std::function<void()> pressEscape = [&] {
            if (theEnvironment.TargetDC() == nullptr) {
                QTimer::singleShot(1, &context, pressEscape);  // not drawing yet
                return;
            }
            shown = Rgb(view->grab().toImage());
            QTest::keyClick(view.get(), Qt::Key_Escape);
            pressed = true;
        };
        QTimer::singleShot(1, &context, pressEscape);
        for (int i = 0; i < 500 && !pressed; ++i) {
            QTest::qWait(10);
        }
        Settle();
        return pressed ? shown : QImage();
    }

private Q_SLOTS:
    void init() {
        fx.Reset();
        view = fx.MakeView();
        QVERIFY(view);
        fx.AddFunction("sin(x)");
        Settle();
    }
    void cleanup() {
        view.reset();
        fx.Reset();
    }

    void escCancelsAndTheLastPictureStays() {
        const QImage before = Rgb(theEnvironment.CachedPicture());
        QCOMPARE(DarkOnDataRow(before), 0);
        LoadDataFileFrom(fx.doc, WriteLongData(), nullptr);

        // While the drawing runs, a paint shows the last complete picture.
        QCOMPARE(PressEscapeWhileDrawing(), before);
        QCOMPARE(Rgb(theEnvironment.CachedPicture()), before);
        QCOMPARE(Rgb(view->grab().toImage()), before);
        QCOMPARE(theEnvironment.Objects().size(), std::size_t(2));

        // Nothing changed: the same drawing is not tried again by itself.
        for (int i = 0; i < 5; ++i) {
            Settle();
            view->update();
        }
        Settle();
        QCOMPARE(Rgb(theEnvironment.CachedPicture()), before);

        // A change draws everything, the data included, when nobody presses Esc.
        QTest::keyClick(view.get(), Qt::Key_Up);
        Settle();
        QVERIFY(!theEnvironment.IsDirty());
        const QRect whole(0, 0, 800, 600);
        QVERIFY(DarkPixels(theEnvironment.CachedPicture(), whole) > DarkPixels(before, whole) + 600);
    }

    // Esc while a pan is drawn: the view stays where the picture is, and the next key goes
    // on from there.
    void escDuringAPanStaysAtTheShownWindow() {
        LoadDataFileFrom(fx.doc, WriteLongData(), nullptr);
        Settle();
        const QImage before = Rgb(theEnvironment.CachedPicture());
        QVERIFY(DarkOnDataRow(before) > 300);
        const CViewSettings shown = CurrentViewSettings();
        const int undoable = fx.doc.UndoStack().count();

        QTest::keyClick(view.get(), Qt::Key_Right);
        QVERIFY(!(CurrentViewSettings() == shown));
        QCOMPARE(PressEscapeWhileDrawing(), before);
        QVERIFY(CurrentViewSettings() == shown);
        // Going back is no more an undoable change than the pan was.
        QCOMPARE(fx.doc.UndoStack().count(), undoable);
        QCOMPARE(Rgb(theEnvironment.CachedPicture()), before);
        QCOMPARE(Rgb(view->grab().toImage()), before);
        // The mouse read-out is that of the picture shown.
        double x = 0;
        double y = 0;
        theEnvironment.ScreenToWorld(x, y, {400, 150});
        QCOMPARE(x, 0.0);
        QCOMPARE(y, 1.5);

        QTest::keyClick(view.get(), Qt::Key_Left);
        Settle();
        QVERIFY(CurrentViewSettings().xFrom < shown.xFrom);
        QVERIFY(!theEnvironment.WasCancelled());
    }
};

QTEST_MAIN(ViewDrawingTest)
#include "view_drawing_test.moc"
