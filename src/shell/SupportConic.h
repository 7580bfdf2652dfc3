// The conic dialog: the user types the coefficients of A*X^2 + B*Y^2 = C; on OK the ellipse
// or hyperbola is added as a black parametric curve. It never modifies a listed curve.
#pragma once

#include <QDialog>

class QLineEdit;

class CSupportConic : public QDialog {
    Q_OBJECT
public:
    explicit CSupportConic(QWidget* parent = nullptr);

    // Empties the fields. exec() calls it; tests may too.
    void OnInitDialog();
    // Builds the curve and hands it over, then accepts; or shows the message of the first
    // faulty coefficient and stays open.
    void OnOK();

    QLineEdit* AField() const { return aField; }
    QLineEdit* BField() const { return bField; }
    QLineEdit* CField() const { return cField; }

    // Runs OnInitDialog, then the modal loop.
    int exec() override;

private:
    QLineEdit* aField = nullptr;
    QLineEdit* bField = nullptr;
    QLineEdit* cField = nullptr;
};
