// The vector dialog: empty fields, the message of the first empty one, what OK adds or
// replaces, and the "%g" pre-fill of a modified vector.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "curves/Vector.h"
#include "dialog_fixture.h"
#include "shell/FactorDlg.h"

namespace {

// Adds a new vector to theEnvironment, which takes the unique_ptr, and returns the pointer
// AddObject hands back. The cast to the vector type holds because the object was made as one.
COrvImageVector* ListVector(const char* name, WorldPoint start, WorldPoint end) {
    return static_cast<COrvImageVector*>(
        theEnvironment.AddObject(std::make_unique<COrvImageVector>(name, start, end)));
}

// Gives null unless exactly one object is listed and it is a vector, so a single check covers both
// the count and the type.
const COrvImageVector* OnlyVector() {
    if (theEnvironment.Objects().size() != 1) {
        return nullptr;
    }
    return dynamic_cast<const COrvImageVector*>(theEnvironment.Objects().front().get());
}

// name, start x, start y, end x, end y
void Fill(CFactorDlg& dlg, const QStringList& texts) {
    // The texts list needs at least five entries, since indexes 0 to 4 are read without a size
    // check.
    dlg.NameField()->setText(texts[0]);
    dlg.StartXField()->setText(texts[1]);
    dlg.StartYField()->setText(texts[2]);
    dlg.EndXField()->setText(texts[3]);
    dlg.EndYField()->setText(texts[4]);
}

// Returns the texts in the same order Fill takes them, so a whole list can be compared field by
// field against what was typed or expected.
QStringList Shown(const CFactorDlg& dlg) {
    return {dlg.NameField()->text(), dlg.StartXField()->text(), dlg.StartYField()->text(),
            dlg.EndXField()->text(), dlg.EndYField()->text()};
}


}  // namespace

class FactorDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function; Reset empties the environment, messages and redraw count so
    // no test sees what an earlier one left.
    void init() { fixture.Reset(); }

    void newVectorStartsEmpty() {
        CFactorDlg dlg(fixture.doc);
        // The texts are filled before OnInitDialog, so the comparison of Shown below proves that
        // initialising a new vector (no editedObject) clears every field.
        Fill(dlg, {"a", "1", "2", "3", "4"});
        dlg.OnInitDialog();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("绘制平面向量"));
        QCOMPARE(Shown(dlg), QStringList(5, QString()));
        QStringList groups;
        // The titles of all group boxes are collected and both lists sorted, so the check ignores
        // child order but still demands exactly these three groups.
        for (const QGroupBox* group : dlg.findChildren<QGroupBox*>()) {
            groups << group->title();
        }
        groups.sort();
        QStringList expected{"起始点", "终止点", "向量名"};
        expected.sort();
        QCOMPARE(groups, expected);
        // Each point's fields sit in that point's group.
        QCOMPARE(dlg.StartXField()->parentWidget(), dlg.StartYField()->parentWidget());
        QCOMPARE(qobject_cast<QGroupBox*>(dlg.StartXField()->parentWidget())->title(),
                 QStringLiteral("起始点"));
        QCOMPARE(qobject_cast<QGroupBox*>(dlg.EndYField()->parentWidget())->title(),
                 QStringLiteral("终止点"));
    }

    // Each row leaves at least one field empty; the expected message is that of the first empty
    // one in the order name, start x, start y, end x, end y. In "start y", end x is empty too, but
    // start y comes first.
    void firstEmptyFieldIsReported_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        // With all five empty only one message is expected, so checking stops at the first empty
        // field.
        QTest::newRow("all empty: only the name")
            << QStringList(5, QString()) << QStringLiteral("向量名不能为空！");
        QTest::newRow("name only")
            << QStringList{"v", "", "", "", ""} << QStringLiteral("起始点横坐标不能为空！");
        QTest::newRow("start y") << QStringList{"v", "1", "", "", "4"}
                                 << QStringLiteral("起始点纵坐标不能为空！");
        QTest::newRow("end x") << QStringList{"v", "1", "2", "", ""}
                               << QStringLiteral("终止点横坐标不能为空！");
        QTest::newRow("end y") << QStringList{"v", "1", "2", "3", ""}
                               << QStringLiteral("终止点纵坐标不能为空！");
        QTest::newRow("name empty, coordinates given")
            << QStringList{"", "1", "2", "3", "4"} << QStringLiteral("向量名不能为空！");
    }
    void firstEmptyFieldIsReported() {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        CFactorDlg dlg(fixture.doc);
        // Initialised before Fill here, so the initialisation cannot clear the texts under test.
        dlg.OnInitDialog();
        Fill(dlg, texts);
        dlg.OnOK();

        // Exactly one message, and it must be the expected one.
        QCOMPARE(fixture.messages, QStringList{message});
        // A result other than Accepted means the refused input keeps the dialog open.
        QVERIFY(dlg.result() != QDialog::Accepted);
        QVERIFY(theEnvironment.Objects().empty());
        QVERIFY(!fixture.RedrawRequested());
    }

    // The expected numbers show how texts are read: the leading number part only. "abc" and "x1"
    // give 0, " 7" skips the blank and gives 7, and "4.5.6" stops at the second point, giving 4.5.
    void okAddsTheVector_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("coordinates");
        QTest::newRow("numbers") << QStringList{"v", "1", "-2.5", "3e2", "0.125"} << "v"
                                 << QList<double>{1, -2.5, 300, 0.125};
        QTest::newRow("Chinese name, texts that are no numbers are 0")
            << QStringList{"速度", "abc", " 7", "x1", "4.5.6"} << "速度"
            << QList<double>{0, 7, 0, 4.5};
        // A single blank counts as filled, so no message comes; the name is kept as one space and
        // each coordinate reads as 0.
        QTest::newRow("a blank is not empty")
            << QStringList{" ", " ", " ", " ", " "} << " " << QList<double>{0, 0, 0, 0};
        // 1e308 still fits a double, while -1e400 overflows and reads as -HUGE_VAL.
        QTest::newRow("huge and beyond") << QStringList{"h", "1e308", "-1e400", "0", "0"} << "h"
                                         << QList<double>{1e308, -HUGE_VAL, 0, 0};
    }
    void okAddsTheVector() {
        QFETCH(QStringList, texts);
        QFETCH(QString, name);
        QFETCH(QList<double>, coordinates);
        CFactorDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        Fill(dlg, texts);
        dlg.OnOK();

        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // OnlyVector also proves that nothing besides the new vector was listed; the z coordinates
        // are not checked.
        const COrvImageVector* vector = OnlyVector();
        QVERIFY(vector);
        QCOMPARE(QString::fromStdString(vector->Name()), name);
        QCOMPARE(vector->Start().x, coordinates[0]);
        QCOMPARE(vector->Start().y, coordinates[1]);
        QCOMPARE(vector->End().x, coordinates[2]);
        QCOMPARE(vector->End().y, coordinates[3]);
        QVERIFY(fixture.RedrawRequested());
    }

    void modifyPrefillsWithG() {
        // The expected texts follow "%g" with six significant digits: 0.1 stays "0.1", 1e-7
        // becomes "1e-07" with a two-digit exponent, 1234567 rounds to "1.23457e+06", and -2
        // becomes "-2".
        COrvImageVector* edited = ListVector("力", {0.1, 1e-7, 0}, {1234567, -2, 0});
        CFactorDlg dlg(fixture.doc);
        // editedObject has to be set before OnInitDialog, since the initialisation is what
        // pre-fills the fields from it.
        dlg.editedObject = edited;
        dlg.OnInitDialog();
        QCOMPARE(Shown(dlg), (QStringList{"力", "0.1", "1e-07", "1.23457e+06", "-2"}));
    }

    void modifyUnchangedReplacesWithAnEqualVector() {
        // An unrelated vector listed first shows that OK replaces only the edited one.
        ListVector("w", {0, 0, 0}, {1, 1, 0});
        COrvImageVector* edited = ListVector("v", {0.5, -1, 0}, {2, 3, 0});
        CFactorDlg dlg(fixture.doc);
        dlg.editedObject = edited;
        dlg.OnInitDialog();
        dlg.OnOK();

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The edited object is no longer listed: OK replaces it with a new object instead of
        // changing it in place.
        QVERIFY(!theEnvironment.IsListed(edited));
        QCOMPARE(theEnvironment.Objects().size(), std::size_t(2));
        // The test expects the replacement at the front of the list, ahead of the vector listed
        // before it.
        const auto* replacement =
            dynamic_cast<const COrvImageVector*>(theEnvironment.Objects().front().get());
        QVERIFY(replacement);
        QCOMPARE(replacement->Name(), std::string("v"));
        QCOMPARE(replacement->Start().x, 0.5);
        QCOMPARE(replacement->End().y, 3.0);
        QVERIFY(fixture.RedrawRequested());
    }


    void overlongTextsAreCutToWholeCharacters() {
        CFactorDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        // 300 characters each: the name keeps 254 bytes (84 Chinese characters), a coordinate
        // its first 30 digits.
        Fill(dlg, {QString("向").repeated(300), "1" + QString("0").repeated(299), "0", "0", "0"});
        dlg.OnOK();
        QVERIFY(fixture.messages.isEmpty());
        QVERIFY(OnlyVector());
        // Each of these characters is three bytes in UTF-8; 254 bytes hold 84 whole ones (252
        // bytes), and the two bytes left cannot hold an 85th.
        QCOMPARE(QString::fromStdString(OnlyVector()->Name()), QString("向").repeated(84));
        // The first 30 digits are a one followed by 29 zeros, which reads as 1e29.
        QCOMPARE(OnlyVector()->Start().x, 1e29);
    }


    void okThroughTheModalRun() {
        CFactorDlg dlg(fixture.doc);
        // The texts are filled inside the running dialog, after exec has initialised it, so they
        // are not cleared. The test expects exactly one modal dialog.
        const int dialogs = WithModalDialogs([&] { dlg.exec(); },
                                             [&](QDialog*) {
                                                 Fill(dlg, {"v", "0", "0", "1", "1"});
                                                 // Clicking the button with this caption goes through
                                                 // the same OK path the direct OnOK calls use, as the
                                                 // Accepted result below checks.
                                                 ButtonWithText(&dlg, "确定")->click();
                                             });
        QCOMPARE(dialogs, 1);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(OnlyVector());
    }

private:
    // A single fixture serves all test functions of this object; init resets it before each.
    CDialogFixture fixture;
};

QTEST_MAIN(FactorDlgTest)

#include "dialog_factor_test.moc"
