/*
 * Lays out the function dialog as a formula row and a colour row. It fills the fields from the
 * function being edited or with the defaults. On OK it builds a function from the two texts and
 * hands it to the document through Commit.
 */
#include "shell/AddFuncDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "plot/ColorText.h"
#include "plot/FunctionCurve.h"
#include "plot/FunctionInput.h"
#include "shell/CurveColor.h"
#include "shell/Utf8Limit.h"

CAddFuncDlg::CAddFuncDlg(CTarnwickDoc& doc, QWidget* parent)
    : CTarnwickDialog(doc, tr("平面曲线 => 绘制一元单值函数图像"), parent) {
    const CDialogUnits& units = Units();

    // Controls in tab order: formula, OK, colour button, Cancel, colour text.
    // A function holds at most 255 bytes of formula; the field takes no more.
    formulaField = MakeField(this, units, static_cast<int>(COrvImageFunction::kMaxFormulaBytes),
                             216, FieldWidth::AtLeast);
    QPushButton* okButton = MakeOkButton();
    colorControls = new CCurveColor(this, units);
    QPushButton* cancelButton = MakeCancelButton();

    // The tab chain follows this list, not the layout, so the colour field, which sits left of the
    // colour button, is reached last.
    SetTabChain({formulaField, okButton, colorControls->Button(), cancelButton,
                 colorControls->Field()});

    auto* formulaRow = new QHBoxLayout;
    formulaRow->addWidget(MakeLabel(QStringLiteral("f(x) ="), this, formulaField));
    formulaRow->addWidget(formulaField, 1);
    formulaRow->addSpacing(units.X(12));
    formulaRow->addWidget(okButton);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(MakeLabel(tr("图像颜色："), this, colorControls->Field()));
    colorRow->addWidget(colorControls->Field());
    colorRow->addSpacing(units.X(9));
    colorRow->addWidget(colorControls->Button());
    colorRow->addStretch(1);
    colorRow->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulaRow);
    layout->addLayout(colorRow);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CAddFuncDlg::OnInitDialog() {
    if (editedObject) {
        // Both branches set both fields, so no text from an earlier use of the dialog is left
        // behind.
        colorControls->SetText(ColorTextUpper(editedObject->Color()));
        formulaField->setText(QString::fromStdString(editedObject->Formula()));
    } else {
        colorControls->SetText(kDefaultColorText);
        formulaField->clear();
    }
    formulaField->setFocus();
}

void CAddFuncDlg::OnOK() {
    const std::string formula = FieldText(formulaField);
    const std::string color = colorControls->Text();
    // Commit gets a builder rather than a finished function, so a refused formula or colour leaves
    // the dialog open. editedObject is cleared only when Commit reports success, so the next OK
    // adds a new function instead of replacing the one just handed over.
    if (Commit(editedObject, [&] { return BuildFunction(formula, color); })) {
        editedObject = nullptr;
    }
}
