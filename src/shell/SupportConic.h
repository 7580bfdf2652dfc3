// The conic dialog: the user types the coefficients of A*X^2 + B*Y^2 = C; on OK the ellipse
// or hyperbola is added as a black parametric curve. It never modifies a listed curve.
#pragma once

#include "shell/TarnwickDialog.h"

class QLineEdit;

class CSupportConic : public CTarnwickDialog {
    Q_OBJECT
public:
    explicit CSupportConic(CTarnwickDoc& doc, QWidget* parent = nullptr);

    // Empties the fields.
    void OnInitDialog() override;
    // Builds the curve and hands it over, then accepts; or shows the message of the first
    // faulty coefficient and stays open.
    void OnOK() override;

    QLineEdit* AField() const { return aField; }
    QLineEdit* BField() const { return bField; }
    QLineEdit* CField() const { return cField; }

private:
    QLineEdit* aField = nullptr;
    QLineEdit* bField = nullptr;
    QLineEdit* cField = nullptr;
};
