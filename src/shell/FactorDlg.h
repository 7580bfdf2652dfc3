// The vector dialog: the user types a name and the start and end points of a plane vector;
// on OK the vector is drawn, or replaces the listed vector it was opened on.
#pragma once

#include <QDialog>

class COrvImageVector;
class QLineEdit;

class CFactorDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFactorDlg(QWidget* parent = nullptr);

    // The listed vector being modified, or null for a new vector. Not owned.
    COrvImageVector* editedObject = nullptr;

    // Fills the fields (from editedObject, or empty). exec() calls it; tests may too.
    void OnInitDialog();
    // Checks that no field is empty, builds the vector and hands it over, then accepts; or
    // shows the message of the first empty field and stays open.
    void OnOK();

    QLineEdit* NameField() const { return nameField; }
    QLineEdit* StartXField() const { return startXField; }
    QLineEdit* StartYField() const { return startYField; }
    QLineEdit* EndXField() const { return endXField; }
    QLineEdit* EndYField() const { return endYField; }

    // Runs OnInitDialog, then the modal loop.
    int exec() override;

private:
    QLineEdit* startXField = nullptr;
    QLineEdit* startYField = nullptr;
    QLineEdit* endXField = nullptr;
    QLineEdit* endYField = nullptr;
    QLineEdit* nameField = nullptr;
};
