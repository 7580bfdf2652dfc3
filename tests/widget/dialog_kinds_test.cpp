// What every input dialog shares, checked over all of them in one table: a refused input
// while modifying keeps the old object, no field takes more than OK reads (typed or through
// the input method, never half a character), and the colour controls of the curve dialogs.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "curves/AreaObject.h"
#include "curves/ParamCurve3D.h"
#include "curves/PolarCurve.h"
#include "curves/Vector.h"
#include "dialog_fixture.h"
#include "plot/FunctionCurve.h"
#include "shell/AddFuncDlg.h"
#include "shell/AreaDlg.h"
#include "shell/CurveColor.h"
#include "shell/FactorDlg.h"
#include "shell/ParamFuncDlg.h"
#include "shell/PolarDlg.h"
#include "shell/SupportConic.h"

namespace {

using Dialog = CTarnwickDialog;
using FieldOf = std::function<QLineEdit*(Dialog&)>;

// Wraps a const field getter of dialog type D in a function over the common base, so fields of
// different dialog classes fit one table. The static_cast is only right when the dialog passed in
// really is a D, that is, when it came from the same kind's make.
template <typename D>
FieldOf Field(QLineEdit* (D::*get)() const) {
    return [get](Dialog& dlg) { return (static_cast<D&>(dlg).*get)(); };
}

// One input dialog: how to make it, an object it modifies, an input it refuses, its fields
// with what OK reads of each, and its colour controls (curve dialogs only).
struct CDialogKind {
    // Used as the row name of every table built from the kinds.
    const char* name;
    // Builds a fresh dialog on the given document for each test row.
    std::function<std::unique_ptr<Dialog>(CTarnwickDoc&)> make;
    // Adds the object to theEnvironment and returns it. Kinds without it are left out of the
    // refusal test.
    std::function<COrvImageObject*()> list;                       // null: modifies nothing
    // The object passed in must come from the same kind's list, since it is cast to that kind's
    // object type without a check.
    std::function<void(Dialog&, COrvImageObject*)> setEdited;
    std::function<void(Dialog&)> fill;    // a valid new object
    std::function<void(Dialog&)> spoil;   // an input OK refuses
    QString refusal;                      // what it shows then
    // Each getter is paired with the most bytes OK reads from that field; the limit test types
    // past that number and expects the field to stop at it.
    std::vector<std::pair<FieldOf, int>> fields;
    // Null for dialogs without colour controls; the colour tests skip those kinds.
    std::function<CCurveColor*(Dialog&)> color;
    // Reads the colour of an object this kind's dialog has added, to check that the chosen colour
    // reached it.
    std::function<COLORREF(const COrvImageObject&)> colorOf;
};

// Adds a new T built from the given arguments and returns it with its own type.
template <typename T, typename... Args>
T* List(Args&&... args) {
    return static_cast<T*>(
        theEnvironment.AddObject(std::make_unique<T>(std::forward<Args>(args)...)));
}

// An unchecked downcast; callers must know the dialog's real class.
template <typename D>
D& As(Dialog& dlg) {
    return static_cast<D&>(dlg);
}

// Every formula refusal starts with this prefix, followed by the reason.
const QString kFormulaError = QStringLiteral("解析式出错！C++异常 => ");

// One dialog class draws both plane and space curves; kind must be set before OnInitDialog, which
// depends on it.
std::unique_ptr<Dialog> MakeParam(CTarnwickDoc& doc, PlotType kind) {
    auto dlg = std::make_unique<CParamFuncDlg>(doc);
    dlg->kind = kind;
    return dlg;
}

// Built once, on the first call, as a function-local static; every call returns the same vector,
// so the kind index stored in a data row stays valid in its test function.
const std::vector<CDialogKind>& Kinds() {
    static const std::vector<CDialogKind> kinds = {
        {"function",
         [](CTarnwickDoc& doc) { return std::make_unique<CAddFuncDlg>(doc); },
         [] { return List<COrvImageFunction>(RGB(0, 255, 0), "sin(x)"); },
         [](Dialog& d, COrvImageObject* o) {
             As<CAddFuncDlg>(d).editedObject = static_cast<COrvImageFunction*>(o);
         },
         [](Dialog& d) { As<CAddFuncDlg>(d).FormulaField()->setText("x"); },
         [](Dialog& d) { As<CAddFuncDlg>(d).FormulaField()->setText("sin(x"); },
         kFormulaError + "括号不匹配！",
         {{Field(&CAddFuncDlg::FormulaField), 255}},
         [](Dialog& d) { return As<CAddFuncDlg>(d).ColorControls(); },
         [](const COrvImageObject& o) { return static_cast<const COrvImageFunction&>(o).Color(); }},
        {"plane parametric",
         [](CTarnwickDoc& doc) { return MakeParam(doc, PlotType::Param); },
         [] { return List<COrvImageParam>(RGB(0, 255, 0), "cos(t)", "sin(t)", -1, 1); },
         [](Dialog& d, COrvImageObject* o) {
             As<CParamFuncDlg>(d).editedObject = static_cast<COrvImageParam*>(o);
         },
         [](Dialog& d) {
             As<CParamFuncDlg>(d).XField()->setText("t");
             As<CParamFuncDlg>(d).YField()->setText("t");
         },
         [](Dialog& d) { As<CParamFuncDlg>(d).YField()->clear(); },
         kFormulaError + "构造失败！可能是您输入的表达式有误！",
         {{Field(&CParamFuncDlg::TFromField), 62},
          {Field(&CParamFuncDlg::TToField), 62},
          {Field(&CParamFuncDlg::XField), 119},
          {Field(&CParamFuncDlg::YField), 119}},
         [](Dialog& d) { return As<CParamFuncDlg>(d).ColorControls(); },
         [](const COrvImageObject& o) { return static_cast<const COrvImageParam&>(o).Color(); }},
        {"space parametric",
         [](CTarnwickDoc& doc) { return MakeParam(doc, PlotType::Param3D); },
         [] { return List<COrvImageParam3D>(RGB(0, 255, 0), "cos(t)", "sin(t)", "t", -1, 1); },
         [](Dialog& d, COrvImageObject* o) {
             As<CParamFuncDlg>(d).editedObject = static_cast<COrvImageParam*>(o);
         },
         [](Dialog& d) {
             As<CParamFuncDlg>(d).XField()->setText("t");
             As<CParamFuncDlg>(d).YField()->setText("t");
             As<CParamFuncDlg>(d).ZField()->setText("t");
         },
         [](Dialog& d) { As<CParamFuncDlg>(d).ZField()->setText("t+"); },
         kFormulaError + "表达式不完整！",
         {{Field(&CParamFuncDlg::TFromField), 62},
          {Field(&CParamFuncDlg::TToField), 62},
          {Field(&CParamFuncDlg::XField), 119},
          {Field(&CParamFuncDlg::YField), 119},
          {Field(&CParamFuncDlg::ZField), 119}},
         [](Dialog& d) { return As<CParamFuncDlg>(d).ColorControls(); },
         [](const COrvImageObject& o) { return static_cast<const COrvImageParam&>(o).Color(); }},
        {"polar",
         [](CTarnwickDoc& doc) { return std::make_unique<CPolarDlg>(doc); },
         [] { return List<COrvImagePolar>(RGB(0, 255, 0), "x", 0, 5); },
         [](Dialog& d, COrvImageObject* o) {
             As<CPolarDlg>(d).editedObject = static_cast<COrvImagePolar*>(o);
         },
         [](Dialog& d) { As<CPolarDlg>(d).FormulaField()->setText("1"); },
         [](Dialog& d) { As<CPolarDlg>(d).FormulaField()->setText("cos("); },
         kFormulaError + "括号不匹配！",
         {{Field(&CPolarDlg::TFromField), 62},
          {Field(&CPolarDlg::TToField), 62},
          {Field(&CPolarDlg::FormulaField), 255}},
         [](Dialog& d) { return As<CPolarDlg>(d).ColorControls(); },
         [](const COrvImageObject& o) { return static_cast<const COrvImagePolar&>(o).Color(); }},
        {"vector",
         [](CTarnwickDoc& doc) { return std::make_unique<CFactorDlg>(doc); },
         [] { return List<COrvImageVector>("v", WorldPoint{0, 0, 0}, WorldPoint{1, 1, 0}); },
         [](Dialog& d, COrvImageObject* o) {
             As<CFactorDlg>(d).editedObject = static_cast<COrvImageVector*>(o);
         },
         [](Dialog& d) {
             auto& v = As<CFactorDlg>(d);
             for (QLineEdit* f : {v.NameField(), v.StartXField(), v.StartYField(), v.EndXField(),
                                  v.EndYField()}) {
                 f->setText("1");
             }
         },
         [](Dialog& d) { As<CFactorDlg>(d).EndXField()->clear(); },
         QStringLiteral("终止点横坐标不能为空！"),
         {{Field(&CFactorDlg::NameField), 254},
          {Field(&CFactorDlg::StartXField), 30},
          {Field(&CFactorDlg::StartYField), 30},
          {Field(&CFactorDlg::EndXField), 30},
          {Field(&CFactorDlg::EndYField), 30}},
         nullptr,
         nullptr},
        {"area",
         [](CTarnwickDoc& doc) { return std::make_unique<CAreaDlg>(doc); },
         [] { return List<COrvImageArea>(RGB(0, 255, 0), "x", 0, 1); },
         [](Dialog& d, COrvImageObject* o) {
             As<CAreaDlg>(d).editedObject = static_cast<COrvImageArea*>(o);
         },
         [](Dialog& d) { As<CAreaDlg>(d).FormulaField()->setText("x"); },
         [](Dialog& d) {
             // 1/x with an interval starting at -1 reaches x = 0, the point the refusal names. The
             // listed area runs from 0 to 1.
             As<CAreaDlg>(d).FormulaField()->setText("1/x");
             As<CAreaDlg>(d).AField()->setText("-1");
         },
         QStringLiteral("函数在 x = 0 处没有定义或为无穷大，求不出积分。"),
         {{Field(&CAreaDlg::FormulaField), 255},
          {Field(&CAreaDlg::AField), 62},
          {Field(&CAreaDlg::BField), 62}},
         [](Dialog& d) { return As<CAreaDlg>(d).ColorControls(); },
         [](const COrvImageObject& o) { return static_cast<const COrvImageArea&>(o).Color(); }},
        {"conic",
         [](CTarnwickDoc& doc) { return std::make_unique<CSupportConic>(doc); },
         nullptr,
         nullptr,
         [](Dialog& d) {
             // A, B and C are the only fields set; an A of 0 is what the spoil below makes OK
             // refuse.
             As<CSupportConic>(d).AField()->setText("1");
             As<CSupportConic>(d).BField()->setText("1");
             As<CSupportConic>(d).CField()->setText("4");
         },
         [](Dialog& d) { As<CSupportConic>(d).AField()->setText("0"); },
         QStringLiteral("X的系数不能为0！"),
         {{Field(&CSupportConic::AField), 126},
          {Field(&CSupportConic::BField), 126},
          {Field(&CSupportConic::CField), 126}},
         nullptr,
         nullptr},
    };
    return kinds;
}

}  // namespace

