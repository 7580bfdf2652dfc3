// The "视图" menu: the picture's style, classic or clear, and the legend, as options of the
// graph saved with it; the last style chosen is the one a new graph starts with.
#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "doc/GraphFile.h"
#include "shell/MainFrame.h"
#include "shell/StyleCommands.h"
#include "shell/TarnwickView.h"
#include "view_fixture.h"

// Each test gets a fresh start from init(): the stored "display/style" key is removed, display
// options go back to their defaults, and a new document with an empty undo stack is opened in a
// shown frame.
class StyleMenuTest : public QObject {
    Q_OBJECT

    CWindowFixture fx;
    std::unique_ptr<CMainFrame> frame;

    // The frame is built on the fixture's document, so the picture depends on that document. The
    // method waits until the window is exposed and then settles, so that the first paint is done
    // before any picture is grabbed.
    void OpenFrame() {
        frame = std::make_unique<CMainFrame>(fx.doc);
        frame->resize(900, 700);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        Settle();
    }
    CStyleCommands& Styles() { return frame->Styles(); }
    // Both grabs are converted to RGB32, so that comparing two pictures compares pixels and not
    // backing formats.
    QImage Picture() {
        return frame->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private Q_SLOTS:
    void init() {
        // If a style were left stored by an earlier run, a new graph could start in Clear, and
        // classicAndNoLegendAtFirst would fail.
        QSettings().remove(QStringLiteral("display/style"));
        theEnvironment.SetDisplayOptions({});
        fx.Reset();
        fx.doc.OnNewDocument();
        fx.doc.UndoStack().clear();
        OpenFrame();
    }

    void cleanup() {
        frame.reset();
        theEnvironment.SetDisplayOptions({});
        // The stored key is removed again, so the choice made by this test does not reach the next
        // test or the next run.
        QSettings().remove(QStringLiteral("display/style"));
    }

    void classicAndNoLegendAtFirst() {
        QVERIFY(Styles().ClassicAction()->isChecked());
        QVERIFY(!Styles().ClearAction()->isChecked());
        QVERIFY(!Styles().LegendAction()->isChecked());
        QCOMPARE(theEnvironment.DisplayOptions(), CDisplayOptions{});
    }

    void theStyleIsAnOptionOfTheGraphSavedWithIt() {
        fx.AddFunction("sin(x)");
        // Marking the state clean here means that the IsModified check below can only come from
        // the style change.
        fx.doc.UndoStack().setClean();
        Settle();
        const QImage classic = Picture();

        Styles().ClearAction()->trigger();
        Settle();
        QVERIFY(Styles().ClearAction()->isChecked());
        QVERIFY(!Styles().ClassicAction()->isChecked());
        QCOMPARE(theEnvironment.DisplayOptions().style, PictureStyle::Clear);
        QVERIFY(fx.doc.IsModified());
        QVERIFY(Picture() != classic);
        QCOMPARE(QSettings().value(QStringLiteral("display/style")).toString(), QString("clear"));

        QTemporaryDir dir;
        const QString path = dir.filePath("clear.tarnwick");
        QString error;
        QVERIFY2(fx.doc.OnSaveDocument(path, &error), qPrintable(error));
        // LoadGraphFile reads the saved file on its own, which shows that the style is stored in
        // the file.
        QCOMPARE(LoadGraphFile(path).display.style, PictureStyle::Clear);

        // Back to classic: the same picture as before; the opened document brings its style
        // back, and the checks follow it.
        Styles().ClassicAction()->trigger();
        Settle();
        QCOMPARE(Picture(), classic);
        QCOMPARE(QSettings().value(QStringLiteral("display/style")).toString(), QString("classic"));
        // Opening the file brings back its Clear style, even though the last choice in the
        // settings is now "classic".
        QVERIFY(fx.doc.OnOpenDocument(path, &error));
        QCOMPARE(theEnvironment.DisplayOptions().style, PictureStyle::Clear);
        QVERIFY(Styles().ClearAction()->isChecked());
    }

    void aNewGraphStartsInTheStyleChosenLast() {
        Styles().ClearAction()->trigger();
        // The frame is destroyed and the options are reset, so the Clear style checked below can
        // only come from the stored "display/style" value.
        frame.reset();
        theEnvironment.SetDisplayOptions({});
        fx.doc.OnNewDocument();
        OpenFrame();
        QCOMPARE(theEnvironment.DisplayOptions().style, PictureStyle::Clear);
        QVERIFY(Styles().ClearAction()->isChecked());
        // Picking up the last style at start is not counted as an edit to the graph.
        QVERIFY(!fx.doc.IsModified());
    }

    void theLegendIsSwitchedFromTheMenu() {
        fx.AddFunction("x^2");
        Settle();
        const QImage without = Picture();
        Styles().LegendAction()->trigger();
        Settle();
        QVERIFY(theEnvironment.DisplayOptions().legend);
        QVERIFY(Picture() != without);
        // The second trigger must give back exactly the picture without the legend.
        Styles().LegendAction()->trigger();
        Settle();
        QVERIFY(!theEnvironment.DisplayOptions().legend);
        QCOMPARE(Picture(), without);
    }
};

QTEST_MAIN(StyleMenuTest)
#include "style_menu_test.moc"
