// The coordinate settings dialog: the view window, the sample count and the decimals of
// coordinate texts, read from and written back to the shell's six view settings.
#pragma once

#include <QDialog>

class QLineEdit;

class SingleSetDlg : public QDialog {
    Q_OBJECT
public:
    explicit SingleSetDlg(QWidget* parent = nullptr);

    // Shows the current settings. exec() calls it; tests may too.
    void OnInitDialog();
    // Stores every field (nothing is refused), requests a full redraw and accepts.
    void OnOK();

    QLineEdit* XFromField() const { return xFromField; }
    QLineEdit* XToField() const { return xToField; }
    QLineEdit* YBottomField() const { return yBottomField; }
    QLineEdit* YTopField() const { return yTopField; }
    QLineEdit* DecimalsField() const { return decimalsField; }
    QLineEdit* SamplesField() const { return samplesField; }

    // Runs OnInitDialog, then the modal loop.
    int exec() override;

private:
    QLineEdit* xFromField = nullptr;
    QLineEdit* xToField = nullptr;
    QLineEdit* yBottomField = nullptr;
    QLineEdit* yTopField = nullptr;
    QLineEdit* decimalsField = nullptr;
    QLineEdit* samplesField = nullptr;
};