class DialogKindsTest : public QObject {
    Q_OBJECT

    void AddKindRows(bool (*wanted)(const CDialogKind&)) {
        // Must be called from a _data function: it adds the "kind" column and one row per wanted
        // kind, holding the kind's index in Kinds.
        QTest::addColumn<int>("kind");
        for (int i = 0; i < static_cast<int>(Kinds().size()); ++i) {
            if (wanted(Kinds()[i])) {
                QTest::newRow(Kinds()[i].name) << i;
            }
        }
    }

    // A listed object of kind `k` and its dialog opened to modify it.
    std::unique_ptr<Dialog> OpenOnListed(const CDialogKind& k, COrvImageObject*& edited) {
        // The object is listed first and set as edited before OnInitDialog, so the initialisation
        // pre-fills the fields from it.
        edited = k.list();
        auto dlg = k.make(fixture.doc);
        k.setEdited(*dlg, edited);
        dlg->OnInitDialog();
        return dlg;
    }

private Q_SLOTS:
    void init() { fixture.Reset(); }

    void refusedInputKeepsTheObjectBeingModified_data() {
        AddKindRows([](const CDialogKind& k) { return k.list != nullptr; });
    }
    void refusedInputKeepsTheObjectBeingModified() {
        QFETCH(int, kind);
        const CDialogKind& k = Kinds()[kind];
        COrvImageObject* edited = nullptr;
        auto dlg = OpenOnListed(k, edited);
        // The spoil goes on top of the pre-filled fields, so only one field differs from a valid
        // input.
        k.spoil(*dlg);
        dlg->OnOK();

        // Exactly one message, equal to the kind's refusal.
        QCOMPARE(fixture.messages, QStringList{k.refusal});
        QVERIFY(dlg->result() != QDialog::Accepted);
        // The refused OK leaves the edited object listed and nothing added beside it.
        QVERIFY(theEnvironment.IsListed(edited));
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        QVERIFY(!fixture.RedrawRequested());

        // The same dialog goes on: mended, OK replaces the object.
        fixture.messages.clear();
        // The same dialog instance is mended and confirmed, so a refusal must not leave it
        // unusable.
        k.fill(*dlg);
        dlg->OnOK();
        // On failure, the messages joined by '|' are printed.
        QVERIFY2(fixture.messages.isEmpty(), qPrintable(fixture.messages.join('|')));
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        // Mended, OK replaces the object: the edited one is gone, and the count stays 1.
        QVERIFY(!theEnvironment.IsListed(edited));
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        QVERIFY(fixture.RedrawRequested());
    }

