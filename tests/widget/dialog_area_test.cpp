// The area dialog: its defaults from the listed functions, the colour that follows the chosen
// function, what OK adds or replaces, the messages that keep it open (a pole, a bound that is
// not a number), and the area in the list, in documents and in undo.
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "curves/AreaObject.h"
#include "dialog_fixture.h"
#include "plot/FunctionInput.h"
#include "shell/AreaDlg.h"
#include "shell/CurveColor.h"
#include "shell/ModifyPlotObject.h"

namespace {

// Returns the front of the environment's list, which holds the newest object, cast to an area;
// null when the list is empty or the front object is of another kind.
const COrvImageArea* NewestArea() {
    if (theEnvironment.Objects().empty()) {
        return nullptr;
    }
    return dynamic_cast<const COrvImageArea*>(theEnvironment.Objects().front().get());
}

}  // namespace

class AreaDlgTest : public QObject {
    Q_OBJECT

    COrvImageObject* AddFunction(const char* formula, const char* color) {
        // Adds a function to the fixture's document, with its colour given as hex text, and
        // returns the listed object.
        return fixture.doc.AddObject(BuildFunction(formula, color));
    }

private Q_SLOTS:
    void init() {
        fixture.Reset();
        // Emptying the undo stack after the reset lets undoText in the tests below show only the
        // command issued by their own OnOK.
        fixture.doc.UndoStack().clear();
    }

    void theNewestFunctionAndItsColourAreOffered() {
        AddFunction("sin(x)", "ff00");
        AddFunction("x^3-3*x", "ff0000");
        CAreaDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        QCOMPARE(dlg.windowTitle(), QString("积分面积"));
        // The box lists functions newest first, so the one added last (x^3-3*x) is index 0, fills
        // the formula field and gives its colour, while sin(x) sits at index 1.
        QCOMPARE(dlg.FunctionBox()->count(), 2);
        QCOMPARE(dlg.FunctionBox()->itemText(1), QString("sin(x)"));
        QCOMPARE(dlg.FormulaField()->text(), QString("x^3-3*x"));
        QCOMPARE(dlg.AField()->text(), QString("0"));
        QCOMPARE(dlg.BField()->text(), QString("1"));
        // Colour text is the COLORREF value in hex, with blue in the high byte and red in the low
        // one, so "FF0000" is the colour built from "ff0000", and "FF" below is RGB(255, 0, 0).
        QCOMPARE(dlg.ColorControls()->Field()->text(), QString("FF0000"));

        // Choosing another function brings its colour.
        dlg.FunctionBox()->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // test emits it by hand to run the dialog's colour update.
        Q_EMIT dlg.FunctionBox()->activated(1);
        QCOMPARE(dlg.ColorControls()->Field()->text(), QString("FF00"));
    }

    void withoutFunctionsAFormulaIsTyped() {
        CAreaDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        QCOMPARE(dlg.FormulaField()->text(), QString());
        // With no function listed the colour starts at "FF", that is RGB(255, 0, 0), which the
        // check on the added area confirms.
        QCOMPARE(dlg.ColorControls()->Field()->text(), QString("FF"));
        dlg.FormulaField()->setText("sqrt(x)");
        dlg.OnOK();
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const COrvImageArea* area = NewestArea();
        QVERIFY(area != nullptr);
        // The integral of sqrt(x) over the default bounds [0, 1] is 2/3; the check allows the
        // error the area reports with its value.
        QVERIFY(std::fabs(area->Integral().value - 2.0 / 3) <= area->Integral().error);
        QCOMPARE(area->Color(), RGB(255, 0, 0));
        QVERIFY(fixture.RedrawRequested());
    }

