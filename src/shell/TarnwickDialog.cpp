/*
 * Implements the common dialog base: the constructor stores the document and builds the dialog
 * units from the caption, showEvent refills the fields through OnInitDialog, the two button makers
 * route clicks to OnOK or reject, and Commit turns a builder's result into a document change.
 */
#include "shell/TarnwickDialog.h"

#include <QPushButton>
#include <QShowEvent>

#include "expr/TextError.h"
#include "plot/PlotObject.h"
#include "shell/Document.h"
#include "shell/MessageBox.h"

CTarnwickDialog::CTarnwickDialog(CTarnwickDoc& doc, const QString& caption, QWidget* parent)
    : QDialog(parent), document(doc), units(SetUpDialog(this, caption)) {}

void CTarnwickDialog::showEvent(QShowEvent* event) {
    // Every opening starts from the object or the defaults, however the dialog is run.
    if (!event->spontaneous()) {
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

QPushButton* CTarnwickDialog::MakeOkButton() {
    auto* button = MakeButton(tr("确定"), this, units);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, [this] { OnOK(); });
    return button;
}

QPushButton* CTarnwickDialog::MakeCancelButton() {
    auto* button = MakeButton(tr("取消"), this, units);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

bool CTarnwickDialog::Commit(COrvImageObject* replaced, const ObjectBuilder& build) {
    std::unique_ptr<COrvImageObject> object;
    try {
        object = build();
    } catch (const CTextError& e) {
        ShowMessage(this, QString::fromStdString(e.Text()));
        return false;
    } catch (...) {
        ShowMessage(this, tr("未知错误！"));
        return false;
    }
    // Reached only with a built object, and accept() follows the replacement, so an accepted
    // result means the document was changed.
    document.ReplaceObject(replaced, std::move(object));
    accept();
    return true;
}
