/*
 * Builds the editable formula list from the environment's listed function curves, storing each
 * curve's address as item data, and maps the shown text back to a curve only while that address is
 * still listed. CChooseFunctionDlg wraps one such list, and ChooseFunction opens it only when two
 * or more curves are listed.
 */
#include "shell/FunctionChoice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "plot/FunctionCurve.h"
#include "plot/GraphEnvironment.h"
#include "shell/MessageBox.h"
#include "shell/ShellGlobals.h"
#include "shell/Utf8Limit.h"

QComboBox* MakeFunctionBox(QWidget* parent, const CDialogUnits& units, int width) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // NoInsert keeps typed formulas out of the list, so every item stays tied to a listed curve.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(units.X(width));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The limit counts bytes, not characters, up to the formula's maximum.
    LimitFieldBytes(box->lineEdit(), static_cast<int>(COrvImageFunction::kMaxFormulaBytes));
    return box;
}

void FillFunctionBox(QComboBox* box, const std::string& text) {
    // Clearing first drops items whose stored addresses may no longer be listed.
    box->clear();
    for (const COrvImageFunction* function : ListedFunctions(theEnvironment)) {
        box->addItem(QString::fromStdString(function->Formula()),
                     QVariant::fromValue(static_cast<const void*>(function)));
    }
    if (!text.empty()) {
        box->setEditText(QString::fromStdString(text));
    } else if (box->count() > 0) {
        box->setCurrentIndex(0);
    } else {
        box->setEditText(QString());
    }
}

const COrvImageFunction* ChosenFunction(const QComboBox* box) {
    // findText matches the whole shown text, so an edited formula equal to a listed one still maps
    // to that item; any other text gives -1 and null.
    const int index = box->findText(box->currentText());
    if (index < 0) {
        return nullptr;
    }
    const auto* object =
        static_cast<const COrvImageObject*>(box->itemData(index).value<const void*>());
    // The stored address is checked against the environment before the cast, so a curve removed
    // since the fill is never handed out.
    return theEnvironment.IsListed(object) ? static_cast<const COrvImageFunction*>(object)
                                           : nullptr;
}

CChooseFunctionDlg::CChooseFunctionDlg(CTarnwickDoc& doc, const QString& caption, QWidget* parent)
    : CTarnwickDialog(doc, caption, parent) {
    const CDialogUnits& units = Units();
    box = new QComboBox(this);
    box->setMinimumWidth(units.X(160));
    QPushButton* okButton = MakeOkButton();
    QPushButton* cancelButton = MakeCancelButton();

    auto* row = new QHBoxLayout;
    row->addWidget(MakeLabel(tr("函数 f(x) ="), this, box));
    row->addWidget(box, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CChooseFunctionDlg::OnInitDialog() {
    // Called without text, so the first listed formula is shown when there is one.
    FillFunctionBox(box);
    box->setFocus();
}

const COrvImageFunction* CChooseFunctionDlg::Chosen() const {
    return ChosenFunction(box);
}

const COrvImageFunction* ChooseFunction(CTarnwickDoc& doc, const QString& caption,
                                        QWidget* parent) {
    const std::vector<const COrvImageFunction*> functions = ListedFunctions(theEnvironment);
    if (functions.empty()) {
        ShowMessage(parent, CChooseFunctionDlg::tr("请先绘制一个函数图像。"));
        return nullptr;
    }
    if (functions.size() == 1) {
        return functions.front();
    }
    CChooseFunctionDlg dlg(doc, caption, parent);
    if (dlg.exec() != QDialog::Accepted) {
        return nullptr;
    }
    return dlg.Chosen();
}