    void okAddsTheAreaWhichUndoTakesAway() {
        AddFunction("x^3-3*x", "ff");
        CAreaDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.BField()->setText("1.5");
        dlg.OnOK();
        const COrvImageArea* area = NewestArea();
        QVERIFY(area != nullptr);
        QCOMPARE(area->Formula(), std::string("x^3-3*x"));
        QCOMPARE(area->A(), 0.0);
        QCOMPARE(area->B(), 1.5);
        // From 0 to 1.5 the antiderivative x^4/4 - 3x^2/2 gives 1.265625 - 3.375 = -2.109375, so
        // the signed value is kept, not its absolute value.
        QVERIFY(std::fabs(area->Integral().value + 2.109375) <= area->Integral().error);
        // The function and the new area.
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{2});
        QVERIFY(fixture.doc.UndoStack().undoText().startsWith("添加 [0, 1.5] y = x^3-3*x"));
        fixture.doc.UndoStack().undo();
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        fixture.doc.UndoStack().redo();
        QVERIFY(NewestArea() != nullptr);
    }

    // Each row names the formula, the two bounds and the single message OnOK must show.
    void refusalsShowTheirMessageAndKeepTheDialogOpen_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("message");
        QTest::newRow("a pole") << "1/x"
                                << "-1"
                                << "1"
                                << "函数在 x = 0 处没有定义或为无穷大，求不出积分。";
        // The reported point 1.5708 is where tan has its pole, near pi/2 inside [0, 2].
        QTest::newRow("no convergence") << "tan(x)"
                                        << "0"
                                        << "2"
                                        << "积分不收敛：函数在 x = 1.5708 附近可能有奇点。";
        QTest::newRow("undefined") << "ln(x)"
                                   << "-2"
                                   << "-1"
                                   << "函数在 x = -1.5 处没有定义或为无穷大，求不出积分。";
        QTest::newRow("bound") << "x"
                               << "a"
                               << "1"
                               << "积分下限 a 应为一个数。";
        QTest::newRow("formula") << "x+"
                                 << "0"
                                 << "1"
                                 << "解析式出错！C++异常 => 表达式不完整！";
    }
    void refusalsShowTheirMessageAndKeepTheDialogOpen() {
        QFETCH(QString, formula);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, message);
        CAreaDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.FormulaField()->setText(formula);
        dlg.AField()->setText(a);
        dlg.BField()->setText(b);
        dlg.OnOK();
        QCOMPARE(fixture.messages, QStringList{message});
        QVERIFY(dlg.result() != QDialog::Accepted);
        // No object was listed before this test, so an empty list shows that the refused OK added
        // nothing.
        QVERIFY(theEnvironment.Objects().empty());
        QVERIFY(!fixture.RedrawRequested());
    }

    void modifyOpensTheDialogOnTheAreaAndReplacesIt() {
        COrvImageObject* area = fixture.doc.AddObject(BuildFunction("x", "ff"));
        // The area is added last, so it is the newest object and the one handed to
        // ModifyPlotObject.
        area = fixture.doc.AddObject(std::make_unique<COrvImageArea>(RGB(0, 255, 0), "x^2", -1, 2));
        int opened = 0;
        WithModalDialogs([&] { ModifyPlotObject(fixture.doc, area); },
                         [&](QDialog* dialog) {
                             auto* dlg = qobject_cast<CAreaDlg*>(dialog);
                             QVERIFY(dlg != nullptr);
                             ++opened;
                             QCOMPARE(dlg->FormulaField()->text(), QString("x^2"));
                             QCOMPARE(dlg->AField()->text(), QString("-1"));
                             QCOMPARE(dlg->BField()->text(), QString("2"));
                             QCOMPARE(dlg->ColorControls()->Field()->text(), QString("FF00"));
                             dlg->BField()->setText("3");
                             dlg->OnOK();
                         });
        QCOMPARE(opened, 1);
        // OK replaces the edited area with a new object instead of changing it, so the old pointer
        // is no longer listed and the newest entry is the replacement.
        QVERIFY(!theEnvironment.IsListed(area));
        const COrvImageArea* changed = NewestArea();
        QVERIFY(changed != nullptr);
        QCOMPARE(changed->B(), 3.0);
        // With B raised to 3, the integral of x^2 over [-1, 3] is (27 + 1) / 3 = 28/3.
        QVERIFY(std::fabs(changed->Integral().value - 28.0 / 3) <= changed->Integral().error);
        // The function and the replacing area; the old area is gone.
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{2});
        QVERIFY(fixture.doc.UndoStack().undoText().startsWith("修改 "));
    }

    void theAreaIsSavedInTheDocument() {
        fixture.doc.AddObject(std::make_unique<COrvImageArea>(RGB(0, 0, 255), "sin(x)", 0, 3));
        QTemporaryDir dir;
        const QString path = dir.filePath("area.tarnwick");
        QString error;
        // Saving, clearing and reopening checks that formula, bound and colour survive the file
        // round trip; the temporary directory is removed when it goes out of scope.
        QVERIFY2(fixture.doc.OnSaveDocument(path, &error), qPrintable(error));
        fixture.doc.ClearObjects();
        QVERIFY2(fixture.doc.OnOpenDocument(path, &error), qPrintable(error));
        const COrvImageArea* area = NewestArea();
        QVERIFY(area != nullptr);
        QCOMPARE(area->Formula(), std::string("sin(x)"));
        QCOMPARE(area->B(), 3.0);
        QCOMPARE(area->Color(), RGB(0, 0, 255));
    }

private:
    CDialogFixture fixture;
};

QTEST_MAIN(AreaDlgTest)

#include "dialog_area_test.moc"
