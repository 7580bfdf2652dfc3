/*
 * Implements the colour controls of the curve dialogs: the constructor makes a read-only text
 * field and a button as children of the owner, MakeRow lays them out, and a click on the button
 * reaches OnChooseColor. That handler asks the installed chooser, or else the platform colour
 * dialog opened on the field's colour, and on a choice writes that colour back into the field as
 * lower-case COLORREF text.
 */
#include "shell/CurveColor.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "plot/ColorText.h"
#include "shell/DialogLayout.h"

namespace {

std::optional<QColor> RunColorDialog(QWidget* owner, const QColor& initial) {
    // The chooser starts on the colour the field shows, the curve's when it is modified.
    const QColor chosen = QColorDialog::getColor(initial, owner);
    // An invalid colour is how QColorDialog::getColor reports a cancel, so nothing is returned and
    // the field keeps its text.
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen;
}

}  // namespace

COLORREF ColorRefFromQColor(const QColor& color) {
    // toRgb first, so a colour held in HSV or another spec still yields its red, green and blue
    // parts for RGB to pack.
    const QColor rgb = color.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

CCurveColor::CCurveColor(QWidget* owner, const CDialogUnits& units)
    : QObject(owner),
      dialog(owner),
      field(new QLineEdit(owner)),
      button(new QPushButton(tr("选择颜色..."), owner)) {
    field->setReadOnly(true);
    field->setMaxLength(static_cast<int>(kColorFieldBytes));
    field->setFixedWidth(units.X(54));
    button->setMinimumSize(units.Size(63, 14));
    connect(button, &QPushButton::clicked, this, &CCurveColor::OnChooseColor);
}

QHBoxLayout* CCurveColor::MakeRow(const CDialogUnits& units) const {
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addSpacing(units.X(6));
    row->addWidget(button);
    row->addStretch(1);
    return row;
}

void CCurveColor::SetText(const std::string& text) {
    field->setText(QString::fromStdString(text));
}

std::string CCurveColor::Text() const {
    return field->text().toStdString();
}

QColor CCurveColor::CurrentColor() const {
    const COLORREF color = ParseColorText(Text());
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

void CCurveColor::OnChooseColor() {
    // An installed chooser gets only the dialog and no starting colour; the platform dialog opens
    // on the colour parsed from the field.
    const std::optional<QColor> chosen = chooser ? chooser(dialog) : RunColorDialog(dialog, CurrentColor());
    if (chosen) {
        SetText(ColorTextLower(ColorRefFromQColor(*chosen)));
    }
}
