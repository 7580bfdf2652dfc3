/*
 * Lays out the area dialog as a label-and-field grid beside OK and Cancel. It fills the fields
 * from the area being edited or from a function chosen by FillFunctionBox. On OK it builds the
 * area from the formula, the two bounds and the colour through Commit. The formula comes from the
 * function box's line edit, so it may be typed or picked from the list. Picking a listed function
 * copies that function's colour into the colour field.
 */
#include "shell/AreaDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "curves/AreaInput.h"
#include "plot/ColorText.h"
#include "plot/FunctionCurve.h"
#include "plot/NumberField.h"
#include "shell/CurveColor.h"
#include "shell/FunctionChoice.h"
#include "shell/Utf8Limit.h"

CAreaDlg::CAreaDlg(CTarnwickDoc& doc, QWidget* parent)
    : CTarnwickDialog(doc, tr("积分面积"), parent) {
    const CDialogUnits& units = Units();

    functionBox = MakeFunctionBox(this, units, 160);
    aField = MakeField(this, units, kAreaBoundFieldBytes, 70);
    bField = MakeField(this, units, kAreaBoundFieldBytes, 70);
    colorControls = new CCurveColor(this, units);
    QPushButton* okButton = MakeOkButton();
    QPushButton* cancelButton = MakeCancelButton();

    // A function taken from the list brings its colour along.
    connect(functionBox, &QComboBox::activated, this, [this] {
        // When ChosenFunction returns null, the colour text is left as it is.
        if (const COrvImageFunction* f = ChosenFunction(functionBox)) {
            colorControls->SetText(ColorTextUpper(f->Color()));
        }
    });

    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(QStringLiteral("f(x) ="), this, functionBox), 0, 0, Qt::AlignRight);
    grid->addWidget(functionBox, 0, 1);
    grid->addWidget(MakeLabel(tr("积分区间："), this, aField), 1, 0, Qt::AlignRight);
    grid->addLayout(MakeRangeRow(aField, bField, units), 1, 1);
    grid->addWidget(MakeLabel(tr("颜色："), this, colorControls->Field()), 2, 0, Qt::AlignRight);
    grid->addLayout(colorControls->MakeRow(units), 2, 1);
    grid->setColumnStretch(1, 1);

    PlaceBesideButtons(this, grid, {okButton, cancelButton}, units, 6);
    // Tab order runs down the grid row by row, then to OK and Cancel.
    SetTabChain({functionBox, aField, bField, colorControls->Field(), colorControls->Button(),
                 okButton, cancelButton});
}

// Qt gives a combo box a line edit only when it is editable; OnOK reads the formula from this one.
QLineEdit* CAreaDlg::FormulaField() const {
    return functionBox->lineEdit();
}

void CAreaDlg::OnInitDialog() {
    if (editedObject) {
        FillFunctionBox(functionBox, editedObject->Formula());
        // The stored bounds are turned back into text, so reopening an area shows the numbers it
        // holds.
        aField->setText(QString::fromStdString(ShortestNumberText(editedObject->A())));
        bField->setText(QString::fromStdString(ShortestNumberText(editedObject->B())));
        colorControls->SetText(ColorTextUpper(editedObject->Color()));
    } else {
        FillFunctionBox(functionBox);
        aField->setText(QStringLiteral("0"));
        bField->setText(QStringLiteral("1"));
        // For a new area the colour follows the function FillFunctionBox selected; with no
        // function to return, f is null and the default colour text is used.
        const COrvImageFunction* f = ChosenFunction(functionBox);
        colorControls->SetText(f != nullptr ? ColorTextUpper(f->Color()) : kDefaultColorText);
    }
    functionBox->setFocus();
}

void CAreaDlg::OnOK() {
    const std::string formula = FieldText(FormulaField());
    const std::string a = FieldText(aField);
    const std::string b = FieldText(bField);
    const std::string color = colorControls->Text();
    // BuildArea gets formula, a, b and colour as one brace list in that order. A refused formula
    // or bound keeps the dialog open, and only a successful Commit clears editedObject.
    if (Commit(editedObject, [&] { return BuildArea({formula, a, b, color}); })) {
        editedObject = nullptr;
    }
}
