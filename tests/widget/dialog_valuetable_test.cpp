// The table of values: its defaults from the view and the listed functions, the rows at the
// program's decimals, copying as tab-separated text, saving as CSV, and the refusals.
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "dialog_fixture.h"
#include "plot/FunctionInput.h"
#include "shell/ValueTableDlg.h"

class ValueTableDlgTest : public QObject {
    Q_OBJECT

    QString Cell(const CValueTableDlg& dlg, int row, int column) {
        // Reads a cell as the model's display text, so each expectation is the formatted string
        // the table shows, not the number behind it.
        return dlg.Table()->model()->index(row, column).data().toString();
    }

private Q_SLOTS:
    // Resetting the fixture before every test keeps functions, view globals and collected messages
    // of one test from reaching the next.
    void init() { fixture.Reset(); }

    void theDefaultsAreTheNewestFunctionAndTheViewInTenStepsTabulated() {
        // The function added last is the one the formula field starts with, while the box still
        // lists both.
        fixture.doc.AddObject(BuildFunction("x^2", "ff"));
        fixture.doc.AddObject(BuildFunction("sin(x)", "ff"));
        // The step defaults to a tenth of the range: (3 - (-2)) / 10 = 0.5, which gives 5 / 0.5 +
        // 1 = 11 rows from -2 to 3.
        g_xFrom = -2;
        g_xTo = 3;
        CValueTableDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        QCOMPARE(dlg.windowTitle(), QString("数值表"));
        QCOMPARE(dlg.FunctionBox()->count(), 2);
        QCOMPARE(dlg.FormulaField()->text(), QString("sin(x)"));
        QCOMPARE(dlg.FromField()->text(), QString("-2"));
        QCOMPARE(dlg.ToField()->text(), QString("3"));
        QCOMPARE(dlg.StepField()->text(), QString("0.5"));
        QCOMPARE(dlg.Table()->model()->rowCount(), 11);
        // Row 10 is x = 3, and sin(3) = 0.14112... shows as 0.1411.
        QCOMPARE(Cell(dlg, 10, 1), QString("0.1411"));

        // Without a function there is nothing to tabulate, and nothing to complain about.
        fixture.doc.ClearObjects();
        // OnInitDialog can be called again on the same dialog and rebuilds from the document,
        // which is now empty.
        dlg.OnInitDialog();
        QCOMPARE(dlg.Table()->model()->rowCount(), 0);
        QVERIFY(fixture.messages.isEmpty());
    }

    void computeFillsTheTableAtTheProgramsDecimals() {
        // Two decimals here apply to both columns, so x = -1 shows as -1.00.
        g_decimals = 2;
        CValueTableDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.FormulaField()->setText("1/x");
        dlg.FromField()->setText("-1");
        dlg.ToField()->setText("1");
        dlg.StepField()->setText("0.5");
        // OnOK tabulates the fields: the range -1..1 at step 0.5 gives the five rows -1, -0.5, 0,
        // 0.5 and 1.
        dlg.OnOK();
        QVERIFY(fixture.messages.isEmpty());
        QVERIFY(dlg.isVisible() || dlg.result() != QDialog::Accepted);  // it stays open
        QCOMPARE(dlg.Table()->model()->rowCount(), 5);
        QCOMPARE(dlg.Table()->model()->headerData(1, Qt::Horizontal).toString(), QString("1/x"));
        QCOMPARE(Cell(dlg, 0, 0), QString("-1.00"));
        // Row 1 is x = -0.5, so 1/x = -2; row 2 is x = 0, and the division shows as inf rather
        // than being refused.
        QCOMPARE(Cell(dlg, 1, 1), QString("-2.00"));
        QCOMPARE(Cell(dlg, 2, 1), QString("inf"));
        QCOMPARE(Cell(dlg, 4, 0), QString("1.00"));
    }

