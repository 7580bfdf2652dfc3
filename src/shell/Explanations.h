// The expression list: one row per plot object (kind, colour, formula), newest first, from
// which objects are deleted or modified with the input dialog of their kind.
#pragma once

#include "shell/TarnwickDialog.h"

class COrvImageObject;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

class CExplanations : public CTarnwickDialog {
    Q_OBJECT
public:
    explicit CExplanations(CTarnwickDoc& doc, QWidget* parent = nullptr);

    // Fills the list.
    void OnInitDialog() override;
    // "刷新": refills the list from the environment; the dialog stays open.
    void OnOK() override;
    // "删除": removes the object of the marked (current) row.
    void OnDelete();
    // "修改" and double click: modifies every selected row's object, top to bottom.
    void OnModify();

    QTreeWidget* List() const { return list; }
    // The object a row shows; null when it is no longer listed.
    COrvImageObject* RowObject(const QTreeWidgetItem* item) const;
    // The right-click menu ("操作": "删除", "修改"), owned by the dialog.
    QMenu* ContextMenu() const { return contextMenu; }

private:
    void ShowContextMenu();

    QTreeWidget* list = nullptr;
    QMenu* contextMenu = nullptr;
};
