// The function dialog: the user types y = f(x) and picks its colour; on OK the function is
// drawn, or, when the dialog was opened on a listed function, replaces that one.
#pragma once

#include <QDialog>

class COrvImageFunction;
class CCurveColor;
class QLineEdit;

class CAddFuncDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAddFuncDlg(QWidget* parent = nullptr);

    // The listed function being modified, or null for a new curve. Not owned.
    COrvImageFunction* editedObject = nullptr;

    // Fills the fields (from editedObject or the defaults). exec() calls it; tests may too.
    void OnInitDialog();
    // Validates, builds and hands over the function, then accepts; or shows the message and
    // stays open.
    void OnOK();

    QLineEdit* FormulaField() const { return formulaField; }
    CCurveColor* ColorControls() const { return colorControls; }

    // Runs OnInitDialog, then the modal loop.
    int exec() override;

private:
    QLineEdit* formulaField = nullptr;
    CCurveColor* colorControls = nullptr;
};
