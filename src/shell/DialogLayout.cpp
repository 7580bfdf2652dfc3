/*
 * Builds the shared look of the dialogs: DialogFont picks the font, SetUpDialog applies it and
 * derives CDialogUnits from it, and the builders and layout helpers size their controls through
 * those units. The units are read from the dialog's font after it is set, so each dialog's sizes
 * follow its own font. Builders create widgets as children of the given parent; the row helpers
 * return parentless layouts for the caller to place.
 */
#include "shell/DialogLayout.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <algorithm>

#include "lang/Language.h"
#include "shell/Utf8Limit.h"
#include "surface/FontRealizer.h"

QFont DialogFont(std::string_view face) {
    QFont font;
    QStringList families = FontFamiliesFor(face);
    // The Song faces' Latin letters are made to sit beside Chinese ones; English reads best
    // in the desktop's own face, as the menus have it.
    if (InstalledLanguage() == Language::English) {
        // Prepended, the desktop face is tried first for each glyph; the CJK faces behind it still
        // supply the Chinese characters it lacks.
        families.prepend(QFontInfo(QApplication::font()).family());
    }
    font.setFamilies(families);
    font.setPointSize(9);
    return font;
}

CDialogUnits::CDialogUnits(const QFont& font) {
    // The average width of the Latin letters, as dialog base units are measured.
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The advance of all 52 letters divided by 26 is twice the average width; adding 1 and halving
    // rounds it. Example: an advance of 364 pixels gives 364/26 = 14, then (14+1)/2 = 7 pixels.
    // max(1, ...) keeps the unit above zero.
    baseX = std::max(1, (metrics.horizontalAdvance(letters) / 26 + 1) / 2);
    baseY = std::max(1, metrics.height());
}

int CDialogUnits::X(int units) const {
    // A quarter of baseX, rounded to nearest: with baseX 7, 50 units give (350+2)/4 = 88 pixels.
    return (units * baseX + 2) / 4;
}

int CDialogUnits::Y(int units) const {
    // An eighth of the font height, rounded to nearest: with baseY 16, 14 units give (224+4)/8 =
    // 28 pixels.
    return (units * baseY + 4) / 8;
}

CDialogUnits SetUpDialog(QDialog* dialog, const QString& caption, std::string_view face) {
    dialog->setWindowTitle(caption);
    dialog->setFont(DialogFont(face));
    // Removes the "?" button Qt otherwise adds to a dialog's title bar on Windows.
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    return CDialogUnits(dialog->font());
}

QPushButton* MakeButton(const QString& text, QWidget* parent, const CDialogUnits& units, int width,
                        int height) {
    auto* button = new QPushButton(text, parent);
    button->setMinimumSize(units.Size(width, height));
    return button;
}

QLineEdit* MakeField(QWidget* parent, const CDialogUnits& units, int maxBytes, int width,
                     FieldWidth mode) {
    auto* field = new QLineEdit(parent);
    LimitFieldBytes(field, maxBytes);
    if (mode == FieldWidth::Fixed) {
        field->setFixedWidth(units.X(width));
    } else {
        field->setMinimumWidth(units.X(width));
    }
    return field;
}

QLabel* MakeLabel(const QString& text, QWidget* parent, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QHBoxLayout* MakeRangeRow(QLineEdit* from, QLineEdit* to, const CDialogUnits& units) {
    auto* row = new QHBoxLayout;
    row->addWidget(from);
    row->addSpacing(units.X(6));
    // The label's buddy is the end field, so its mnemonic leads there; it is parented to the start
    // field's parent widget.
    row->addWidget(MakeLabel(QStringLiteral("TO"), from->parentWidget(), to));
    row->addSpacing(units.X(6));
    row->addWidget(to);
    row->addStretch(1);
    return row;
}

void PlaceBesideButtons(QDialog* dialog, QLayout* form, std::initializer_list<QPushButton*> buttons,
                        const CDialogUnits& units, int gap) {
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons) {
        column->addWidget(button);
    }
    column->addStretch(1);

    auto* layout = new QHBoxLayout(dialog);
    // Stretch 1 gives the form all extra width; the button column keeps its own size.
    layout->addLayout(form, 1);
    if (gap > 0) {
        layout->addSpacing(units.X(gap));
    }
    layout->addLayout(column);
    // The dialog takes its layout's size hint and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SetTabChain(std::initializer_list<QWidget*> chain) {
    QWidget* previous = nullptr;
    for (QWidget* widget : chain) {
        if (previous != nullptr) {
            // Each adjacent pair is linked, so N widgets make N-1 links; a list of one or none
            // sets nothing.
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}
