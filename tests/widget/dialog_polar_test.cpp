// The polar dialog: its defaults, what OK adds or replaces, the messages that keep it open
// and the limits of its fields.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "curves/PolarCurve.h"
#include "dialog_fixture.h"
#include "expr/ErrorTexts.h"
#include "shell/CurveColor.h"
#include "shell/PolarDlg.h"

namespace {

// Tests CPolarDlg against a CDialogFixture that is reset before each test. Each test builds the
// dialog on fixture.doc, runs OnInitDialog (directly or through exec), fills the fields and calls
// OnOK. It then checks the global theEnvironment object list, the messages the fixture collected
// and whether a redraw was requested. kFormulaError is the prefix every refused formula's message
// must start with, and the parser's own error text follows it. ListPolar and OnlyPolar write and
// read the environment directly, without going through the dialog.
const QString kFormulaError = QStringLiteral("解析式出错！C++异常 => ");

// Puts a polar curve into theEnvironment without the dialog, handing ownership over through the
// unique_ptr. It returns the pointer AddObject gives back, cast to the polar type. The default
// colour is pure red.
COrvImagePolar* ListPolar(const char* formula, double from, double to,
                          COLORREF color = RGB(255, 0, 0)) {
    return static_cast<COrvImagePolar*>(
        theEnvironment.AddObject(std::make_unique<COrvImagePolar>(color, formula, from, to)));
}

// Returns null when the list holds zero or several objects, or when its single object is not a
// polar curve, so a non-null result proves the list is exactly one polar curve.
const COrvImagePolar* OnlyPolar() {
    if (theEnvironment.Objects().size() != 1) {
        return nullptr;
    }
    return dynamic_cast<const COrvImagePolar*>(theEnvironment.Objects().front().get());
}


}  // namespace

class PolarDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture.Reset(); }

    void newCurveShowsTheDefaults() {
        CPolarDlg dlg(fixture.doc);
        // Text set before OnInitDialog proves that a new curve starts with an emptied formula
        // field, not whatever the field held.
        dlg.FormulaField()->setText("old");
        dlg.OnInitDialog();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("平面曲线 => 极坐标方程"));
        QCOMPARE(dlg.TFromField()->text(), QStringLiteral("0.0"));
        QCOMPARE(dlg.TToField()->text(), QStringLiteral("5.0"));
        // The read-only colour field still takes setText in the other tests, because read-only
        // only blocks user edits.
        QCOMPARE(dlg.ColorControls()->Field()->text(), QStringLiteral("FF"));
        QVERIFY(dlg.ColorControls()->Field()->isReadOnly());
        QCOMPARE(dlg.FormulaField()->text(), QString());
    }

    void okAddsTheCurve_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("range");  // as typed; empty: the defaults
        QTest::addColumn<QString>("colorText");
        QTest::addColumn<double>("tFrom");
        QTest::addColumn<double>("tTo");
        QTest::addColumn<uint>("color");
        QTest::newRow("unit arc with the defaults")
            << "1" << QStringList() << "FF" << 0.0 << 5.0 << 0x0000FFu;
        // The backwards range is stored as 5 then 0, with no swap. Lowercase "ff00" is accepted as
        // green.
        QTest::newRow("range typed backwards is kept")
            << "2*t" << QStringList{"5", "0"} << "ff00" << 5.0 << 0.0 << 0x00FF00u;
        // "x" has no leading number and gives 0, while "6.3rad" gives its leading 6.3. Empty
        // colour text gives black.
        QTest::newRow("no numbers give 0, no hex digit black")
            << "sin(4*x)" << QStringList{"x", "6.3rad"} << "" << 0.0 << 6.3 << 0u;
    }
    void okAddsTheCurve() {
        QFETCH(QString, formula);
        QFETCH(QStringList, range);
        QFETCH(QString, colorText);
        QFETCH(double, tFrom);
        QFETCH(double, tTo);
        QFETCH(uint, color);
        CPolarDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.FormulaField()->setText(formula);
        // An empty range list leaves the 0.0 and 5.0 defaults that OnInitDialog wrote.
        if (!range.isEmpty()) {
            dlg.TFromField()->setText(range[0]);
            dlg.TToField()->setText(range[1]);
        }
        dlg.ColorControls()->Field()->setText(colorText);
        dlg.OnOK();

        // A valid formula must give no message, an accepted dialog, exactly one curve with the
        // formula text unchanged, and a redraw request.
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const COrvImagePolar* curve = OnlyPolar();
        QVERIFY(curve);
        QCOMPARE(QString::fromStdString(curve->Formula()), formula);
        QCOMPARE(curve->TFrom(), tFrom);
        QCOMPARE(curve->TTo(), tTo);
        QCOMPARE(curve->Color(), COLORREF(color));
        QVERIFY(fixture.RedrawRequested());
    }

    void refusedFormulaKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << kFormulaError + expr_error::kConstructionFailed;
        QTest::newRow("unbalanced") << "sin(x" << kFormulaError + expr_error::kBracketsUnbalanced;
        QTest::newRow("incomplete") << "x+" << kFormulaError;
        QTest::newRow("Chinese") << "半径" << kFormulaError;
    }
    void refusedFormulaKeepsTheDialogOpen() {
        QFETCH(QString, formula);
        QFETCH(QString, message);
        CPolarDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.FormulaField()->setText(formula);
        dlg.OnOK();

        QCOMPARE(fixture.messages.size(), 1);
        // startsWith allows extra text after the expected part. QVERIFY2 prints the real message
        // when the check fails.
        QVERIFY2(fixture.messages[0].startsWith(message), qPrintable(fixture.messages[0]));
        QVERIFY(fixture.messages[0].size() > kFormulaError.size());
        // A refusal leaves the dialog not accepted, adds no object and requests no redraw.
        QVERIFY(dlg.result() != QDialog::Accepted);
        QVERIFY(theEnvironment.Objects().empty());
        QVERIFY(!fixture.RedrawRequested());
    }

    void modifyPrefillsAndReplacesWithANewRange() {
        COrvImagePolar* edited = ListPolar("x", 0.125, 5, RGB(0, 255, 0));
        CPolarDlg dlg(fixture.doc);
        // Setting editedObject before OnInitDialog prefills the fields from that curve. The range
        // is shown with six decimals instead of the one decimal of the defaults, and RGB(0, 255,
        // 0) shows as FF00.
        dlg.editedObject = edited;
        dlg.OnInitDialog();
        QCOMPARE(dlg.TFromField()->text(), QStringLiteral("0.125000"));
        QCOMPARE(dlg.TToField()->text(), QStringLiteral("5.000000"));
        QCOMPARE(dlg.ColorControls()->Field()->text(), QStringLiteral("FF00"));
        QCOMPARE(dlg.FormulaField()->text(), QStringLiteral("x"));

        // The same formula counts as the same curve, yet the modified one is gone first.
        dlg.TToField()->setText("6.3");
        dlg.OnOK();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The edited object is no longer listed, and the single remaining curve keeps the
        // prefilled from and colour but takes the new to of 6.3.
        QVERIFY(!theEnvironment.IsListed(edited));
        QVERIFY(OnlyPolar());
        QCOMPARE(OnlyPolar()->TFrom(), 0.125);
        QCOMPARE(OnlyPolar()->TTo(), 6.3);
        QCOMPARE(OnlyPolar()->Color(), RGB(0, 255, 0));
        QVERIFY(fixture.RedrawRequested());
    }


    void sameFormulaWithAnotherRangeAddsNothing() {
        // The formula typed as "X" counts as a duplicate of the listed "x". OK still accepts, but
        // the list keeps the original curve with its to of 5, not 10.
        ListPolar("x", 0, 5);
        CPolarDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.FormulaField()->setText("X");
        dlg.TToField()->setText("10");
        dlg.OnOK();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(OnlyPolar());
        QCOMPARE(OnlyPolar()->TTo(), 5.0);
    }


    void overlongFormulaIsCutBeforeParsing_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("stored");
        const QString sum = QString("x+").repeated(150);  // 300 bytes; the first 255 end in x
        // 255 bytes of "x+" repeated is 127 pairs plus one x, a complete sum that is stored as
        // cut.
        QTest::newRow("300-byte sum") << sum << sum.left(255);
        // Each of these characters takes three bytes in UTF-8. After the 2 bytes of "x+", 84
        // characters fill byte 254, so the cut at 255 splits the 85th character. An empty stored
        // value selects the refusal branch.
        QTest::newRow("Chinese across the cut") << "x+" + QString("中").repeated(100) << QString();
    }
    void overlongFormulaIsCutBeforeParsing() {
        QFETCH(QString, formula);
        QFETCH(QString, stored);
        CPolarDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.FormulaField()->setText(formula);
        dlg.OnOK();
        if (stored.isEmpty()) {
            QCOMPARE(fixture.messages.size(), 1);
            QVERIFY(fixture.messages[0].startsWith(kFormulaError));
            // The refusal message must not contain U+FFFD, the character a split multi-byte
            // sequence decodes to.
            QVERIFY(!fixture.messages[0].contains(QChar::ReplacementCharacter));
            QVERIFY(theEnvironment.Objects().empty());
        } else {
            QVERIFY(fixture.messages.isEmpty());
            QVERIFY(OnlyPolar());
            QCOMPARE(QString::fromStdString(OnlyPolar()->Formula()), stored);
        }
    }


    void cancelChangesNothing() {
        COrvImagePolar* edited = ListPolar("x", 0, 5);
        CPolarDlg dlg(fixture.doc);
        dlg.editedObject = edited;
        // The second lambda runs while exec shows the dialog. The returned value counts the
        // dialogs it handled, and 1 means no other dialog opened.
        const int dialogs = WithModalDialogs([&] { dlg.exec(); },
                                             [&](QDialog*) {
                                                 // OnInitDialog is not called here, so this prefill
                                                 // must come from exec itself.
                                                 QCOMPARE(dlg.FormulaField()->text(), "x");
                                                 dlg.FormulaField()->setText("2*x");
                                                 // Editing the formula and then cancelling must leave
                                                 // the curve listed with "x" and request no redraw.
                                                 ButtonWithText(&dlg, "取消")->click();
                                             });
        QCOMPARE(dialogs, 1);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(theEnvironment.IsListed(edited));
        QCOMPARE(edited->Formula(), std::string("x"));
        QVERIFY(!fixture.RedrawRequested());
    }

private:
    CDialogFixture fixture;
};

QTEST_MAIN(PolarDlgTest)

#include "dialog_polar_test.moc"
