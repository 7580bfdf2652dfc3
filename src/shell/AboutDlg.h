// The about box: usage notes, cautions and credits, closed with its OK button.
#pragma once

#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The two texts the box shows, line by line.
    static QString UsageText();
    static QString CautionsText();
};
