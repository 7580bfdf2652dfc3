// The function dialog: its defaults, what OK adds or replaces, the messages that keep it
// open, the colour button and the limits of the formula field.
#include <QApplication>
#include <QColorDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "dialog_fixture.h"
#include "plot/FunctionCurve.h"
#include "shell/AddFuncDlg.h"
#include "shell/CurveColor.h"
#include "shell/Utf8Limit.h"

namespace {

// The empty-field message is compared whole. The parse message is only a prefix, after which the
// parser's error text follows.
const QString kEmptyFormula = QStringLiteral("请输入一个函数表达式！");
const QString kFormulaError = QStringLiteral("解析式出错！C++异常 => ");

// Lists a function curve in the global environment and casts the returned pointer back to the
// function type, so tests can pass it as the edited object and inspect it afterwards.
COrvImageFunction* ListFunction(const char* formula, COLORREF color) {
    return static_cast<COrvImageFunction*>(
        theEnvironment.AddObject(std::make_unique<COrvImageFunction>(color, formula)));
}

// Gives nullptr when the environment lists zero or several objects, or when the one object is not
// a function curve.
const COrvImageFunction* OnlyFunction() {
    if (theEnvironment.Objects().size() != 1) {
        return nullptr;
    }
    return dynamic_cast<const COrvImageFunction*>(theEnvironment.Objects().front().get());
}



}  // namespace

class AddFuncDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function and every data row, so the empty-list and no-message checks
    // below see only what that row did.
    void init() { fixture.Reset(); }

    // OnInitDialog is called directly without showing the dialog. The colour field's "FF" is the
    // COLORREF value 0x0000FF, which RGB(255, 0, 0) gives.
    void newCurveStartsEmptyAndRed() {
        CAddFuncDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("平面曲线 => 绘制一元单值函数图像"));
        QCOMPARE(dlg.FormulaField()->text(), QString());
        QCOMPARE(dlg.ColorControls()->Field()->text(), QStringLiteral("FF"));
        QVERIFY(dlg.ColorControls()->Field()->isReadOnly());
        QCOMPARE(dlg.focusWidget(), dlg.FormulaField());
    }

    // Walks the focus chain from the formula field, skipping widgets without tab focus; the
    // read-only colour field is expected last, after Cancel.
    void tabOrderIsFormulaOkColourCancel() {
        CAddFuncDlg dlg(fixture.doc);
        QList<QWidget*> expected{dlg.FormulaField(), ButtonWithText(&dlg, "确定"),
                                 ButtonWithText(&dlg, "选择颜色..."), ButtonWithText(&dlg, "取消"),
                                 dlg.ColorControls()->Field()};
        QWidget* widget = dlg.FormulaField();
        for (int i = 1; i < expected.size(); ++i) {
            do {
                widget = widget->nextInFocusChain();
            } while (!(widget->focusPolicy() & Qt::TabFocus));
            QCOMPARE(widget, expected[i]);
        }
    }

    // The colour text is read as a hexadecimal COLORREF. "ff0000" is 0xFF0000, which is blue
    // because RGB keeps red in the low byte. Empty text gives 0 (black), and a 0x prefix is
    // accepted.
    void okAddsTheCurve_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("colorText");
        QTest::addColumn<uint>("color");
        QTest::newRow("default red") << "sin(x)"
                                     << "FF" << 0x0000FFu;
        QTest::newRow("blue reads left to right") << "x^2"
                                                  << "ff0000" << 0xFF0000u;
        QTest::newRow("green") << "cos(x)"
                               << "ff00" << 0x00FF00u;
        QTest::newRow("no digit is black") << "x"
                                           << "" << 0u;
        QTest::newRow("0x prefix") << "2*x+1"
                                   << "0x1a2b3c" << 0x1A2B3Cu;
    }
    // OnOK is called directly: it must accept, show no message, list exactly one curve with the
    // typed formula and colour, and request a redraw.
    void okAddsTheCurve() {
        QFETCH(QString, formula);
        QFETCH(QString, colorText);
        QFETCH(uint, color);
        CAddFuncDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.FormulaField()->setText(formula);
        dlg.ColorControls()->Field()->setText(colorText);
        dlg.OnOK();

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(fixture.messages.isEmpty());
        const COrvImageFunction* function = OnlyFunction();
        QVERIFY(function);
        QCOMPARE(QString::fromStdString(function->Formula()), formula);
        QCOMPARE(function->Color(), COLORREF(color));
        QVERIFY(fixture.RedrawRequested());
    }

    // Every row but the empty one shares the parse prefix; "unbalanced" also fixes the parser's
    // text after it.
    void refusedFormulaKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << kEmptyFormula;
        QTest::newRow("unbalanced") << "sin(x" << kFormulaError + "括号不匹配！";
        QTest::newRow("incomplete") << "x+" << kFormulaError;
        QTest::newRow("implicit product") << "2x" << kFormulaError;
        QTest::newRow("Chinese") << "正弦(x)" << kFormulaError;
        QTest::newRow("only blanks") << "   " << kFormulaError;
    }
    void refusedFormulaKeepsTheDialogOpen() {
        QFETCH(QString, formula);
        QFETCH(QString, message);
        CAddFuncDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.FormulaField()->setText(formula);
        dlg.OnOK();

        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY2(fixture.messages[0].startsWith(message), qPrintable(fixture.messages[0]));
        // For rows that give only the prefix, some error text must follow it.
        if (message == kFormulaError) {
            QVERIFY(fixture.messages[0].size() > message.size());
        }
        QVERIFY(dlg.result() != QDialog::Accepted);
        QVERIFY(theEnvironment.Objects().empty());
        QVERIFY(!fixture.RedrawRequested());
    }

    void modifyPrefillsAndReplaces_data() {
        QTest::addColumn<QString>("newFormula");
        QTest::newRow("unchanged formula") << "cos(x)";
        QTest::newRow("new formula") << "x^3-x";
    }
    // The edited curve is the second one listed. Its colour field is prefilled "FF00", the hex of
    // RGB(0, 255, 0). After OK the edited object is gone, the count stays two, and the
    // replacement, with the same colour, is at the front ahead of tan(x).
    void modifyPrefillsAndReplaces() {
        QFETCH(QString, newFormula);
        ListFunction("tan(x)", RGB(0, 0, 255));
        COrvImageFunction* edited = ListFunction("cos(x)", RGB(0, 255, 0));
        CAddFuncDlg dlg(fixture.doc);
        dlg.editedObject = edited;
        dlg.OnInitDialog();
        QCOMPARE(dlg.ColorControls()->Field()->text(), QStringLiteral("FF00"));
        QCOMPARE(dlg.FormulaField()->text(), QStringLiteral("cos(x)"));

        dlg.FormulaField()->setText(newFormula);
        dlg.OnOK();

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!theEnvironment.IsListed(edited));
        QCOMPARE(theEnvironment.Objects().size(), std::size_t(2));
        const auto* replacement =
            dynamic_cast<const COrvImageFunction*>(theEnvironment.Objects().front().get());
        QVERIFY(replacement);
        QCOMPARE(QString::fromStdString(replacement->Formula()), newFormula);
        QCOMPARE(replacement->Color(), RGB(0, 255, 0));
        QVERIFY(fixture.RedrawRequested());
    }


    // Editing x^2 into x, which is already listed, ends with a single curve x rather than two
    // copies.
    void modifyIntoAnotherListedCurveLeavesOneOfThem() {
        ListFunction("x", RGB(255, 0, 0));
        COrvImageFunction* edited = ListFunction("x^2", RGB(255, 0, 0));
        CAddFuncDlg dlg(fixture.doc);
        dlg.editedObject = edited;
        dlg.OnInitDialog();
        dlg.FormulaField()->setText("x");
        dlg.OnOK();

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!theEnvironment.IsListed(edited));
        QVERIFY(OnlyFunction());
        QCOMPARE(OnlyFunction()->Formula(), std::string("x"));
    }



    // Modifying a curve, the colour chooser opens on the curve's colour, not on black.
    void colorChooserOpensAtTheCurveColor() {
        // The real colour dialog runs its own modal loop inside the button's click handler.
        // chooserPoll fires inside that nested loop, records the colour the dialog opened on and
        // rejects it; Cancel then closes the function dialog.
        COrvImageFunction* edited = ListFunction("x", RGB(0, 128, 255));
        CAddFuncDlg dlg(fixture.doc);
        dlg.editedObject = edited;
        QColor opened;
        // The chooser runs inside the dialog's handler: a timer of its own answers it.
        QTimer chooserPoll;
        chooserPoll.setInterval(0);
        QObject::connect(&chooserPoll, &QTimer::timeout, [&] {
            if (auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                opened = chooser->currentColor();
                chooser->reject();
            }
        });
        // dlg is the only modal dialog that is not a message box, so the handler is called once
        // with it.
        WithModalDialogs([&] { dlg.exec(); },
                         [&](QDialog* shown) {
                             QCOMPARE(shown, &dlg);
                             chooserPoll.start();
                             dlg.ColorControls()->Button()->click();
                             chooserPoll.stop();
                             ButtonWithText(&dlg, "取消")->click();
                         });
        QCOMPARE(opened, QColor(0, 128, 255));
        QCOMPARE(edited->Color(), RGB(0, 128, 255));
    }

    void cancelAfterChoosingChangesNothing() {
        COrvImageFunction* edited = ListFunction("x", RGB(0, 255, 0));
        CAddFuncDlg dlg(fixture.doc);
        dlg.editedObject = edited;
        // A chooser that returns blue replaces the colour dialog, so no nested loop runs. Cancel
        // must still leave the curve green with its formula x and no redraw.
        dlg.ColorControls()->SetChooser(
            [](QWidget*) { return std::optional<QColor>(Qt::blue); });
        const int result = WithModalDialogs([&] { return dlg.exec(); },
                                            [&](QDialog* shown) {
                                                QCOMPARE(shown, &dlg);
                                                dlg.ColorControls()->OnChooseColor();
                                                dlg.FormulaField()->setText("x^2");
                                                ButtonWithText(&dlg, "取消")->click();
                                            });
        // WithModalDialogs returns how many dialogs it handled: here only dlg.
        QCOMPARE(result, 1);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(theEnvironment.IsListed(edited));
        QCOMPARE(edited->Color(), RGB(0, 255, 0));
        QCOMPARE(edited->Formula(), std::string("x"));
        QVERIFY(!fixture.RedrawRequested());
    }


    // The limit is 255 UTF-8 bytes. "x+" times 150 is cut to 127 pairs plus "x", which parses. 1 +
    // 2*127 is exactly 255 and stays whole. 300 "中" are 900 bytes and are cut to 85 characters
    // (255 bytes). "x+" plus 100 "中" keeps 84 characters (254 bytes), since the 85th would end at
    // byte 257. Both Chinese rows then fail to parse.
    void overlongFormulaIsCutBeforeParsing_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        const QString sum = QString("x+").repeated(150);  // 300 bytes; 255 end with x
        QTest::newRow("300-byte sum") << sum << sum.left(255) << QString();
        const QString exact = "x" + QString("+x").repeated(127);  // exactly 255 bytes
        QTest::newRow("exactly the limit") << exact << exact << QString();
        QTest::newRow("300 Chinese characters")
            << QString("中").repeated(300) << QString() << kFormulaError;
        QTest::newRow("Chinese across the cut")
            << "x+" + QString("中").repeated(100) << QString() << kFormulaError;
    }
    void overlongFormulaIsCutBeforeParsing() {
        QFETCH(QString, formula);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        CAddFuncDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        // Text set by the program itself bypasses the field's limit.
        dlg.FormulaField()->setText(formula);
        dlg.OnOK();

        // An empty expected message means the cut formula must be stored as it is.
        if (message.isEmpty()) {
            QVERIFY(fixture.messages.isEmpty());
            QVERIFY(OnlyFunction());
            QCOMPARE(QString::fromStdString(OnlyFunction()->Formula()), stored);
        } else {
            QCOMPARE(fixture.messages.size(), 1);
            QVERIFY(fixture.messages[0].startsWith(message));
            // A cut never leaves half a character behind.
            QVERIFY(!fixture.messages[0].contains(QChar::ReplacementCharacter));
            QVERIFY(theEnvironment.Objects().empty());
        }
    }

