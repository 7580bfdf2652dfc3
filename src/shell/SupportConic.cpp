/*
 * Builds the conic dialog, whose three fields sit between fixed texts so that the row reads as
 * a*X^2 + b*Y^2 = c. On OK it passes the three texts to BuildConic through Commit.
 */
#include "shell/SupportConic.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "curves/Conic.h"
#include "shell/Utf8Limit.h"

CSupportConic::CSupportConic(CTarnwickDoc& doc, QWidget* parent)
    : CTarnwickDialog(doc, tr("圆锥曲线（抛物线可使用二次函数画出）"), parent) {
    const CDialogUnits& units = Units();

    auto* group = new QGroupBox(tr("标准方程（一般方程太麻烦，先不考虑）"), this);
    aField = MakeField(group, units, kConicFieldBytes, 50);
    bField = MakeField(group, units, kConicFieldBytes, 50);
    cField = MakeField(group, units, kConicFieldBytes, 50);

    // The fields and their texts read as the equation.
    auto* equation = new QHBoxLayout(group);
    equation->addWidget(aField);
    equation->addWidget(MakeLabel(QStringLiteral("* X^2 +"), group, aField));
    equation->addWidget(bField);
    equation->addWidget(MakeLabel(QStringLiteral("* Y^2  = "), group, bField));
    equation->addWidget(cField);

    QPushButton* okButton = MakeOkButton();
    QPushButton* cancelButton = MakeCancelButton();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // A fixed size constraint keeps the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetTabChain({aField, bField, cField, okButton, cancelButton});
}

void CSupportConic::OnInitDialog() {
    // The fields start empty each time, because the dialog never edits an existing conic.
    aField->clear();
    bField->clear();
    cField->clear();
    aField->setFocus();
}

void CSupportConic::OnOK() {
    const std::string a = FieldText(aField);
    const std::string b = FieldText(bField);
    const std::string c = FieldText(cField);
    // Commit gets no edited object, so each OK adds a new curve; its result is not needed here
    // because there is no edited object to reset.
    Commit(nullptr, [&] { return BuildConic(CConicFields{a, b, c}); });
}
