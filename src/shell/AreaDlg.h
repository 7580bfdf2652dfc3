// The area dialog ("积分面积"): a function (chosen from the listed ones, or typed), the bounds
// a and b and a colour; on OK the area between the curve and the x axis is shaded and its
// integral shown, or, opened on a listed area, replaces it.
#pragma once

#include "shell/TarnwickDialog.h"

class COrvImageArea;
class CCurveColor;
class QComboBox;
class QLineEdit;

class CAreaDlg : public CTarnwickDialog {
    Q_OBJECT
public:
    explicit CAreaDlg(CTarnwickDoc& doc, QWidget* parent = nullptr);

    // The listed area being modified, or null for a new one. Not owned.
    COrvImageArea* editedObject = nullptr;

    // Fills the fields from editedObject, or with the newest function, 0 and 1 and that
    // function's colour.
    void OnInitDialog() override;
    // Builds the area (which computes the integral) and hands it over, then accepts; or shows
    // the message (a bad formula or bound, a pole in [a, b]) and stays open.
    void OnOK() override;

    QComboBox* FunctionBox() const { return functionBox; }
    QLineEdit* FormulaField() const;
    QLineEdit* AField() const { return aField; }
    QLineEdit* BField() const { return bField; }
    CCurveColor* ColorControls() const { return colorControls; }

private:
    QComboBox* functionBox = nullptr;
    QLineEdit* aField = nullptr;
    QLineEdit* bField = nullptr;
    CCurveColor* colorControls = nullptr;
};
