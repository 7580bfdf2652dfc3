// The conic dialog: the fields start empty, OK adds the ellipse or hyperbola as a black
// parametric curve, and the first faulty coefficient is the one reported.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "curves/ParamCurve.h"
#include "dialog_fixture.h"
#include "expr/ErrorTexts.h"
#include "shell/SupportConic.h"

namespace {

// The prefix every formula parse error starts with; rows that expect only this prefix also require
// some detail text after it.
const QString kFormulaError = QStringLiteral("解析式出错！C++异常 => ");

// Null unless the environment lists exactly one object and that object is a parametric curve, so
// it also catches a second, duplicate add.
const COrvImageParam* OnlyParam() {
    if (theEnvironment.Objects().size() != 1) {
        return nullptr;
    }
    return dynamic_cast<const COrvImageParam*>(theEnvironment.Objects().front().get());
}

// Writes the first three entries into the A, B and C fields; the list must hold at least three.
void Fill(CSupportConic& dlg, const QStringList& coefficients) {
    dlg.AField()->setText(coefficients[0]);
    dlg.BField()->setText(coefficients[1]);
    dlg.CField()->setText(coefficients[2]);
}


}  // namespace

class SupportConicTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture.Reset(); }

    void fieldsStartEmpty() {
        CSupportConic dlg(fixture.doc);
        // Text written before OnInitDialog must be cleared by it.
        Fill(dlg, {"1", "2", "3"});
        dlg.OnInitDialog();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("圆锥曲线（抛物线可使用二次函数画出）"));
        QCOMPARE(dlg.AField()->text(), QString());
        QCOMPARE(dlg.BField()->text(), QString());
        QCOMPARE(dlg.CField()->text(), QString());
        const auto groups = dlg.findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0]->title(), QStringLiteral("标准方程（一般方程太麻烦，先不考虑）"));
    }

    void okAddsTheConic_data() {
        QTest::addColumn<QStringList>("coefficients");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        // In each row the x amplitude is sqrt(C/A) and the y amplitude sqrt(C/B): here sqrt(4/1) =
        // 2 for both.
        QTest::newRow("circle of radius 2") << QStringList{"1", "1", "4"} << "2*cos(t)"
                                            << "2*sin(t)";
        QTest::newRow("ellipse") << QStringList{"0.25", "1", "1"} << "2*cos(t)"
                                 << "1*sin(t)";
        // When A and B differ in sign, the coordinate with the positive coefficient takes 1/cos(t)
        // and the other tan(t).
        QTest::newRow("hyperbola along x") << QStringList{"1", "-1", "1"} << "1/cos(t)"
                                           << "1*tan(t)";
        QTest::newRow("hyperbola along y") << QStringList{"-1", "1", "1"} << "1*tan(t)"
                                           << "1/cos(t)";
        // With both coefficients negative their absolute values are used, giving the unit circle.
        QTest::newRow("no real points: the absolute values")
            << QStringList{"-1", "-1", "1"} << "1*cos(t)"
            << "1*sin(t)";
        // Coefficients are evaluated first: A = 1/2, B = 8, C = 8, so sqrt(8 / 0.5) = 4 and sqrt(8
        // / 8) = 1.
        QTest::newRow("coefficients are formulas")
            << QStringList{"1/2", "sqrt(64)", "2^3"} << "4*cos(t)"
            << "1*sin(t)";
        // A letter evaluates as 0, so A = 1 and C = 9, and sqrt(9 / 1) = 3 for both amplitudes.
        QTest::newRow("a letter is the variable at 0")
            << QStringList{"t+1", "1", "x+9"} << "3*cos(t)"
            << "3*sin(t)";
        // sqrt(1 / 1e10) = 0.00001 appears in plain decimal, not in exponent form.
        QTest::newRow("tiny amplitude without exponent")
            << QStringList{"10000000000", "1", "1"} << "0.00001*cos(t)"
            << "1*sin(t)";
    }
    void okAddsTheConic() {
        QFETCH(QStringList, coefficients);
        QFETCH(QString, x);
        QFETCH(QString, y);
        CSupportConic dlg(fixture.doc);
        dlg.OnInitDialog();
        Fill(dlg, coefficients);
        dlg.OnOK();

        QVERIFY2(fixture.messages.isEmpty(), qPrintable(fixture.messages.join('|')));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const COrvImageParam* curve = OnlyParam();
        QVERIFY(curve);
        QCOMPARE(curve->Kind(), PlotType::Param);
        QCOMPARE(QString::fromStdString(curve->TextX()), x);
        QCOMPARE(QString::fromStdString(curve->TextY()), y);
        // In every row the parameter runs from -3.15 to 3.15 and the colour is black (0).
        QCOMPARE(curve->TFrom(), -3.15);
        QCOMPARE(curve->TTo(), 3.15);
        QCOMPARE(curve->Color(), COLORREF(0));
        QVERIFY(fixture.RedrawRequested());
    }

    void firstFaultyCoefficientIsReported_data() {
        QTest::addColumn<QStringList>("coefficients");
        QTest::addColumn<QString>("message");
        // Coefficients are checked in the order A, B, C and the first failure stops OK: A = 0 is
        // reported although C could not be parsed.
        QTest::newRow("A is 0, whatever follows")
            << QStringList{"0", "", "sin("} << QStringLiteral("X的系数不能为0！");
        // "x" is read as 0, as in the add rows above.
        QTest::newRow("A is a letter, so 0")
            << QStringList{"x", "1", "1"} << QStringLiteral("X的系数不能为0！");
        QTest::newRow("B is 0") << QStringList{"1", "1-1", "-4"}
                                << QStringLiteral("Y的系数不能为0！");
        QTest::newRow("C negative")
            << QStringList{"1", "1", "-4"} << QStringLiteral("常数项必须大于0！");
        QTest::newRow("C zero") << QStringList{"1", "1", "0"}
                                << QStringLiteral("常数项必须大于0！");
        // Parse errors carry the parser's own detail text after the shared prefix.
        QTest::newRow("A empty") << QStringList{"", "0", "0"}
                                 << kFormulaError + expr_error::kConstructionFailed;
        QTest::newRow("B unbalanced")
            << QStringList{"2", "(1", "0"} << kFormulaError + expr_error::kBracketsUnbalanced;
        QTest::newRow("C Chinese") << QStringList{"1", "1", "四"} << kFormulaError;
        // 1/0 gives no parse error but a generic message.
        QTest::newRow("C infinite") << QStringList{"1", "1", "1/0"} << QStringLiteral("未知错误！");
    }
    void firstFaultyCoefficientIsReported() {
        QFETCH(QStringList, coefficients);
        QFETCH(QString, message);
        CSupportConic dlg(fixture.doc);
        dlg.OnInitDialog();
        Fill(dlg, coefficients);
        dlg.OnOK();

        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY2(fixture.messages[0].startsWith(message), qPrintable(fixture.messages[0]));
        // Where only the prefix is expected, some detail must still follow it.
        if (message == kFormulaError) {
            QVERIFY(fixture.messages[0].size() > kFormulaError.size());
        }
        QVERIFY(dlg.result() != QDialog::Accepted);
        QVERIFY(theEnvironment.Objects().empty());
        QVERIFY(!fixture.RedrawRequested());
    }

    void theSameConicIsAddedOnce() {
        // The second set doubles all three coefficients, so sqrt(8/2) = 2 gives the same circle as
        // the first and no second curve is listed, while both OKs are accepted.
        for (const QStringList& coefficients :
             {QStringList{"1", "1", "4"}, QStringList{"2", "2", "8"}}) {
            CSupportConic dlg(fixture.doc);
            dlg.OnInitDialog();
            Fill(dlg, coefficients);
            dlg.OnOK();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        QVERIFY(fixture.messages.isEmpty());
        QVERIFY(OnlyParam());
    }

    void overlongCoefficientIsCutBeforeParsing() {
        // 300 characters whose value is 1; only the first 126, all zeros, are read.
        CSupportConic dlg(fixture.doc);
        dlg.OnInitDialog();
        // The same dialog is reused for the second input below after this refused OK.
        Fill(dlg, {QString("0").repeated(299) + "1", "1", "1"});
        dlg.OnOK();
        QCOMPARE(fixture.messages, QStringList{"X的系数不能为0！"});

        // A Chinese character across the cut is dropped whole.
        fixture.messages.clear();
        // This is 124 ones plus one character; had the character been read, C would fail as in the
        // Chinese row above, so no message means C is left as a large positive number.
        Fill(dlg, {"1", "1", QString("1").repeated(124) + "中"});
        dlg.OnOK();
        QCOMPARE(fixture.messages.size(), 0);
        QVERIFY(OnlyParam());
    }


    void okThroughTheModalRun() {
        CSupportConic dlg(fixture.doc);
        // The callback runs while exec waits; it fills the fields and presses the OK button found
        // by its text, so OK goes through the button rather than a direct OnOK call.
        const int dialogs = WithModalDialogs([&] { dlg.exec(); },
                                             [&](QDialog*) {
                                                 Fill(dlg, {"1", "1", "4"});
                                                 ButtonWithText(&dlg, "确定")->click();
                                             });
        QCOMPARE(dialogs, 1);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(OnlyParam());
    }

private:
    CDialogFixture fixture;
};

QTEST_MAIN(SupportConicTest)

#include "dialog_conic_test.moc"
