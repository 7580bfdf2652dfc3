// What every dialog of the program shares in its look: the dialog font with its CJK
// fall-backs, sizes given in dialog units (a quarter of the font's average character width
// across, an eighth of its height down, so each dialog keeps its designed proportions), and
// the builders of the fields, labels, buttons and rows the dialogs are made of.
#pragma once

#include <QFont>
#include <QSize>
#include <initializer_list>
#include <string_view>

class QDialog;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

// The named face at 9 points, falling back to a Song face and then any CJK face; in English
// the desktop's face first.
QFont DialogFont(std::string_view face = "新宋体");

class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);
    int X(int units) const;
    int Y(int units) const;
    QSize Size(int width, int height) const { return {X(width), Y(height)}; }

private:
    int baseX;
    int baseY;
};

// Caption and font of a dialog; returns the units of that font for sizing its controls.
CDialogUnits SetUpDialog(QDialog* dialog, const QString& caption, std::string_view face = "新宋体");

// A push button of the given size in dialog units (the usual 50 x 14 by default).
QPushButton* MakeButton(const QString& text, QWidget* parent, const CDialogUnits& units,
                        int width = 50, int height = 14);

enum class FieldWidth { Fixed, AtLeast };

// An edit field that takes at most `maxBytes` UTF-8 bytes (typing stops there), `width`
// dialog units wide, or at least that wide.
QLineEdit* MakeField(QWidget* parent, const CDialogUnits& units, int maxBytes, int width,
                     FieldWidth mode = FieldWidth::Fixed);

// A label whose mnemonic and clicks lead to `buddy`.
QLabel* MakeLabel(const QString& text, QWidget* parent, QWidget* buddy = nullptr);

// The range row of the curve dialogs: the start field, "TO", the end field, then space.
QHBoxLayout* MakeRangeRow(QLineEdit* from, QLineEdit* to, const CDialogUnits& units);

// The body of most dialogs: the form on the left, the buttons stacked at its top right
// `gap` dialog units away, and the dialog always the size of its contents.
void PlaceBesideButtons(QDialog* dialog, QLayout* form, std::initializer_list<QPushButton*> buttons,
                        const CDialogUnits& units, int gap = 0);

// Tab visits the widgets in the order given.
void SetTabChain(std::initializer_list<QWidget*> chain);
