// The expression list: one row per plot object (kind, colour, formula), newest first, from
// which objects are deleted or modified with the input dialog of their kind.
#pragma once

#include <QDialog>

class COrvImageObject;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

class CExplanations : public QDialog {
    Q_OBJECT
public:
    explicit CExplanations(QWidget* parent = nullptr);

    // Sets up the list and fills it. exec() calls it; tests may too.
    void OnInitDialog();
    // "刷新": refills the list from the environment; the dialog stays open.
    void OnOK();
    // "删除": removes the object of the marked (current) row.
    void OnDelete();
    // "修改" and double click: modifies every selected row's object, top to bottom.
    void OnModify();

    QTreeWidget* List() const { return list; }
    // The object a row shows; null when it is no longer listed.
    COrvImageObject* RowObject(const QTreeWidgetItem* item) const;
    // The right-click menu ("操作": "删除", "修改"), owned by the dialog.
    QMenu* ContextMenu() const { return contextMenu; }

    // Runs OnInitDialog, then the modal loop.
    int exec() override;

private:
    void ShowContextMenu();

    QTreeWidget* list = nullptr;
    QMenu* contextMenu = nullptr;
};
