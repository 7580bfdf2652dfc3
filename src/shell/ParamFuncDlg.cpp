/*
 * Lays out the parametric-curve dialog once, in the constructor, and then fills it at each opening
 * from the public caption, kind and editedObject. The opener sets these after construction and
 * before OnInitDialog runs. OnOK copies the field texts and hands a builder to Commit. The z field
 * takes part only for a space curve.
 */
#include "shell/ParamFuncDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "curves/NumberFormat.h"
#include "curves/ParamCurve3D.h"
#include "curves/ParamInput.h"
#include "plot/ColorText.h"
#include "shell/CurveColor.h"
#include "shell/Utf8Limit.h"

CParamFuncDlg::CParamFuncDlg(CTarnwickDoc& doc, QWidget* parent)
    : CTarnwickDialog(doc, tr(kParamPlaneCaption), parent) {
    const CDialogUnits& units = Units();

    auto* group = new QGroupBox(tr("请使用参数t来确定X和Y"), this);
    tFromField = MakeField(group, units, kParamRangeFieldBytes, 70);
    tToField = MakeField(group, units, kParamRangeFieldBytes, 70);
    xField = MakeField(group, units, kParamFormulaFieldBytes, 200, FieldWidth::AtLeast);
    yField = MakeField(group, units, kParamFormulaFieldBytes, 200, FieldWidth::AtLeast);
    zField = MakeField(group, units, kParamFormulaFieldBytes, 200, FieldWidth::AtLeast);
    zLabel = MakeLabel(QStringLiteral("Z ="), group, zField);
    // Only a space curve has a z(t); OnInitDialog enables these for one.
    zLabel->setEnabled(false);
    zField->setEnabled(false);

    auto* grid = new QGridLayout(group);
    grid->addWidget(MakeLabel(tr("t的定义域："), group, tFromField), 0, 0, Qt::AlignRight);
    grid->addLayout(MakeRangeRow(tFromField, tToField, units), 0, 1);
    grid->addWidget(MakeLabel(QStringLiteral("X ="), group, xField), 1, 0, Qt::AlignRight);
    grid->addWidget(xField, 1, 1);
    grid->addWidget(MakeLabel(QStringLiteral("Y ="), group, yField), 2, 0, Qt::AlignRight);
    grid->addWidget(yField, 2, 1);
    grid->addWidget(zLabel, 3, 0, Qt::AlignRight);
    grid->addWidget(zField, 3, 1);
    // Only the field column takes extra width, so the labels keep their size.
    grid->setColumnStretch(1, 1);

    colorControls = new CCurveColor(this, units);
    QPushButton* okButton = MakeOkButton();
    QPushButton* cancelButton = MakeCancelButton();

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(MakeLabel(tr("图像颜色："), this, colorControls->Field()));
    bottomRow->addWidget(colorControls->Field());
    bottomRow->addSpacing(units.X(6));
    bottomRow->addWidget(colorControls->Button());
    bottomRow->addStretch(1);
    bottomRow->addWidget(okButton);
    bottomRow->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(bottomRow);
    // The dialog is held at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order follows the fields from top to bottom, then the buttons.
    SetTabChain({tFromField, tToField, xField, yField, zField, colorControls->Field(),
                 colorControls->Button(), okButton, cancelButton});
}

void CParamFuncDlg::OnInitDialog() {
    setWindowTitle(caption);
    // kind, not the edited object's type, decides whether z can be edited.
    const bool space = kind == PlotType::Param3D;
    zLabel->setEnabled(space);
    zField->setEnabled(space);
    if (editedObject) {
        tFromField->setText(QString::fromStdString(FormatFixed(editedObject->TFrom())));
        tToField->setText(QString::fromStdString(FormatFixed(editedObject->TTo())));
        colorControls->SetText(ColorTextUpper(editedObject->Color()));
        xField->setText(QString::fromStdString(editedObject->TextX()));
        yField->setText(QString::fromStdString(editedObject->TextY()));
        // Only a COrvImageParam3D carries z text. A plane curve, or a space kind opened on a curve
        // that is not 3D, gets an empty z field.
        const auto* spaceCurve = dynamic_cast<const COrvImageParam3D*>(editedObject);
        zField->setText(space && spaceCurve ? QString::fromStdString(spaceCurve->TextZ())
                                            : QString());
    } else {
        // A new curve starts with the default t range and colour, and with empty formulas.
        tFromField->setText(QString::fromLatin1(kParamDefaultTFrom));
        tToField->setText(QString::fromLatin1(kParamDefaultTTo));
        colorControls->SetText(kDefaultColorText);
        xField->clear();
        yField->clear();
        zField->clear();
    }
    tFromField->setFocus();
}

void CParamFuncDlg::OnOK() {
    const std::string x = FieldText(xField);
    const std::string y = FieldText(yField);
    // Read for a plane curve too, where OnInitDialog has left the field empty and disabled;
    // BuildParam is given kind along with it.
    const std::string z = FieldText(zField);
    const std::string tFrom = FieldText(tFromField);
    const std::string tTo = FieldText(tToField);
    const std::string color = colorControls->Text();
    // The texts are copied before Commit, and the builder captures these locals by reference, so
    // it must run before OnOK returns.
    if (Commit(editedObject,
               [&] { return BuildParam(kind, CParamFields{x, y, z, tFrom, tTo, color}); })) {
        // After a successful commit the pointer is dropped, so it no longer refers to the curve
        // that was replaced.
        editedObject = nullptr;
    }
}