private:
    // A single fixture serves every test function of this object; init resets it before each one.
    CDialogFixture fixture;
};

// The byte limit of edit fields, on a field of 10 bytes.
class Utf8LimitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The field holds 10 bytes. "abc"+"defg" is 7 bytes and fits. "abcdef" keeps only "ghij" of
    // its insertion. Each "中" is 3 bytes, so after "abc" two fit (9 bytes), and inserted mid-text
    // one fits with "def" kept. The 4-byte emoji would reach 11, so it is dropped and the "x"
    // after it with it: only a leading part of the insertion is kept.
    void insertionIsCutBetweenCharacters_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        QTest::newRow("fits") << "abc" << 3 << "defg"
                              << "abcdefg";
        QTest::newRow("ASCII cut") << "abcdef" << 6 << "ghijkl"
                                   << "abcdefghij";
        QTest::newRow("CJK never halved") << "abc" << 3 << "中文字"
                                          << "abc中文";
        QTest::newRow("middle keeps the tail") << "abcdef" << 3 << "中文字"
                                               << "abc中def";
        QTest::newRow("emoji pair kept whole") << "abcdefg" << 7 << "😀x"
                                               << "abcdefg";
        QTest::newRow("full field refuses") << "0123456789" << 10 << "x"
                                            << "0123456789";
    }
    void insertionIsCutBetweenCharacters() {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        QLineEdit field;
        LimitFieldBytes(&field, 10);
        field.setText(before);
        field.setCursorPosition(cursor);
        field.insert(inserted);
        QCOMPARE(field.text(), after);
        QVERIFY(field.text().toUtf8().size() <= 10);
    }
};

// Both test objects run in one program under a single QApplication. Their results are ORed so that
// either failure makes the status non-zero, and dialogTest with its fixture is destroyed before
// the limit tests run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        AddFuncDlgTest dialogTest;
        status |= QTest::qExec(&dialogTest, argc, argv);
    }
    Utf8LimitTest limitTest;
    status |= QTest::qExec(&limitTest, argc, argv);
    return status;
}

#include "dialog_addfunc_test.moc"
