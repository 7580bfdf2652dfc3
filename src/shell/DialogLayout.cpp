#include "shell/DialogLayout.h"

#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QString>
#include <algorithm>

#include "surface/FontRealizer.h"

QFont DialogFont(std::string_view face) {
    QFont font;
    font.setFamilies(FontFamiliesFor(face));
    font.setPointSize(9);
    return font;
}

CDialogUnits::CDialogUnits(const QFont& font) {
    // The average width of the Latin letters, as dialog base units are measured.
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX = std::max(1, (metrics.horizontalAdvance(letters) / 26 + 1) / 2);
    baseY = std::max(1, metrics.height());
}

int CDialogUnits::X(int units) const {
    return (units * baseX + 2) / 4;
}

int CDialogUnits::Y(int units) const {
    return (units * baseY + 4) / 8;
}

CDialogUnits SetUpDialog(QDialog* dialog, const QString& caption, std::string_view face) {
    dialog->setWindowTitle(caption);
    dialog->setFont(DialogFont(face));
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    return CDialogUnits(dialog->font());
}

QPushButton* MakeButton(const QString& text, QWidget* parent, const CDialogUnits& units, int width,
                        int height) {
    auto* button = new QPushButton(text, parent);
    button->setMinimumSize(units.Size(width, height));
    return button;
}
