#include "shell/SupportConic.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "curves/Conic.h"
#include "shell/DialogLayout.h"
#include "shell/ObjectReplacement.h"
#include "shell/Utf8Limit.h"

namespace {
// What OnOK reads of each coefficient; the fields take no more, so nothing typed is lost.
constexpr int kCoefficientFieldBytes = 126;
}  // namespace

CSupportConic::CSupportConic(QWidget* parent) : QDialog(parent) {
    const CDialogUnits units =
        SetUpDialog(this, QStringLiteral("圆锥曲线（抛物线可使用二次函数画出）"));

    auto* group = new QGroupBox(QStringLiteral("标准方程（一般方程太麻烦，先不考虑）"), this);
    aField = new QLineEdit(group);
    bField = new QLineEdit(group);
    cField = new QLineEdit(group);
    for (QLineEdit* field : {aField, bField, cField}) {
        LimitFieldBytes(field, kCoefficientFieldBytes);
        field->setFixedWidth(units.X(50));
    }
    auto* aLabel = new QLabel(QStringLiteral("* X^2 +"), group);
    aLabel->setBuddy(aField);
    auto* bLabel = new QLabel(QStringLiteral("* Y^2  = "), group);
    bLabel->setBuddy(bField);

    // The fields and their texts read as the equation.
    auto* equation = new QHBoxLayout(group);
    equation->addWidget(aField);
    equation->addWidget(aLabel);
    equation->addWidget(bField);
    equation->addWidget(bLabel);
    equation->addWidget(cField);

    auto* okButton = MakeButton(QStringLiteral("确定"), this, units);
    okButton->setDefault(true);
    auto* cancelButton = MakeButton(QStringLiteral("取消"), this, units);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(aField, bField);
    setTabOrder(bField, cField);
    setTabOrder(cField, okButton);
    setTabOrder(okButton, cancelButton);

    connect(okButton, &QPushButton::clicked, this, &CSupportConic::OnOK);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int CSupportConic::exec() {
    OnInitDialog();
    return QDialog::exec();
}

void CSupportConic::OnInitDialog() {
    aField->clear();
    bField->clear();
    cField->clear();
    aField->setFocus();
}

void CSupportConic::OnOK() {
    const std::string a = FieldText(aField);
    const std::string b = FieldText(bField);
    const std::string c = FieldText(cField);
    if (AddBuiltObject(this, nullptr, [&] { return BuildConic(CConicFields{a, b, c}); })) {
        accept();
    }
}
