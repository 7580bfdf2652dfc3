#include "shell/MessageBox.h"

#include <QMessageBox>

QString ApplicationTitle() {
    return QStringLiteral("Tarnwick " TARNWICK_VERSION);
}

void ShowMessage(QWidget* parent, const QString& text) {
    ShowMessage(parent, text, ApplicationTitle());
}

void ShowMessage(QWidget* parent, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}
