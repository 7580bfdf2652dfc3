/*
 * Implements the dialog for drawing a plane vector: four coordinate fields grouped as a start and
 * an end point, a name field, and OK and Cancel. OnInitDialog fills the fields from editedObject
 * when one is being modified, or empties them for a new vector. OnOK reads all five fields as text
 * and hands Commit a builder over them; only when Commit succeeds is editedObject reset, so a
 * later OnInitDialog clears the fields unless another object is set.
 */
#include "shell/FactorDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "curves/NumberFormat.h"
#include "curves/VectorInput.h"
#include "shell/Utf8Limit.h"

namespace {

// A group box holding the X and Y fields of one point.
QGroupBox* PointGroup(const QString& title, QLineEdit* x, QLineEdit* y, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(group);
    for (QLineEdit* field : {x, y}) {
        // The field was made as a child of the dialog; it is moved into the group box that shows
        // it.
        field->setParent(group);
        row->addWidget(
            MakeLabel(field == x ? QStringLiteral("X:") : QStringLiteral("Y:"), group, field));
        row->addWidget(field);
    }
    return group;
}

QString FormatCoordinate(double value) {
    return QString::fromStdString(FormatG(value));
}

}  // namespace

CFactorDlg::CFactorDlg(CTarnwickDoc& doc, QWidget* parent)
    : CTarnwickDialog(doc, tr("绘制平面向量"), parent) {
    const CDialogUnits& units = Units();

    startXField = MakeField(this, units, kVectorCoordinateFieldBytes, 50);
    startYField = MakeField(this, units, kVectorCoordinateFieldBytes, 50);
    endXField = MakeField(this, units, kVectorCoordinateFieldBytes, 50);
    endYField = MakeField(this, units, kVectorCoordinateFieldBytes, 50);
    QGroupBox* startGroup = PointGroup(tr("起始点"), startXField, startYField, this);
    QGroupBox* endGroup = PointGroup(tr("终止点"), endXField, endYField, this);

    auto* nameGroup = new QGroupBox(tr("向量名"), this);
    // Width 0 with AtLeast puts no lower bound on the field; its width comes from the layout.
    nameField = MakeField(nameGroup, units, kVectorNameFieldBytes, 0, FieldWidth::AtLeast);
    auto* nameRow = new QHBoxLayout(nameGroup);
    nameRow->addWidget(nameField);

    QPushButton* okButton = MakeOkButton();
    QPushButton* cancelButton = MakeCancelButton();
    auto* buttons = new QVBoxLayout;
    // The stretch comes first, pushing OK and Cancel to the bottom of their cell, level with the
    // name group.
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* grid = new QGridLayout(this);
    grid->addWidget(startGroup, 0, 0);
    grid->addWidget(endGroup, 0, 1);
    grid->addWidget(nameGroup, 1, 0);
    // Bottom right of the second row, beside the name group and under the end point.
    grid->addLayout(buttons, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    // The dialog keeps the size of its contents and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes through the start point, then the end point, each X before Y, then the name, then
    // OK and Cancel.
    SetTabChain({startXField, startYField, endXField, endYField, nameField, okButton,
                 cancelButton});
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
    // All five texts are read before Commit; the builder captures these copies by reference, not
    // the fields.
    const std::string name = FieldText(nameField);
    const std::string startX = FieldText(startXField);
    const std::string startY = FieldText(startYField);
    const std::string endX = FieldText(endXField);
    const std::string endY = FieldText(endYField);
    if (Commit(editedObject, [&] {
            return BuildVector(CVectorFields{name, startX, startY, endX, endY});
        })) {
        // On failure editedObject stays as it was, so a second OK still modifies the same object.
        editedObject = nullptr;
    }
}
