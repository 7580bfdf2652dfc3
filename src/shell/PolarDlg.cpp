#include "shell/PolarDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "curves/NumberFormat.h"
#include "curves/PolarInput.h"
#include "plot/ColorText.h"
#include "shell/CurveColor.h"
#include "shell/DialogLayout.h"
#include "shell/ObjectReplacement.h"
#include "shell/Utf8Limit.h"

namespace {
// What OnOK reads of each field; the fields take no more, so nothing typed is lost.
constexpr int kFormulaFieldBytes = 255;
constexpr int kRangeFieldBytes = 62;
}  // namespace

CPolarDlg::CPolarDlg(QWidget* parent) : QDialog(parent) {
    const CDialogUnits units = SetUpDialog(this, QStringLiteral("平面曲线 => 极坐标方程"));

    tFromField = new QLineEdit(this);
    tToField = new QLineEdit(this);
    formulaField = new QLineEdit(this);
    for (QLineEdit* range : {tFromField, tToField}) {
        LimitFieldBytes(range, kRangeFieldBytes);
        range->setFixedWidth(units.X(70));
    }
    LimitFieldBytes(formulaField, kFormulaFieldBytes);
    formulaField->setMinimumWidth(units.X(200));
    auto* rangeLabel = new QLabel(QStringLiteral("x的定义域："), this);
    rangeLabel->setBuddy(tFromField);
    auto* toLabel = new QLabel(QStringLiteral("TO"), this);
    toLabel->setBuddy(tToField);
    auto* formulaLabel = new QLabel(QStringLiteral("R = f(x):"), this);
    formulaLabel->setBuddy(formulaField);

    colorControls = new CCurveColor(this);
    colorControls->Field()->setFixedWidth(units.X(54));
    colorControls->Button()->setMinimumSize(units.Size(63, 14));
    auto* colorLabel = new QLabel(QStringLiteral("图像颜色："), this);
    colorLabel->setBuddy(colorControls->Field());
    auto* okButton = MakeButton(QStringLiteral("确定"), this, units);
    okButton->setDefault(true);
    auto* cancelButton = MakeButton(QStringLiteral("取消"), this, units);

    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(tFromField);
    rangeRow->addSpacing(units.X(6));
    rangeRow->addWidget(toLabel);
    rangeRow->addSpacing(units.X(6));
    rangeRow->addWidget(tToField);
    rangeRow->addStretch(1);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorControls->Field());
    colorRow->addSpacing(units.X(6));
    colorRow->addWidget(colorControls->Button());
    colorRow->addStretch(1);

    auto* grid = new QGridLayout;
    grid->addWidget(rangeLabel, 0, 0, Qt::AlignRight);
    grid->addLayout(rangeRow, 0, 1);
    grid->addWidget(formulaLabel, 1, 0, Qt::AlignRight);
    grid->addWidget(formulaField, 1, 1);
    grid->addWidget(colorLabel, 2, 0, Qt::AlignRight);
    grid->addLayout(colorRow, 2, 1);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addSpacing(units.X(6));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(tFromField, tToField);
    setTabOrder(tToField, formulaField);
    setTabOrder(formulaField, colorControls->Field());
    setTabOrder(colorControls->Field(), colorControls->Button());
    setTabOrder(colorControls->Button(), okButton);
    setTabOrder(okButton, cancelButton);

    connect(okButton, &QPushButton::clicked, this, &CPolarDlg::OnOK);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int CPolarDlg::exec() {
    OnInitDialog();
    return QDialog::exec();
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
    const std::string formula = FieldText(formulaField);
    const std::string tFrom = FieldText(tFromField);
    const std::string tTo = FieldText(tToField);
    const std::string color = colorControls->Text();
    if (AddBuiltObject(this, editedObject, [&] {
            return BuildPolar(CPolarFields{formula, tFrom, tTo, color});
        })) {
        editedObject = nullptr;
        accept();
    }
}
