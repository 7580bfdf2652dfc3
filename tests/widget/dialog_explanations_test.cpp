// The expression list and the modify dispatch: the rows it shows, delete of the marked row,
// modify of the selected rows one dialog after the other, refresh.
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "curves/ImportData.h"
#include "curves/Vector.h"
#include "dialog_fixture.h"
#include "plot/FunctionCurve.h"
#include "shell/AddFuncDlg.h"
#include "shell/Explanations.h"
#include "shell/ModifyPlotObject.h"

namespace {

// Lists a function directly in the environment; the default colour RGB(255, 0, 0) shows as "ff" in
// the colour column.
COrvImageObject* ListFunction(const char* formula, COLORREF color = RGB(255, 0, 0)) {
    return theEnvironment.AddObject(std::make_unique<COrvImageFunction>(color, formula));
}

// Lists a vector from start to end; its row shows only the first two coordinates of each point.
COrvImageObject* ListVector(const char* name, WorldPoint start, WorldPoint end) {
    return theEnvironment.AddObject(std::make_unique<COrvImageVector>(name, start, end));
}

// The type, colour and expression texts of a top-level row; the row must exist.
QStringList RowTexts(const QTreeWidget* list, int row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    return {item->text(0), item->text(1), item->text(2)};
}

// Formulas of the listed functions in list order, newest first, skipping objects of every other
// kind.
QStringList ListedFormulas() {
    QStringList formulas;
    for (const auto& object : theEnvironment.Objects()) {
        if (const auto* f = dynamic_cast<const COrvImageFunction*>(object.get())) {
            formulas << QString::fromStdString(f->Formula());
        }
    }
    return formulas;
}

// Clears the selection first, so only the given rows end up selected, whatever order they are
// given in.
void Select(QTreeWidget* list, std::initializer_list<int> rows) {
    list->clearSelection();
    for (int row : rows) {
        list->topLevelItem(row)->setSelected(true);
    }
}


}  // namespace

class ExplanationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture.Reset(); }

    void listIsSetUpAsThreeColumns() {
        CExplanations dlg(fixture.doc);
        dlg.OnInitDialog();
        QTreeWidget* list = dlg.List();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("表达式管理"));
        const QTreeWidgetItem* header = list->headerItem();
        QCOMPARE((QStringList{header->text(0), header->text(1), header->text(2)}),
                 (QStringList{"类型", "颜色", "表达式"}));
        // Starting widths with an empty list; a long expression widens column 2 beyond 300, as
        // columnsFitTheirTexts shows.
        QCOMPARE(list->columnWidth(0), 120);
        QCOMPARE(list->columnWidth(1), 75);
        QCOMPARE(list->columnWidth(2), 300);
        // Extended selection lets several rows be chosen at once for OnModify.
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(list->topLevelItemCount(), 0);
    }

    void rowsShowEveryObjectNewestFirst() {
        COrvImageObject* sine = ListFunction("sin(x)");
        COrvImageObject* vector = ListVector("v", {0, 0, 0}, {1, 2, 0});
        COrvImageObject* blue = ListFunction("x^2", RGB(0, 0, 255));
        CExplanations dlg(fixture.doc);
        dlg.OnInitDialog();
        QTreeWidget* list = dlg.List();

        QCOMPARE(list->topLevelItemCount(), 3);
        // Rows run newest first and each keeps its object; colour text is the COLORREF in hex, so
        // RGB(0, 0, 255) shows as "ff0000" and RGB(255, 0, 0) as "ff".
        QCOMPARE(RowTexts(list, 0), (QStringList{"一元单值函数", "ff0000", "y = x^2"}));
        // A vector has no colour text, and its three-coordinate points show as two.
        QCOMPARE(RowTexts(list, 1), (QStringList{"向量", "", "(0, 0) -> (1, 2)"}));
        QCOMPARE(RowTexts(list, 2), (QStringList{"一元单值函数", "ff", "y = sin(x)"}));
        QCOMPARE(dlg.RowObject(list->topLevelItem(0)), blue);
        QCOMPARE(dlg.RowObject(list->topLevelItem(1)), vector);
        QCOMPARE(dlg.RowObject(list->topLevelItem(2)), sine);
    }

    // A long expression is shown whole: its column is as wide as its text.
    void columnsFitTheirTexts() {
        const std::string formula = "sin(x)+cos(2*x)+sqrt(abs(x))*x^2+x^3/7-x^4/9+1/(1+x^2)+ln(1+x^2)";
        ListFunction(formula.c_str());
        CExplanations dlg(fixture.doc);
        dlg.OnInitDialog();
        QTreeWidget* list = dlg.List();
        const QString text = QString::fromStdString("y = " + formula);
        QCOMPARE(list->topLevelItem(0)->text(2), text);
        // The text's horizontalAdvance is only a lower bound, since the column may add margins.
        QVERIFY(list->columnWidth(2) >= list->fontMetrics().horizontalAdvance(text));
        QVERIFY(list->columnWidth(0) >=
                list->fontMetrics().horizontalAdvance(list->topLevelItem(0)->text(0)));
    }

    void refreshRefillsAndStaysOpen() {
        CExplanations dlg(fixture.doc);
        dlg.OnInitDialog();
        // The dialog must be shown and exposed for mouse and key clicks to reach it.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Added after the list was filled, so its row appears only after the refresh.
        ListFunction("x");
        QTest::mouseClick(ButtonWithText(&dlg, "刷新"), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.List()->topLevelItemCount(), 1);

        theEnvironment.ClearObjects();
        // Return refills the list as the refresh button does, and the dialog stays open.
        QTest::keyClick(&dlg, Qt::Key_Return);
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.List()->topLevelItemCount(), 0);

        QTest::mouseClick(ButtonWithText(&dlg, "退出"), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        // The exit button closes the dialog with Rejected.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    void deleteRemovesOnlyTheMarkedRow() {
        ListFunction("x");
        ListFunction("x^2");
        ListFunction("x^3");
        CExplanations dlg(fixture.doc);
        dlg.OnInitDialog();
        QTreeWidget* list = dlg.List();
        // Rows 0 and 2 are selected but row 1 (x^2) is made current; only the current row is
        // deleted, so x^3 and x stay.
        Select(list, {0, 2});
        list->setCurrentItem(list->topLevelItem(1), 0, QItemSelectionModel::Select);
        dlg.OnDelete();

        QCOMPARE(ListedFormulas(), (QStringList{"x^3", "x"}));
        QCOMPARE(list->topLevelItemCount(), 2);
        // The list is refilled, so x moves from row 2 to row 1.
        QCOMPARE(RowTexts(list, 1)[2], QStringLiteral("y = x"));
        QVERIFY(fixture.RedrawRequested());
    }

    void deleteThroughTheContextMenu() {
        ListFunction("x");
        ListFunction("x^2");
        CExplanations dlg(fixture.doc);
        dlg.OnInitDialog();
        QMenu* menu = dlg.ContextMenu();
        QCOMPARE(menu->title(), QStringLiteral("操作"));
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QStringLiteral("删除"));
        QCOMPARE(actions[1]->text(), QStringLiteral("修改"));

        // The current row is 0, the newest function x^2, so only x remains.
        dlg.List()->setCurrentItem(dlg.List()->topLevelItem(0));
        actions[0]->trigger();
        QCOMPARE(ListedFormulas(), QStringList{"x"});
    }

    void deleteWithoutAValidMarkDoesNothing() {
        COrvImageObject* gone = ListFunction("x");
        ListFunction("x^2");
        CExplanations dlg(fixture.doc);
        dlg.OnInitDialog();
        QTreeWidget* list = dlg.List();

        // With no current row, delete removes nothing.
        dlg.OnDelete();  // no mark yet
        QCOMPARE(theEnvironment.Objects().size(), std::size_t(2));

        // The marked row's object was removed elsewhere since the last refill.
        list->setCurrentItem(list->topLevelItem(1));
        // Row 1 holds x, which is removed directly, while the list still shows it.
        theEnvironment.RemoveObject(gone);
        // Settle lets pending events run, and the redraw count is reset after it, so only a redraw
        // caused by OnDelete would be counted.
        Settle();
        fixture.redraws = 0;
        dlg.OnDelete();
        // x^2 is untouched and no redraw follows, so a stale mark is ignored.
        QCOMPARE(ListedFormulas(), QStringList{"x^2"});
        QVERIFY(!fixture.RedrawRequested());
    }

    void modifyVisitsSelectedRowsTopToBottom() {
        ListFunction("x");
        ListFunction("x^2");
        ListFunction("x^3");
        ListFunction("x^4");
        CExplanations dlg(fixture.doc);
        dlg.OnInitDialog();
        // The rows are selected out of order, but dialogs open by row from the top: row 0 is x^4,
        // row 2 is x^2 and row 3 is x.
        Select(dlg.List(), {3, 0, 2});

        QStringList shown;
        const int dialogs = WithModalDialogs([&] { dlg.OnModify(); },
                                             [&](QDialog* modal) {
                                                 auto* edit = qobject_cast<CAddFuncDlg*>(modal);
                                                 QVERIFY(edit);
                                                 QVERIFY(edit->editedObject);
                                                 shown << edit->FormulaField()->text();
                                                 // Only the second dialog, for x^2, is accepted with
                                                 // a new formula; the other two are rejected.
                                                 if (shown.size() == 2) {
                                                     edit->FormulaField()->setText("cos(x)");
                                                     ButtonWithText(edit, "确定")->click();
                                                 } else {
                                                     edit->reject();
                                                 }
                                             });
        QCOMPARE(dialogs, 3);
        QCOMPARE(shown, (QStringList{"x^4", "x^2", "x"}));
        // The edited x^2 is replaced by a new cos(x) function placed at the front, and the list is
        // refilled to match.
        QCOMPARE(ListedFormulas(), (QStringList{"cos(x)", "x^4", "x^3", "x"}));
        QCOMPARE(dlg.List()->topLevelItemCount(), 4);
        QCOMPARE(RowTexts(dlg.List(), 0)[2], QStringLiteral("y = cos(x)"));
        QVERIFY(fixture.RedrawRequested());
    }

    void modifyCancelledEverywhereChangesNothing() {
        COrvImageObject* a = ListFunction("x");
        COrvImageObject* b = ListFunction("x^2");
        COrvImageObject* c = ListVector("v", {0, 0, 0}, {1, 1, 0});
        CExplanations dlg(fixture.doc);
        dlg.OnInitDialog();
        Select(dlg.List(), {0, 1, 2});
        // Each of them opens its dialog, the vector too.
        const int dialogs =
            WithModalDialogs([&] { dlg.OnModify(); }, [](QDialog* modal) { modal->reject(); });
        // One dialog opens per selected row, the vector's included, and rejecting all of them
        // keeps each object listed.
        QCOMPARE(dialogs, 3);
        QVERIFY(theEnvironment.IsListed(a));
        QVERIFY(theEnvironment.IsListed(b));
        QVERIFY(theEnvironment.IsListed(c));
        QCOMPARE(dlg.List()->topLevelItemCount(), 3);
    }

    void modifyWithNoSelectionOnlyRefills() {
        ListFunction("x");
        CExplanations dlg(fixture.doc);
        dlg.OnInitDialog();
        // Added after the fill; with no selection OnModify opens no dialog and only refills, so
        // both rows appear.
        ListFunction("x^2");
        const int dialogs =
            WithModalDialogs([&] { dlg.OnModify(); }, [](QDialog* modal) { modal->reject(); });
        QCOMPARE(dialogs, 0);
        QCOMPARE(dlg.List()->topLevelItemCount(), 2);
    }

    void doubleClickModifies() {
        ListFunction("x");
        ListFunction("tan(x)");
        CExplanations dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTreeWidget* list = dlg.List();
        // Row 1 holds the older function x, and the centre of its rectangle is the point clicked.
        const QPoint row = list->visualItemRect(list->topLevelItem(1)).center();

        QString shown;
        const int dialogs = WithModalDialogs(
            [&] {
                // A single click first selects the row, then the double click opens the edit
                // dialog for it.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
            },
            [&](QDialog* modal) {
                shown = qobject_cast<CAddFuncDlg*>(modal)->FormulaField()->text();
                modal->reject();
            });
        QCOMPARE(dialogs, 1);
        QCOMPARE(shown, QStringLiteral("x"));
    }

