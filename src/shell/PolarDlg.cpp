/*
 * Builds the polar-curve dialog from three text fields and a colour control. On opening it fills
 * them either from the curve in editedObject or from the polar defaults. On OK it reads all four
 * texts as strings and hands them to BuildPolar through Commit. The caller sets editedObject
 * before the dialog opens, and it is cleared only after a successful commit.
 */
#include "shell/PolarDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "curves/NumberFormat.h"
#include "curves/PolarInput.h"
#include "plot/ColorText.h"
#include "shell/CurveColor.h"
#include "shell/Utf8Limit.h"

CPolarDlg::CPolarDlg(CTarnwickDoc& doc, QWidget* parent)
    : CTarnwickDialog(doc, tr("平面曲线 => 极坐标方程"), parent) {
    const CDialogUnits& units = Units();

    tFromField = MakeField(this, units, kPolarRangeFieldBytes, 70);
    tToField = MakeField(this, units, kPolarRangeFieldBytes, 70);
    formulaField = MakeField(this, units, kPolarFormulaFieldBytes, 200, FieldWidth::AtLeast);
    colorControls = new CCurveColor(this, units);
    QPushButton* okButton = MakeOkButton();
    QPushButton* cancelButton = MakeCancelButton();

    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(tr("x的定义域："), this, tFromField), 0, 0, Qt::AlignRight);
    grid->addLayout(MakeRangeRow(tFromField, tToField, units), 0, 1);
    grid->addWidget(MakeLabel(QStringLiteral("R = f(x):"), this, formulaField), 1, 0,
                    Qt::AlignRight);
    grid->addWidget(formulaField, 1, 1);
    grid->addWidget(MakeLabel(tr("图像颜色："), this, colorControls->Field()), 2, 0,
                    Qt::AlignRight);
    grid->addLayout(colorControls->MakeRow(units), 2, 1);
    // Only column 1 stretches, so widening the dialog widens the fields and not the labels.
    grid->setColumnStretch(1, 1);

    PlaceBesideButtons(this, grid, {okButton, cancelButton}, units, 6);
    // Tab order runs down the form, through the colour text and its button, and then to OK and
    // Cancel.
    SetTabChain({tFromField, tToField, formulaField, colorControls->Field(),
                 colorControls->Button(), okButton, cancelButton});
}

void CPolarDlg::OnInitDialog() {
    if (editedObject) {
        tFromField->setText(QString::fromStdString(FormatFixed(editedObject->TFrom())));
        tToField->setText(QString::fromStdString(FormatFixed(editedObject->TTo())));
        colorControls->SetText(ColorTextUpper(editedObject->Color()));
        formulaField->setText(QString::fromStdString(editedObject->Formula()));
    } else {
        tFromField->setText(QString::fromLatin1(kPolarDefaultTFrom));
        tToField->setText(QString::fromLatin1(kPolarDefaultTTo));
        colorControls->SetText(kDefaultColorText);
        formulaField->clear();
    }
    tFromField->setFocus();
}

void CPolarDlg::OnOK() {
    // All texts are read before Commit, and the builder lambda captures these local copies by
    // reference, so it works on them rather than on the live fields.
    const std::string formula = FieldText(formulaField);
    const std::string tFrom = FieldText(tFromField);
    const std::string tTo = FieldText(tToField);
    const std::string color = colorControls->Text();
    if (Commit(editedObject,
               [&] { return BuildPolar(CPolarFields{formula, tFrom, tTo, color}); })) {
        // editedObject is reset only when Commit succeeds, so a refused attempt keeps the same
        // curve as the target for the next OK.
        editedObject = nullptr;
    }
}