    void copyPutsTabSeparatedTextOnTheClipboard() {
        CValueTableDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.FormulaField()->setText("2*x");
        dlg.FromField()->setText("0");
        dlg.ToField()->setText("1");
        dlg.StepField()->setText("0.5");
        QGuiApplication::clipboard()->clear();
        // Nothing was computed before, so the copied text comes from the fields: a header line,
        // then 0, 0.5 and 1 at four decimals, each line ending in a newline.
        dlg.OnCopy();  // computes first
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("x\t2*x\n0.0000\t0.0000\n0.5000\t1.0000\n1.0000\t2.0000\n"));
    }

    void saveWritesCsvWherever() {
        QTemporaryDir dir;
        const QString path = dir.filePath("表.csv");
        CValueTableDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.FormulaField()->setText("sqrt(x)");
        dlg.FromField()->setText("-1");
        dlg.ToField()->setText("1");
        dlg.StepField()->setText("1");
        QWidget* owner = nullptr;
        // The chooser takes the place of the file dialog: it records the widget it was given and
        // answers with the prepared path, whose name is not ASCII.
        dlg.SetPathChooser([&](QWidget* o) {
            owner = o;
            return path;
        });
        dlg.OnSave();
        // The dialog passes itself as the chooser's parent.
        QCOMPARE(owner, static_cast<QWidget*>(&dlg));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // sqrt(-1) is written as nan, and its row stays in the file.
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QString("x,sqrt(x)\n-1.0000,nan\n0.0000,0.0000\n1.0000,1.0000\n"));

        // Cancelled, nothing is written; a folder that does not exist is reported.
        dlg.SetPathChooser([](QWidget*) { return QString(); });
        dlg.OnSave();
        QVERIFY(fixture.messages.isEmpty());
        // SaveCsv returns false for a path whose folder does not exist and shows exactly one
        // message.
        QVERIFY(!dlg.SaveCsv(dir.filePath("no/such/folder.csv")));
        QCOMPARE(fixture.messages.size(), 1);
    }

    void refusalsShowTheirMessageAndLeaveTheTable() {
        CValueTableDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.FormulaField()->setText("x");
        dlg.OnOK();
        // At the defaults, "x" fills the usual 11 rows, the count that the later refusals must
        // leave alone.
        QCOMPARE(dlg.Table()->model()->rowCount(), 11);
        // A step this small over the range would give more rows than the limit named in the
        // message, so OnOK refuses before it touches the table.
        dlg.StepField()->setText("0.00001");
        dlg.OnOK();
        QCOMPARE(fixture.messages,
                 QStringList{"行数太多：数值表最多 100000 行，请加大步长或缩小范围。"});
        QCOMPARE(dlg.Table()->model()->rowCount(), 11);
        fixture.messages.clear();
        // A known clipboard text shows that the refused copy leaves the clipboard alone.
        QGuiApplication::clipboard()->setText("kept");
        dlg.FormulaField()->setText("");
        dlg.OnCopy();
        QCOMPARE(fixture.messages, QStringList{"请输入一个函数表达式！"});
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
    }

    void theMostRowsAreShownAtOnce() {
        CValueTableDlg dlg(fixture.doc);
        dlg.show();  // shown, the dialog fills its fields anew
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // The fields are set after the show, since showing the dialog refills them.
        dlg.FormulaField()->setText("x");
        dlg.FromField()->setText("1");
        dlg.ToField()->setText("100000");
        dlg.StepField()->setText("1");
        // From 1 to 100000 at step 1 is exactly 100000 rows, which is the limit itself, and it is
        // accepted.
        dlg.OnOK();
        QCOMPARE(dlg.Table()->model()->rowCount(), 100000);
        // The last row, index 99999, is x = 100000 at four decimals.
        QCOMPARE(Cell(dlg, 99999, 1), QString("100000.0000"));
    }

private:
    CDialogFixture fixture;
};

QTEST_MAIN(ValueTableDlgTest)

#include "dialog_valuetable_test.moc"
