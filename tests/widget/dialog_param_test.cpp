// The parametric dialog, plane and space: its defaults, what OK adds or replaces, the
// messages that keep it open, the field limits; and the modify dispatch for every kind.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <limits>
#include <optional>

#include "curves/ImportData.h"
#include "curves/ParamCurve3D.h"
#include "curves/PolarCurve.h"
#include "curves/Vector.h"
#include "dialog_fixture.h"
#include "expr/ErrorTexts.h"
#include "shell/CurveColor.h"
#include "shell/FactorDlg.h"
#include "shell/ModifyPlotObject.h"
#include "shell/ParamFuncDlg.h"
#include "shell/PolarDlg.h"

namespace {

// Every formula refusal starts with this prefix, followed by the reason.
const QString kFormulaError = QStringLiteral("解析式出错！C++异常 => ");
// Three captions: plane curves, new space curves (k3D), and space curves being modified (kSpace);
// SetUp picks one the same way.
const QString kPlane = QString::fromUtf8(kParamPlaneCaption);
const QString k3D = QString::fromUtf8(kParam3DCaption);
const QString kSpace = QString::fromUtf8(kParamSpaceCaption);

// The default red, RGB(255, 0, 0), is 0x0000FF as a COLORREF.
COrvImageParam* ListParam(const char* x, const char* y, double from = -5, double to = 5,
                          COLORREF color = RGB(255, 0, 0)) {
    return static_cast<COrvImageParam*>(
        theEnvironment.AddObject(std::make_unique<COrvImageParam>(color, x, y, from, to)));
}

COrvImageParam3D* ListParam3D(const char* x, const char* y, const char* z, double from = -5,
                              double to = 5, COLORREF color = RGB(255, 0, 0)) {
    return static_cast<COrvImageParam3D*>(
        theEnvironment.AddObject(std::make_unique<COrvImageParam3D>(color, x, y, z, from, to)));
}

// Also finds space curves, since the 3D object derives from the plane one, as the casts in this
// file rely on.
const COrvImageParam* OnlyParam() {
    if (theEnvironment.Objects().size() != 1) {
        return nullptr;
    }
    return dynamic_cast<const COrvImageParam*>(theEnvironment.Objects().front().get());
}


// Opens the dialog as a command does: caption and kind set before the run.
void SetUp(CParamFuncDlg& dlg, PlotType kind, COrvImageParam* edited = nullptr) {
    // Kind, caption and edited object must all be set before OnInitDialog, which reads them.
    dlg.kind = kind;
    dlg.caption = kind == PlotType::Param3D ? (edited ? kSpace : k3D) : kPlane;
    dlg.editedObject = edited;
    dlg.OnInitDialog();
}

// Z defaults to empty, so plane tests can leave it out.
void Fill(CParamFuncDlg& dlg, const QString& x, const QString& y, const QString& z = {}) {
    dlg.XField()->setText(x);
    dlg.YField()->setText(y);
    dlg.ZField()->setText(z);
}

}  // namespace

class ParamFuncDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture.Reset(); }

    void newCurveShowsTheDefaults_data() {
        QTest::addColumn<PlotType>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plane") << PlotType::Param << kPlane;
        QTest::newRow("3D") << PlotType::Param3D << k3D;
    }
    void newCurveShowsTheDefaults() {
        QFETCH(PlotType, kind);
        QFETCH(QString, caption);
        CParamFuncDlg dlg(fixture.doc);
        // Leftovers from an earlier fill must not survive the initialisation.
        dlg.XField()->setText("old");
        dlg.ZField()->setText("old");
        SetUp(dlg, kind);
        QCOMPARE(dlg.windowTitle(), caption);
        // The defaults of a new curve are written with one decimal, unlike the pre-fill of a
        // modified one.
        QCOMPARE(dlg.TFromField()->text(), QStringLiteral("-5.0"));
        QCOMPARE(dlg.TToField()->text(), QStringLiteral("5.0"));
        QCOMPARE(dlg.ColorControls()->Field()->text(), QStringLiteral("FF"));
        // The colour field is read-only; its text changes only through the chooser or, as
        // okAddsTheCurve does, setText.
        QVERIFY(dlg.ColorControls()->Field()->isReadOnly());
        QCOMPARE(dlg.XField()->text(), QString());
        QCOMPARE(dlg.YField()->text(), QString());
        QCOMPARE(dlg.ZField()->text(), QString());
        const bool space = kind == PlotType::Param3D;
        // The Z field and its label are enabled only for space curves.
        QCOMPARE(dlg.ZField()->isEnabled(), space);
        QCOMPARE(dlg.ZLabel()->isEnabled(), space);
        QCOMPARE(dlg.ZLabel()->text(), QStringLiteral("Z ="));
    }

    void okAddsTheCurve_data() {
        QTest::addColumn<PlotType>("kind");
        QTest::addColumn<QStringList>("formulas");  // x, y, z
        QTest::addColumn<QStringList>("range");     // as typed
        QTest::addColumn<QString>("colorText");
        QTest::addColumn<double>("tFrom");
        QTest::addColumn<double>("tTo");
        QTest::addColumn<uint>("color");
        // The expected colour is the COLORREF the hex text gives: "FF" is 0x0000FF, which is red.
        QTest::newRow("circle, defaults")
            << PlotType::Param << QStringList{"cos(t)", "sin(t)", ""} << QStringList{"-5.0", "5.0"}
            << "FF" << -5.0 << 5.0 << 0x0000FFu;
        // A range typed with From above To is kept as typed, not swapped.
        QTest::newRow("range typed backwards is kept")
            << PlotType::Param << QStringList{"t", "t*t", ""} << QStringList{"5", "-5"} << "ff00"
            << 5.0 << -5.0 << 0x00FF00u;
        // Range texts read their leading number part ("2.5xyz" gives 2.5, "abc" 0), and a colour
        // text with no hex digit gives black.
        QTest::newRow("texts that are no numbers are 0, no hex digit is black")
            << PlotType::Param << QStringList{"t", "1/t", ""} << QStringList{"abc", "2.5xyz"} << "zz"
            << 0.0 << 2.5 << 0u;
        // Leading blanks are skipped and exponents of either case read; a "0x" prefix on the
        // colour text is accepted.
        QTest::newRow("exponents and blanks as atof reads them")
            << PlotType::Param << QStringList{"t", "t", ""} << QStringList{"  -1e3", "1E-2"}
            << "0x1a2b3c" << -1000.0 << 0.01 << 0x1A2B3Cu;
        QTest::newRow("helix") << PlotType::Param3D << QStringList{"cos(t)", "sin(t)", "t/4"}
                               << QStringList{"-5.0", "5.0"} << "ff0000" << -5.0 << 5.0
                               << 0xFF0000u;
        // 1e309 is beyond a double and reads as infinity, while -1e308 still fits.
        QTest::newRow("huge range")
            << PlotType::Param3D << QStringList{"t", "0", "0"} << QStringList{"-1e308", "1e309"}
            << "FF" << -1e308 << std::numeric_limits<double>::infinity() << 0x0000FFu;
    }
    void okAddsTheCurve() {
        QFETCH(PlotType, kind);
        QFETCH(QStringList, formulas);
        QFETCH(QStringList, range);
        QFETCH(QString, colorText);
        QFETCH(double, tFrom);
        QFETCH(double, tTo);
        QFETCH(uint, color);
        CParamFuncDlg dlg(fixture.doc);
        SetUp(dlg, kind);
        Fill(dlg, formulas[0], formulas[1], formulas[2]);
        dlg.TFromField()->setText(range[0]);
        dlg.TToField()->setText(range[1]);
        dlg.ColorControls()->Field()->setText(colorText);
        dlg.OnOK();

        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const COrvImageParam* curve = OnlyParam();
        QVERIFY(curve);
        QCOMPARE(curve->Kind(), kind);
        QCOMPARE(QString::fromStdString(curve->TextX()), formulas[0]);
        QCOMPARE(QString::fromStdString(curve->TextY()), formulas[1]);
        // Z is checked only for space curves, through the derived type.
        if (kind == PlotType::Param3D) {
            const auto* space = dynamic_cast<const COrvImageParam3D*>(curve);
            QVERIFY(space);
            QCOMPARE(QString::fromStdString(space->TextZ()), formulas[2]);
        }
        QCOMPARE(curve->TFrom(), tFrom);
        QCOMPARE(curve->TTo(), tTo);
        QCOMPARE(curve->Color(), COLORREF(color));
        QVERIFY(fixture.RedrawRequested());
    }

    // "sin(" would be refused if it were read, so the missing message proves a plane dialog never
    // parses Z.
    void planeDialogIgnoresTheZField() {
        CParamFuncDlg dlg(fixture.doc);
        SetUp(dlg, PlotType::Param);
        Fill(dlg, "t", "t", "sin(");
        dlg.OnOK();
        QVERIFY(fixture.messages.isEmpty());
        QVERIFY(OnlyParam());
        QCOMPARE(OnlyParam()->Kind(), PlotType::Param);
    }

    // Formulas are checked in the order X, Y, Z and only the first failure is reported.
    void refusedFormulaKeepsTheDialogOpen_data() {
        QTest::addColumn<PlotType>("kind");
        QTest::addColumn<QStringList>("formulas");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty Y") << PlotType::Param << QStringList{"t", "", ""}
                                 << kFormulaError + expr_error::kConstructionFailed;
        QTest::newRow("empty Z in 3D") << PlotType::Param3D << QStringList{"t", "t", ""}
                                       << kFormulaError + expr_error::kConstructionFailed;
        // X has an unclosed bracket and Y is empty; the message must name the brackets, showing
        // that X is parsed first.
        QTest::newRow("X is reported before Y") << PlotType::Param << QStringList{"sin(t", "", ""}
                                                << kFormulaError + expr_error::kBracketsUnbalanced;
        // Y's unclosed bracket is reported before Z's incomplete expression.
        QTest::newRow("Y before Z") << PlotType::Param3D << QStringList{"t", "(t", "t+"}
                                    << kFormulaError + expr_error::kBracketsUnbalanced;
        // These two rows only demand the prefix, since their reason text is not fixed here.
        QTest::newRow("implicit product")
            << PlotType::Param << QStringList{"2t", "t", ""} << kFormulaError;
        QTest::newRow("Chinese") << PlotType::Param3D << QStringList{"正弦(t)", "t", "t"}
                                 << kFormulaError;
    }
    void refusedFormulaKeepsTheDialogOpen() {
        QFETCH(PlotType, kind);
        QFETCH(QStringList, formulas);
        QFETCH(QString, message);
        CParamFuncDlg dlg(fixture.doc);
        SetUp(dlg, kind);
        Fill(dlg, formulas[0], formulas[1], formulas[2]);
        dlg.OnOK();

        QCOMPARE(fixture.messages.size(), 1);
        // startsWith, because the message goes on past the expected part.
        QVERIFY2(fixture.messages[0].startsWith(message), qPrintable(fixture.messages[0]));
        // The message must carry some reason after the prefix.
        QVERIFY(fixture.messages[0].size() > kFormulaError.size());
        QVERIFY(dlg.result() != QDialog::Accepted);
        QVERIFY(theEnvironment.Objects().empty());
        QVERIFY(!fixture.RedrawRequested());
    }

    void modifyPrefillsFromTheCurve_data() {
        QTest::addColumn<PlotType>("kind");
        QTest::newRow("plane") << PlotType::Param;
        QTest::newRow("space") << PlotType::Param3D;
    }
    void modifyPrefillsFromTheCurve() {
        QFETCH(PlotType, kind);
        COrvImageParam* edited =
            kind == PlotType::Param3D ? ListParam3D("cos(t)", "sin(t)", "t/4", -1.5, 2.25, RGB(0, 255, 0))
                                : ListParam("cos(t)", "sin(t)", -1.5, 2.25, RGB(0, 255, 0));
        CParamFuncDlg dlg(fixture.doc);
        SetUp(dlg, kind, edited);
        // A modified curve's range is pre-filled with six decimals, unlike the one-decimal
        // defaults of a new curve.
        QCOMPARE(dlg.TFromField()->text(), QStringLiteral("-1.500000"));
        QCOMPARE(dlg.TToField()->text(), QStringLiteral("2.250000"));
        // RGB(0, 255, 0) is 0x00FF00 as a COLORREF and is shown in upper case as "FF00".
        QCOMPARE(dlg.ColorControls()->Field()->text(), QStringLiteral("FF00"));
        QCOMPARE(dlg.XField()->text(), QStringLiteral("cos(t)"));
        QCOMPARE(dlg.YField()->text(), QStringLiteral("sin(t)"));
        QCOMPARE(dlg.ZField()->text(), kind == PlotType::Param3D ? QStringLiteral("t/4") : QString());
        QCOMPARE(dlg.ZField()->isEnabled(), kind == PlotType::Param3D);
    }

    void modifyReplacesTheCurve_data() {
        QTest::addColumn<PlotType>("kind");
        QTest::addColumn<QString>("newY");
        // "sin(t)" is the Y the curve already has, so that row changes only the range end.
        QTest::newRow("plane, new range only") << PlotType::Param << "sin(t)";
        QTest::newRow("plane, new formula") << PlotType::Param << "t^2";
        QTest::newRow("space, new range only") << PlotType::Param3D << "sin(t)";
    }
    void modifyReplacesTheCurve() {
        QFETCH(PlotType, kind);
        QFETCH(QString, newY);
        // An unrelated curve listed first shows that OK replaces only the edited one.
        ListParam("t", "t");
        COrvImageParam* edited = kind == PlotType::Param3D
                                     ? ListParam3D("cos(t)", "sin(t)", "t", 0, 1, RGB(0, 0, 255))
                                     : ListParam("cos(t)", "sin(t)", 0, 1, RGB(0, 0, 255));
        CParamFuncDlg dlg(fixture.doc);
        SetUp(dlg, kind, edited);
        dlg.YField()->setText(newY);
        dlg.TToField()->setText("6.3");
        dlg.OnOK();

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!theEnvironment.IsListed(edited));
        QCOMPARE(theEnvironment.Objects().size(), std::size_t(2));
        // The test expects the replacement at the front of the list, ahead of the curve listed
        // before it.
        const auto* replacement =
            dynamic_cast<const COrvImageParam*>(theEnvironment.Objects().front().get());
        QVERIFY(replacement);
        QCOMPARE(replacement->Kind(), kind);
        QCOMPARE(QString::fromStdString(replacement->TextY()), newY);
        // The unchanged start and colour are carried over into the replacement.
        QCOMPARE(replacement->TFrom(), 0.0);
        QCOMPARE(replacement->TTo(), 6.3);
        QCOMPARE(replacement->Color(), RGB(0, 0, 255));
        QVERIFY(fixture.RedrawRequested());
    }


    void sameFormulasAddNothing() {
        ListParam("t", "t*t", -1, 1, RGB(0, 0, 0));
        CParamFuncDlg dlg(fixture.doc);
        SetUp(dlg, PlotType::Param);
        // Letter case does not count, nor do range and colour.
        Fill(dlg, "T", "T*T");
        dlg.TToField()->setText("9");
        dlg.OnOK();

        QVERIFY(fixture.messages.isEmpty());
        // Accepted although nothing is added: a curve equal to a listed one closes the dialog
        // without a second copy.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(OnlyParam());
        QCOMPARE(OnlyParam()->TextX(), std::string("t"));
        // The listed curve keeps its own texts and range.
        QCOMPARE(OnlyParam()->TTo(), 1.0);
    }

    void aSpaceCurveIsNotThePlaneCurveOfItsFormulas() {
        ListParam("t", "t*t");
        CParamFuncDlg dlg(fixture.doc);
        SetUp(dlg, PlotType::Param3D);
        // Same X and Y with a Z of "0" still counts as a different curve, since its kind differs.
        Fill(dlg, "t", "t*t", "0");
        dlg.OnOK();
        QCOMPARE(theEnvironment.Objects().size(), std::size_t(2));
        QCOMPARE(theEnvironment.Objects().front()->Kind(), PlotType::Param3D);
    }

    void modifyIntoAnotherListedCurveLeavesOnlyThatOne() {
        ListParam("t", "t");
        COrvImageParam* edited = ListParam("t", "2*t");
        CParamFuncDlg dlg(fixture.doc);
        SetUp(dlg, PlotType::Param, edited);
        dlg.YField()->setText("t");
        dlg.OnOK();

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Changing the edited curve into one already listed removes the edited one without adding
        // a copy, so only the other curve remains.
        QVERIFY(!theEnvironment.IsListed(edited));
        QVERIFY(OnlyParam());
        QCOMPARE(OnlyParam()->TextY(), std::string("t"));
    }


    void overlongTextsAreCutBeforeUse_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("tFrom");
        QTest::addColumn<QString>("storedX");
        QTest::addColumn<double>("storedFrom");
        QTest::addColumn<bool>("refused");
        // The cut keeps 59 "t+" pairs and one more "t", so the cut formula is complete and
        // accepted.
        const QString sum = QString("t+").repeated(150);  // 300 bytes; the first 119 end in t
        QTest::newRow("300-byte formula") << sum << "-5" << sum.left(119) << -5.0 << false;
        // A one and 299 zeros; of the 62 digits read, the one is followed by 61 zeros, giving
        // 1e61.
        const QString digits = "1" + QString("0").repeated(299);
        QTest::newRow("300-digit range start")
            << "t" << digits << "t" << 1e61 << false;  // 62 digits read
        // 119 bytes hold 39 whole three-byte characters (117 bytes); the two bytes that would
        // begin the 40th are dropped. The rest is refused as a formula.
        QTest::newRow("300 Chinese characters")
            << QString("中").repeated(300) << "0" << QString() << 0.0 << true;
        // 2 + 39 × 3 = 119, so the cut keeps "t+" and exactly 39 whole characters.
        QTest::newRow("Chinese across the cut")
            << "t+" + QString("中").repeated(100) << "0" << QString() << 0.0 << true;
    }
    void overlongTextsAreCutBeforeUse() {
        QFETCH(QString, x);
        QFETCH(QString, tFrom);
        QFETCH(QString, storedX);
        QFETCH(double, storedFrom);
        QFETCH(bool, refused);
        CParamFuncDlg dlg(fixture.doc);
        SetUp(dlg, PlotType::Param3D);
        // More than OK reads is cut, between whole characters, before it is used.
        Fill(dlg, x, "t", "t");
        dlg.TFromField()->setText(tFrom);
        dlg.OnOK();

        if (refused) {
            QCOMPARE(fixture.messages.size(), 1);
            QVERIFY(fixture.messages[0].startsWith(kFormulaError));
            // A cut never leaves half a character behind.
            QVERIFY(!fixture.messages[0].contains(QChar::ReplacementCharacter));
            QVERIFY(theEnvironment.Objects().empty());
        } else {
            QVERIFY(fixture.messages.isEmpty());
            QVERIFY(OnlyParam());
            QCOMPARE(QString::fromStdString(OnlyParam()->TextX()), storedX);
            QCOMPARE(OnlyParam()->TFrom(), storedFrom);
        }
    }


    void aHugeRangeRoundTripsThroughModify() {
        // "%f" of 1e300 runs to more than 300 characters; the field keeps the 62 that OK
        // reads, as for any typed text.
        COrvImageParam* edited = ListParam("t", "t", -1e300, 1e300);
        CParamFuncDlg dlg(fixture.doc);
        SetUp(dlg, PlotType::Param, edited);
        // The pre-filled To text is cut to the 62 characters OK reads.
        QCOMPARE(dlg.TToField()->text().size(), 62);
        // "%f" writes the exact decimal value of the stored double, and these are its leading
        // digits.
        QVERIFY(dlg.TToField()->text().startsWith("1000000000000000052504760255"));
        dlg.OnOK();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(OnlyParam());
        // The 62 digits read give about 1e61. The From text spends one of its 62 characters on the
        // minus sign, so 61 digits give about -1e60.
        QVERIFY(OnlyParam()->TTo() > 1e60 && OnlyParam()->TTo() < 1e62);
        QVERIFY(OnlyParam()->TFrom() < -1e59 && OnlyParam()->TFrom() > -1e61);
    }

