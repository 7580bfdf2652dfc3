#include "shell/Explanations.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "curves/ObjectRow.h"
#include "plot/GraphEnvironment.h"
#include "shell/Document.h"
#include "shell/ModifyPlotObject.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr int kColumnWidths[] = {120, 75, 300};

// Rows a little taller than the text, so the CJK glyphs of adjacent rows do not touch.
class CRowSpacing : public QStyledItemDelegate {
public:
    CRowSpacing(int padding, QObject* parent) : QStyledItemDelegate(parent), padding(padding) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, padding);
    }

private:
    int padding;
};

}  // namespace

CExplanations::CExplanations(CTarnwickDoc& doc, QWidget* parent)
    : CTarnwickDialog(doc, tr("表达式管理"), parent) {
    const CDialogUnits& units = Units();

    auto* refreshButton = MakeButton(tr("刷新"), this, units);
    refreshButton->setDefault(true);
    auto* exitButton = MakeButton(tr("退出"), this, units);

    list = new QTreeWidget(this);
    list->setColumnCount(3);
    list->setHeaderLabels({tr("类型"), tr("颜色"), tr("表达式")});
    for (int column = 0; column < 3; ++column) {
        list->setColumnWidth(column, kColumnWidths[column]);
    }
    list->header()->setStretchLastSection(false);
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setMinimumSize(units.Size(236, 172));
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setItemDelegate(new CRowSpacing(units.Y(2), list));

    contextMenu = new QMenu(tr("操作"), this);
    QAction* deleteAction = contextMenu->addAction(tr("删除"));
    QAction* modifyAction = contextMenu->addAction(tr("修改"));

    setTabOrder(refreshButton, exitButton);
    setTabOrder(exitButton, list);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(refreshButton);
    buttons->addWidget(exitButton);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);

    connect(refreshButton, &QPushButton::clicked, this, &CExplanations::OnOK);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(list, &QWidget::customContextMenuRequested, this, &CExplanations::ShowContextMenu);
    connect(list, &QTreeWidget::itemDoubleClicked, this, &CExplanations::OnModify);
    connect(deleteAction, &QAction::triggered, this, &CExplanations::OnDelete);
    connect(modifyAction, &QAction::triggered, this, &CExplanations::OnModify);
    refreshButton->setFocus();
}

void CExplanations::OnInitDialog() {
    OnOK();
}

void CExplanations::OnOK() {
    list->clear();
    for (const auto& object : theEnvironment.Objects()) {
        const CObjectRow row = DescribeObject(*object, RowTexts::Translated);
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, QString::fromStdString(row.kind));
        item->setText(1, QString::fromStdString(row.color));
        item->setText(2, QString::fromStdString(row.expression));
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(object.get())));
    }
    // Every column as wide as its widest text, never narrower than it starts: a long
    // expression is read whole, scrolled to if need be, rather than cut.
    for (int column = 0; column < 3; ++column) {
        list->resizeColumnToContents(column);
        list->setColumnWidth(column, std::max(kColumnWidths[column], list->columnWidth(column)));
    }
}

COrvImageObject* CExplanations::RowObject(const QTreeWidgetItem* item) const {
    if (!item) {
        return nullptr;
    }
    auto* object = static_cast<COrvImageObject*>(item->data(0, Qt::UserRole).value<void*>());
    // A row outlives its object when something removed the object since the last refill.
    return theEnvironment.IsListed(object) ? object : nullptr;
}

void CExplanations::ShowContextMenu() {
    // Shown whether or not a row is under the pointer; the commands check for themselves.
    contextMenu->exec(QCursor::pos());
}

void CExplanations::OnDelete() {
    // Only the marked row's object goes, even when several rows are selected.
    COrvImageObject* object = RowObject(list->currentItem());
    if (!object) {
        return;
    }
    Document().RemoveObject(object);
    OnOK();
}

void CExplanations::OnModify() {
    // Collect the selected rows top to bottom before any dialog replaces an object.
    std::vector<const QTreeWidgetItem*> selected;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        if (item->isSelected()) {
            selected.push_back(item);
        }
    }
    for (const QTreeWidgetItem* item : selected) {
        if (COrvImageObject* object = RowObject(item)) {
            ModifyPlotObject(Document(), object, this);
        }
    }
    OnOK();
}
