#include "shell/FactorDlg.h"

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
#include "curves/VectorInput.h"
#include "shell/DialogLayout.h"
#include "shell/ObjectReplacement.h"
#include "shell/Utf8Limit.h"

namespace {

// What OnOK reads of each field; the fields take no more, so nothing typed is lost.
constexpr int kNameFieldBytes = 254;
constexpr int kCoordinateFieldBytes = 30;

// A group box holding the X and Y fields of one point.
QGroupBox* PointGroup(const QString& title, QLineEdit* x, QLineEdit* y, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(group);
    for (QLineEdit* field : {x, y}) {
        field->setParent(group);
        auto* label = new QLabel(field == x ? QStringLiteral("X:") : QStringLiteral("Y:"), group);
        label->setBuddy(field);
        row->addWidget(label);
        row->addWidget(field);
    }
    return group;
}

QString FormatCoordinate(double value) {
    return QString::fromStdString(FormatG(value));
}

}  // namespace

CFactorDlg::CFactorDlg(QWidget* parent) : QDialog(parent) {
    const CDialogUnits units = SetUpDialog(this, QStringLiteral("绘制平面向量"));

    startXField = new QLineEdit(this);
    startYField = new QLineEdit(this);
    endXField = new QLineEdit(this);
    endYField = new QLineEdit(this);
    for (QLineEdit* field : {startXField, startYField, endXField, endYField}) {
        LimitFieldBytes(field, kCoordinateFieldBytes);
        field->setFixedWidth(units.X(50));
    }
    QGroupBox* startGroup = PointGroup(QStringLiteral("起始点"), startXField, startYField, this);
    QGroupBox* endGroup = PointGroup(QStringLiteral("终止点"), endXField, endYField, this);

    auto* nameGroup = new QGroupBox(QStringLiteral("向量名"), this);
    nameField = new QLineEdit(nameGroup);
    LimitFieldBytes(nameField, kNameFieldBytes);
    auto* nameRow = new QHBoxLayout(nameGroup);
    nameRow->addWidget(nameField);

    auto* okButton = MakeButton(QStringLiteral("确定"), this, units);
    okButton->setDefault(true);
    auto* cancelButton = MakeButton(QStringLiteral("取消"), this, units);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* grid = new QGridLayout(this);
    grid->addWidget(startGroup, 0, 0);
    grid->addWidget(endGroup, 0, 1);
    grid->addWidget(nameGroup, 1, 0);
    grid->addLayout(buttons, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(startXField, startYField);
    setTabOrder(startYField, endXField);
    setTabOrder(endXField, endYField);
    setTabOrder(endYField, nameField);
    setTabOrder(nameField, okButton);
    setTabOrder(okButton, cancelButton);

    connect(okButton, &QPushButton::clicked, this, &CFactorDlg::OnOK);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int CFactorDlg::exec() {
    OnInitDialog();
    return QDialog::exec();
}

void CFactorDlg::OnInitDialog() {
    if (editedObject) {
        startXField->setText(FormatCoordinate(editedObject->Start().x));
        startYField->setText(FormatCoordinate(editedObject->Start().y));
        endXField->setText(FormatCoordinate(editedObject->End().x));
        endYField->setText(FormatCoordinate(editedObject->End().y));
        nameField->setText(QString::fromStdString(editedObject->Name()));
    } else {
        for (QLineEdit* field : {startXField, startYField, endXField, endYField, nameField}) {
            field->clear();
        }
    }
    startXField->setFocus();
}

void CFactorDlg::OnOK() {
    const std::string name = FieldText(nameField);
    const std::string startX = FieldText(startXField);
    const std::string startY = FieldText(startYField);
    const std::string endX = FieldText(endXField);
    const std::string endY = FieldText(endYField);
    if (AddBuiltObject(this, editedObject, [&] {
            return BuildVector(CVectorFields{name, startX, startY, endX, endY});
        })) {
        editedObject = nullptr;
        accept();
    }
}
