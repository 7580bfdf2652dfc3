/*
 * Wraps QMessageBox for the program's messages and questions. Each box is shown modally from the
 * stack, with the application's title as caption.
 */
#include "shell/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

QString ApplicationTitle() {
    // TARNWICK_VERSION must expand to a string literal, because it is joined to the name at
    // compile time.
    return QStringLiteral("Tarnwick " TARNWICK_VERSION);
}

void ShowMessage(QWidget* parent, const QString& text) {
    ShowMessage(parent, text, ApplicationTitle());
}

void ShowMessage(QWidget* parent, const QString& text, const QString& caption) {
    // exec blocks until the box is dismissed; which button was pressed is not reported.
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

SaveAnswer AskToSave(QWidget* parent, const QString& documentTitle) {
    QMessageBox box(
        QMessageBox::Warning, ApplicationTitle(),
        QCoreApplication::translate("MessageBox", "是否保存对“%1”的更改？").arg(documentTitle),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    // Qt's own text for this button differs between desktops; the program says it plainly.
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("MessageBox", "不保存"));
    // Any other result, such as pressing Escape or closing the box, counts as Cancel.
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::Discard;
        default:
            return SaveAnswer::Cancel;
    }
}

bool AskYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box any other way counts as No.
    return box.exec() == QMessageBox::Yes;
}