    void fieldsTakeNoMoreThanOkReads_data() {
        AddKindRows([](const CDialogKind&) { return true; });
    }
    void fieldsTakeNoMoreThanOkReads() {
        QFETCH(int, kind);
        const CDialogKind& k = Kinds()[kind];
        auto dlg = k.make(fixture.doc);
        // The dialog is shown and exposed before any text is typed into its fields.
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        for (const auto& [fieldOf, bytes] : k.fields) {
            QLineEdit* field = fieldOf(*dlg);
            QVERIFY(field->isEnabled());
            field->clear();
            // A "1" is one byte, so 20 more than the limit are typed and exactly the limit is
            // kept; for a vector coordinate, 50 typed leave 30.
            TypeText(field, QString("1").repeated(bytes + 20));
            QCOMPARE(field->text().size(), bytes);
            // Three bytes each: as many whole characters as fit.
            field->clear();
            // This character is three bytes, so bytes / 3 whole ones fit. For the 254-byte name,
            // 89 are typed and 84 kept (252 bytes); for a 62-byte range field, 20 are kept (60
            // bytes).
            TypeText(field, QString("中").repeated(bytes / 3 + 5));
            QCOMPARE(field->text(), QString("中").repeated(bytes / 3));
        }
    }

    // The expected text is the colour as a COLORREF in lower-case hex without leading zeros: red
    // in the low byte, blue in the high one. So pure blue is "ff0000", red is "ff", black is "0",
    // and 0x12, 0x34, 0x56 gives "563412". The HSV row is pure blue again.
    void chosenColourIsShownAsLowerHexAndDrawn_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("chosen");
        QTest::addColumn<QString>("text");
        const struct {
            const char* name;
            QColor color;
            const char* text;
        } colours[] = {
            {"blue", QColor(0, 0, 255), "ff0000"},
            {"green", QColor(0, 255, 0), "ff00"},
            {"red", QColor(255, 0, 0), "ff"},
            {"black", QColor(0, 0, 0), "0"},
            {"white", QColor(255, 255, 255), "ffffff"},
            {"mixed", QColor(0x12, 0x34, 0x56), "563412"},
            {"HSV choice", QColor::fromHsv(240, 255, 255), "ff0000"},
        };
        for (int i = 0; i < static_cast<int>(Kinds().size()); ++i) {
            // Kinds without colour controls get no colour rows.
            if (Kinds()[i].color == nullptr) {
                continue;
            }
            for (const auto& c : colours) {
                QTest::addRow("%s, %s", Kinds()[i].name, c.name) << i << c.color << c.text;
            }
        }
    }
    void chosenColourIsShownAsLowerHexAndDrawn() {
        QFETCH(int, kind);
        QFETCH(QColor, chosen);
        QFETCH(QString, text);
        const CDialogKind& k = Kinds()[kind];
        auto dlg = k.make(fixture.doc);
        // Initialised before the colour controls are used, as a run of the dialog would be.
        dlg->OnInitDialog();
        CCurveColor* color = k.color(*dlg);
        QWidget* owner = nullptr;
        // The chooser is replaced by a function that records the owner widget it gets and returns
        // the row's colour, so the test decides the choice.
        color->SetChooser([&](QWidget* o) -> std::optional<QColor> {
            owner = o;
            return chosen;
        });
        QTest::mouseClick(ButtonWithText(dlg.get(), "选择颜色..."), Qt::LeftButton);
        // The chooser must be opened with the dialog itself as owner.
        QCOMPARE(owner, static_cast<QWidget*>(dlg.get()));
        QCOMPARE(color->Field()->text(), text);

        k.fill(*dlg);
        dlg->OnOK();
        // Filled and confirmed, the dialog adds exactly one object, and it must carry the chosen
        // colour.
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        QCOMPARE(k.colorOf(*theEnvironment.Objects().front()), ColorRefFromQColor(chosen));
    }

    void cancelledChooserKeepsTheColour_data() {
        AddKindRows([](const CDialogKind& k) { return k.color != nullptr; });
    }
    void cancelledChooserKeepsTheColour() {
        QFETCH(int, kind);
        COrvImageObject* edited = nullptr;
        auto dlg = OpenOnListed(Kinds()[kind], edited);
        CCurveColor* color = Kinds()[kind].color(*dlg);
        // The listed object's RGB(0, 255, 0) is pre-filled in upper case as "FF00", unlike the
        // lower-case text a choice produces.
        QCOMPARE(color->Field()->text(), QStringLiteral("FF00"));
        // An empty optional stands for a cancelled chooser.
        color->SetChooser([](QWidget*) { return std::optional<QColor>(); });
        // Called directly rather than through the button click the other colour test uses.
        color->OnChooseColor();
        QCOMPARE(color->Field()->text(), QStringLiteral("FF00"));
        // The field stays read-only, so the colour changes only through the chooser.
        QVERIFY(color->Field()->isReadOnly());
    }

private:
    // A single fixture serves all test functions of this object; init resets it before each.
    CDialogFixture fixture;
};

// Generates main and runs every private slot as a test.
QTEST_MAIN(DialogKindsTest)

#include "dialog_kinds_test.moc"
