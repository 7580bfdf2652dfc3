// The coordinate settings dialog: the view window, the sample count and the decimals of
// coordinate texts, read from and written back to the shell's six view settings.
#pragma once

#include "shell/TarnwickDialog.h"

class QLineEdit;

class SingleSetDlg : public CTarnwickDialog {
    Q_OBJECT
public:
    explicit SingleSetDlg(CTarnwickDoc& doc, QWidget* parent = nullptr);

    // Shows the current settings.
    void OnInitDialog() override;
    // Stores every field (nothing is refused) through the document, which redraws, and
    // accepts.
    void OnOK() override;

    QLineEdit* XFromField() const { return xFromField; }
    QLineEdit* XToField() const { return xToField; }
    QLineEdit* YBottomField() const { return yBottomField; }
    QLineEdit* YTopField() const { return yTopField; }
    QLineEdit* DecimalsField() const { return decimalsField; }
    QLineEdit* SamplesField() const { return samplesField; }

private:
    QLineEdit* xFromField = nullptr;
    QLineEdit* xToField = nullptr;
    QLineEdit* yBottomField = nullptr;
    QLineEdit* yTopField = nullptr;
    QLineEdit* decimalsField = nullptr;
    QLineEdit* samplesField = nullptr;
};
