#include "shell/AddFuncDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "plot/ColorText.h"
#include "plot/FunctionCurve.h"
#include "plot/FunctionInput.h"
#include "shell/CurveColor.h"
#include "shell/DialogLayout.h"
#include "shell/ObjectReplacement.h"
#include "shell/Utf8Limit.h"

CAddFuncDlg::CAddFuncDlg(QWidget* parent) : QDialog(parent) {
    const CDialogUnits units =
        SetUpDialog(this, QStringLiteral("平面曲线 => 绘制一元单值函数图像"));

    // Controls in tab order: formula, OK, colour button, Cancel, colour text.
    formulaField = new QLineEdit(this);
    // A function holds at most 255 bytes of formula; the field takes no more.
    LimitFieldBytes(formulaField, static_cast<int>(COrvImageFunction::kMaxFormulaBytes));
    formulaField->setMinimumWidth(units.X(216));
    auto* okButton = MakeButton(QStringLiteral("确定"), this, units);
    okButton->setDefault(true);
    colorControls = new CCurveColor(this);
    colorControls->Button()->setMinimumSize(units.Size(63, 14));
    auto* cancelButton = MakeButton(QStringLiteral("取消"), this, units);
    auto* formulaLabel = new QLabel(QStringLiteral("f(x) ="), this);
    formulaLabel->setBuddy(formulaField);
    auto* colorLabel = new QLabel(QStringLiteral("图像颜色："), this);
    colorLabel->setBuddy(colorControls->Field());
    colorControls->Field()->setFixedWidth(units.X(54));

    setTabOrder(formulaField, okButton);
    setTabOrder(okButton, colorControls->Button());
    setTabOrder(colorControls->Button(), cancelButton);
    setTabOrder(cancelButton, colorControls->Field());

    auto* formulaRow = new QHBoxLayout;
    formulaRow->addWidget(formulaLabel);
    formulaRow->addWidget(formulaField, 1);
    formulaRow->addSpacing(units.X(12));
    formulaRow->addWidget(okButton);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(colorControls->Field());
    colorRow->addSpacing(units.X(9));
    colorRow->addWidget(colorControls->Button());
    colorRow->addStretch(1);
    colorRow->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulaRow);
    layout->addLayout(colorRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton, &QPushButton::clicked, this, &CAddFuncDlg::OnOK);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int CAddFuncDlg::exec() {
    OnInitDialog();
    return QDialog::exec();
}

void CAddFuncDlg::OnInitDialog() {
    if (editedObject) {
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
    if (AddBuiltObject(this, editedObject, [&] { return BuildFunction(formula, color); })) {
        editedObject = nullptr;
        accept();
    }
}
