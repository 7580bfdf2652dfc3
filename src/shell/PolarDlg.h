// The polar dialog: the user types r = f(x), the range of the angle x and the colour; on OK
// the curve is drawn, or replaces the listed polar curve it was opened on.
#pragma once

#include "shell/TarnwickDialog.h"

class COrvImagePolar;
class CCurveColor;
class QLineEdit;

class CPolarDlg : public CTarnwickDialog {
    Q_OBJECT
public:
    explicit CPolarDlg(CTarnwickDoc& doc, QWidget* parent = nullptr);

    // The listed curve being modified, or null for a new curve. Not owned.
    COrvImagePolar* editedObject = nullptr;

    // Fills the fields from editedObject or with the defaults.
    void OnInitDialog() override;
    // Builds the curve and hands it over, then accepts; or shows the message and stays open.
    void OnOK() override;

    QLineEdit* TFromField() const { return tFromField; }
    QLineEdit* TToField() const { return tToField; }
    QLineEdit* FormulaField() const { return formulaField; }
    CCurveColor* ColorControls() const { return colorControls; }

private:
    QLineEdit* tFromField = nullptr;
    QLineEdit* tToField = nullptr;
    QLineEdit* formulaField = nullptr;
    CCurveColor* colorControls = nullptr;
};
