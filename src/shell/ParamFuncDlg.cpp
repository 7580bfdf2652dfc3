#include "shell/ParamFuncDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "curves/NumberFormat.h"
#include "curves/ParamCurve3D.h"
#include "curves/ParamInput.h"
#include "plot/ColorText.h"
#include "shell/CurveColor.h"
#include "shell/DialogLayout.h"
#include "shell/ObjectReplacement.h"
#include "shell/Utf8Limit.h"

namespace {
// What OnOK reads of each field; the fields take no more, so nothing typed is lost.
constexpr int kFormulaFieldBytes = 119;
constexpr int kRangeFieldBytes = 62;
}  // namespace

CParamFuncDlg::CParamFuncDlg(QWidget* parent) : QDialog(parent) {
    const CDialogUnits units = SetUpDialog(this, caption);

    auto* group = new QGroupBox(QStringLiteral("请使用参数t来确定X和Y"), this);
    tFromField = new QLineEdit(group);
    tToField = new QLineEdit(group);
    xField = new QLineEdit(group);
    yField = new QLineEdit(group);
    zField = new QLineEdit(group);
    for (QLineEdit* range : {tFromField, tToField}) {
        LimitFieldBytes(range, kRangeFieldBytes);
        range->setFixedWidth(units.X(70));
    }
    for (QLineEdit* formula : {xField, yField, zField}) {
        LimitFieldBytes(formula, kFormulaFieldBytes);
        formula->setMinimumWidth(units.X(200));
    }
    auto* rangeLabel = new QLabel(QStringLiteral("t的定义域："), group);
    rangeLabel->setBuddy(tFromField);
    auto* toLabel = new QLabel(QStringLiteral("TO"), group);
    toLabel->setBuddy(tToField);
    auto* xLabel = new QLabel(QStringLiteral("X ="), group);
    xLabel->setBuddy(xField);
    auto* yLabel = new QLabel(QStringLiteral("Y ="), group);
    yLabel->setBuddy(yField);
    zLabel = new QLabel(QStringLiteral("Z ="), group);
    zLabel->setBuddy(zField);
    // Only a space curve has a z(t); OnInitDialog enables these for one.
    zLabel->setEnabled(false);
    zField->setEnabled(false);

    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(tFromField);
    rangeRow->addSpacing(units.X(6));
    rangeRow->addWidget(toLabel);
    rangeRow->addSpacing(units.X(6));
    rangeRow->addWidget(tToField);
    rangeRow->addStretch(1);

    auto* grid = new QGridLayout(group);
    grid->addWidget(rangeLabel, 0, 0, Qt::AlignRight);
    grid->addLayout(rangeRow, 0, 1);
    grid->addWidget(xLabel, 1, 0, Qt::AlignRight);
    grid->addWidget(xField, 1, 1);
    grid->addWidget(yLabel, 2, 0, Qt::AlignRight);
    grid->addWidget(yField, 2, 1);
    grid->addWidget(zLabel, 3, 0, Qt::AlignRight);
    grid->addWidget(zField, 3, 1);
    grid->setColumnStretch(1, 1);

    colorControls = new CCurveColor(this);
    colorControls->Field()->setFixedWidth(units.X(54));
    colorControls->Button()->setMinimumSize(units.Size(63, 14));
    auto* colorLabel = new QLabel(QStringLiteral("图像颜色："), this);
    colorLabel->setBuddy(colorControls->Field());
    auto* okButton = MakeButton(QStringLiteral("确定"), this, units);
    okButton->setDefault(true);
    auto* cancelButton = MakeButton(QStringLiteral("取消"), this, units);

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(colorLabel);
    bottomRow->addWidget(colorControls->Field());
    bottomRow->addSpacing(units.X(6));
    bottomRow->addWidget(colorControls->Button());
    bottomRow->addStretch(1);
    bottomRow->addWidget(okButton);
    bottomRow->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(bottomRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order follows the fields from top to bottom, then the buttons.
    setTabOrder(tFromField, tToField);
    setTabOrder(tToField, xField);
    setTabOrder(xField, yField);
    setTabOrder(yField, zField);
    setTabOrder(zField, colorControls->Field());
    setTabOrder(colorControls->Field(), colorControls->Button());
    setTabOrder(colorControls->Button(), okButton);
    setTabOrder(okButton, cancelButton);

    connect(okButton, &QPushButton::clicked, this, &CParamFuncDlg::OnOK);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int CParamFuncDlg::exec() {
    OnInitDialog();
    return QDialog::exec();
}

void CParamFuncDlg::OnInitDialog() {
    setWindowTitle(caption);
    const bool space = kind == PlotType::Param3D;
    zLabel->setEnabled(space);
    zField->setEnabled(space);
    if (editedObject) {
        tFromField->setText(QString::fromStdString(FormatFixed(editedObject->TFrom())));
        tToField->setText(QString::fromStdString(FormatFixed(editedObject->TTo())));
        colorControls->SetText(ColorTextUpper(editedObject->Color()));
        xField->setText(QString::fromStdString(editedObject->TextX()));
        yField->setText(QString::fromStdString(editedObject->TextY()));
        const auto* spaceCurve = dynamic_cast<const COrvImageParam3D*>(editedObject);
        zField->setText(space && spaceCurve ? QString::fromStdString(spaceCurve->TextZ())
                                            : QString());
    } else {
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
    const std::string z = FieldText(zField);
    const std::string tFrom = FieldText(tFromField);
    const std::string tTo = FieldText(tToField);
    const std::string color = colorControls->Text();
    if (AddBuiltObject(this, editedObject, [&] {
            return BuildParam(kind, CParamFields{x, y, z, tFrom, tTo, color});
        })) {
        editedObject = nullptr;
        accept();
    }
}
