#include "shell/CurveColor.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>

#include "plot/ColorText.h"
#include "shell/DialogLayout.h"

namespace {

// The colour text is at most 8 hexadecimal digits; the field's length leaves no room for
// anything that would later be cut.

std::optional<QColor> RunColorDialog(QWidget* owner) {
    // No initial colour and no options: the chooser starts on black.
    const QColor chosen = QColorDialog::getColor(Qt::black, owner);
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen;
}

}  // namespace

COLORREF ColorRefFromQColor(const QColor& color) {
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

void CCurveColor::SetText(const std::string& text) {
    field->setText(QString::fromStdString(text));
}

std::string CCurveColor::Text() const {
    return field->text().toStdString();
}

void CCurveColor::OnChooseColor() {
    const std::optional<QColor> chosen = chooser ? chooser(dialog) : RunColorDialog(dialog);
    if (chosen) {
        SetText(ColorTextLower(ColorRefFromQColor(*chosen)));
    }
}
