// The colour controls every curve dialog shares: the read-only colour text (a COLORREF
// 0x00BBGGRR as hexadecimal, so "ff" is red) and the "选择颜色..." button that sets it
// through the colour chooser.
#pragma once

#include <QColor>
#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "surface/Gdi.h"

class CDialogUnits;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

class CCurveColor : public QObject {
    Q_OBJECT
public:
    // Asks the user for a colour on behalf of `owner`; nothing when cancelled.
    using Chooser = std::function<std::optional<QColor>(QWidget* owner)>;

    // Creates the field and the button as children of `dialog`, sized in its units; lay
    // them out there.
    CCurveColor(QWidget* dialog, const CDialogUnits& units);

    QLineEdit* Field() const { return field; }
    QPushButton* Button() const { return button; }

    // The field and the button side by side, as a row of their own.
    QHBoxLayout* MakeRow(const CDialogUnits& units) const;

    void SetText(const std::string& text);
    std::string Text() const;

    // The colour the field shows, where the chooser opens.
    QColor CurrentColor() const;

    // The button's handler: on OK the chosen colour goes into the field as "%x".
    void OnChooseColor();

    // Replaces the colour chooser of these controls (tests); an empty one restores the
    // platform's.
    void SetChooser(Chooser replacement) { chooser = std::move(replacement); }

private:
    QWidget* dialog;
    QLineEdit* field;
    QPushButton* button;
    Chooser chooser;
};

COLORREF ColorRefFromQColor(const QColor& color);
