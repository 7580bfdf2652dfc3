// The vector dialog: the user types a name and the start and end points of a plane vector;
// on OK the vector is drawn, or replaces the listed vector it was opened on.
#pragma once

#include "shell/TarnwickDialog.h"

class COrvImageVector;
class QLineEdit;

class CFactorDlg : public CTarnwickDialog {
    Q_OBJECT
public:
    explicit CFactorDlg(CTarnwickDoc& doc, QWidget* parent = nullptr);

    // The listed vector being modified, or null for a new vector. Not owned.
    COrvImageVector* editedObject = nullptr;

    // Fills the fields from editedObject, or empties them.
    void OnInitDialog() override;
    // Checks that no field is empty, builds the vector and hands it over, then accepts; or
    // shows the message of the first empty field and stays open.
    void OnOK() override;

    QLineEdit* NameField() const { return nameField; }
    QLineEdit* StartXField() const { return startXField; }
    QLineEdit* StartYField() const { return startYField; }
    QLineEdit* EndXField() const { return endXField; }
    QLineEdit* EndYField() const { return endYField; }

private:
    QLineEdit* startXField = nullptr;
    QLineEdit* startYField = nullptr;
    QLineEdit* endXField = nullptr;
    QLineEdit* endYField = nullptr;
    QLineEdit* nameField = nullptr;
};
