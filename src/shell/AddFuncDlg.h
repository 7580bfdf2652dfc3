// The function dialog: the user types y = f(x) and picks its colour; on OK the function is
// drawn, or, when the dialog was opened on a listed function, replaces that one.
#pragma once

#include "shell/TarnwickDialog.h"

class COrvImageFunction;
class CCurveColor;
class QLineEdit;

class CAddFuncDlg : public CTarnwickDialog {
    Q_OBJECT
public:
    explicit CAddFuncDlg(CTarnwickDoc& doc, QWidget* parent = nullptr);

    // The listed function being modified, or null for a new curve. Not owned.
    COrvImageFunction* editedObject = nullptr;

    // Fills the fields from editedObject or with the defaults.
    void OnInitDialog() override;
    // Validates, builds and hands over the function, then accepts; or shows the message and
    // stays open.
    void OnOK() override;

    QLineEdit* FormulaField() const { return formulaField; }
    CCurveColor* ColorControls() const { return colorControls; }

private:
    QLineEdit* formulaField = nullptr;
    CCurveColor* colorControls = nullptr;
};