private:
    CDialogFixture fixture;
};

class ModifyPlotObjectTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture.Reset(); }

    void functionOpensItsDialogPrefilled() {
        COrvImageObject* function = ListFunction("sin(x)", RGB(0, 255, 0));
        QStringList texts;
        const int dialogs = WithModalDialogs([&] { ModifyPlotObject(fixture.doc, function); },
                                             [&](QDialog* modal) {
                                                 auto* edit = qobject_cast<CAddFuncDlg*>(modal);
                                                 QVERIFY(edit);
                                                 // The dialog gets the very object to edit, and its
                                                 // formula field starts with that object's formula.
                                                 QCOMPARE(edit->editedObject, function);
                                                 texts << edit->FormulaField()->text();
                                                 modal->reject();
                                             });
        QCOMPARE(dialogs, 1);
        QCOMPARE(texts, QStringList{"sin(x)"});
        QVERIFY(theEnvironment.IsListed(function));
        // A rejected dialog leaves the object listed and asks for no redraw.
        QVERIFY(!fixture.RedrawRequested());
    }

    void nullAndDialoglessKindsOpenNothing() {
        COrvImageObject* data = theEnvironment.AddObject(std::make_unique<COrvImageImportData>(
            0, QFINDTESTDATA("../data/three_points.txt").toStdString()));
        const int dialogs = WithModalDialogs(
            [&] {
                // A null object opens nothing either.
                ModifyPlotObject(fixture.doc, nullptr);
                ModifyPlotObject(fixture.doc, data);
            },
            [](QDialog* modal) { modal->reject(); });
        QCOMPARE(dialogs, 0);
        QVERIFY(theEnvironment.IsListed(data));
    }

private:
    CDialogFixture fixture;
};

// Two test classes share one binary, so main runs each with qExec and ORs their results, giving a
// non-zero status if either fails.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        // The block destroys the list test and its fixture before the dispatch test and its
        // fixture are created.
        ExplanationsTest listTest;
        status |= QTest::qExec(&listTest, argc, argv);
    }
    ModifyPlotObjectTest modifyTest;
    status |= QTest::qExec(&modifyTest, argc, argv);
    return status;
}

#include "dialog_explanations_test.moc"