private:
    CDialogFixture fixture;
};

// The modify of the view and the expression list opens the dialog of the object's kind,
// pre-filled with it.
class ModifyKindsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture.Reset(); }

    // Imported data has no dialog: its row expects no modal dialog and leaves every shown value
    // empty.
    void eachKindOpensItsDialog_data() {
        QTest::addColumn<PlotType>("kind");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstFormula");
        QTest::newRow("plane parametric")
            << PlotType::Param << "CParamFuncDlg" << kPlane << "cos(t)";
        QTest::newRow("space parametric")
            << PlotType::Param3D << "CParamFuncDlg" << kSpace << "cos(t)";
        QTest::newRow("polar") << PlotType::Polar << "CPolarDlg"
                               << QStringLiteral("平面曲线 => 极坐标方程") << "2*x";
        QTest::newRow("vector") << PlotType::Vector << "CFactorDlg" << QStringLiteral("绘制平面向量")
                                << "v";
        QTest::newRow("imported data")
            << PlotType::ImportData << QString() << QString() << QString();
    }
    void eachKindOpensItsDialog() {
        QFETCH(PlotType, kind);
        QFETCH(QString, dialogClass);
        QFETCH(QString, caption);
        QFETCH(QString, firstFormula);
        COrvImageObject* object = nullptr;
        switch (kind) {
            case PlotType::Param:
                object = ListParam("cos(t)", "sin(t)");
                break;
            case PlotType::Param3D:
                object = ListParam3D("cos(t)", "sin(t)", "t");
                break;
            case PlotType::Polar:
                object = theEnvironment.AddObject(
                    std::make_unique<COrvImagePolar>(RGB(255, 0, 0), "2*x", 0, 5));
                break;
            case PlotType::Vector:
                object = theEnvironment.AddObject(std::make_unique<COrvImageVector>(
                    "v", WorldPoint{0, 0, 0}, WorldPoint{1, 1, 0}));
                break;
            // Any kind not named above is imported data, the only other kind in the table.
            default:
                object = theEnvironment.AddObject(std::make_unique<COrvImageImportData>(
                    0, QFINDTESTDATA("../data/three_points.txt").toStdString()));
                break;
        }
        QVERIFY(object);

        QString shownClass;
        QString shownCaption;
        QString shownFormula;
        const COrvImageObject* shownObject = nullptr;
        PlotType shownKind{};
        // The handler records the dialog's class name, caption and the object and first field it
        // shows, then rejects it.
        const int dialogs =
            WithModalDialogs([&] { ModifyPlotObject(fixture.doc, object); },
                             [&](QDialog* modal) {
                                 shownClass = modal->metaObject()->className();
                                 shownCaption = modal->windowTitle();
                                 // qobject_cast picks the dialog class, since each keeps the
                                 // edited object in its own field; the vector dialog shows its
                                 // name instead of a formula.
                                 if (auto* param = qobject_cast<CParamFuncDlg*>(modal)) {
                                     shownObject = param->editedObject;
                                     shownKind = param->kind;
                                     shownFormula = param->XField()->text();
                                 } else if (auto* polar = qobject_cast<CPolarDlg*>(modal)) {
                                     shownObject = polar->editedObject;
                                     shownFormula = polar->FormulaField()->text();
                                 } else if (auto* vector = qobject_cast<CFactorDlg*>(modal)) {
                                     shownObject = vector->editedObject;
                                     shownFormula = vector->NameField()->text();
                                 }
                                 modal->reject();
                             });

        // One modal dialog for every kind that has one, none for imported data.
        QCOMPARE(dialogs, dialogClass.isEmpty() ? 0 : 1);
        QCOMPARE(shownClass, dialogClass);
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownFormula, firstFormula);
        if (!dialogClass.isEmpty()) {
            QCOMPARE(shownObject, object);
        }
        if (dialogClass == "CParamFuncDlg") {
            // Both parametric kinds share one dialog class, so its kind must match the object's.
            QCOMPARE(shownKind, kind);
        }
        // Cancel changes nothing and asks for no repaint.
        QVERIFY(theEnvironment.IsListed(object));
        QCOMPARE(theEnvironment.Objects().size(), std::size_t(1));
        QVERIFY(!fixture.RedrawRequested());
    }

    void okInTheOpenedDialogReplacesTheCurve() {
        COrvImageObject* edited = ListParam3D("cos(t)", "sin(t)", "t");
        const int dialogs = WithModalDialogs([&] { ModifyPlotObject(fixture.doc, edited); },
                                             [](QDialog* modal) {
                                                 auto* dlg = qobject_cast<CParamFuncDlg*>(modal);
                                                 QVERIFY(dlg);
                                                 // A space curve opened through ModifyPlotObject must
                                                 // have Z enabled, as when opened directly.
                                                 QVERIFY(dlg->ZField()->isEnabled());
                                                 dlg->ZField()->setText("t/4");
                                                 ButtonWithText(dlg, "确定")->click();
                                             });
        QCOMPARE(dialogs, 1);
        QVERIFY(!theEnvironment.IsListed(edited));
        const auto* replacement =
            dynamic_cast<const COrvImageParam3D*>(theEnvironment.Objects().front().get());
        QVERIFY(replacement);
        // The replacement is a space curve carrying the new Z.
        QCOMPARE(replacement->TextZ(), std::string("t/4"));
        QVERIFY(fixture.RedrawRequested());
    }

private:
    CDialogFixture fixture;
};

// One QApplication serves both test objects. The status is the OR of both runs, so it is nonzero
// if either fails.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        // Kept in its own scope, so this object and its fixture are gone before the second test
        // object and its fixture are made.
        ParamFuncDlgTest dialogTest;
        status |= QTest::qExec(&dialogTest, argc, argv);
    }
    ModifyKindsTest modifyTest;
    status |= QTest::qExec(&modifyTest, argc, argv);
    return status;
}

#include "dialog_param_test.moc"
