// Every message the program shows goes through here: a modal box with only an OK button and
// the application's title as caption (or a caption of its own, as the data-file errors have).
#pragma once

#include <QString>

class QWidget;

void ShowMessage(QWidget* parent, const QString& text);
void ShowMessage(QWidget* parent, const QString& text, const QString& caption);

// The title of the application: its name and version.
QString ApplicationTitle();

enum class SaveAnswer { Save, Discard, Cancel };

// "是否保存对“title”的更改？" with the buttons 保存, 不保存 and 取消.
SaveAnswer AskToSave(QWidget* parent, const QString& documentTitle);

// A question answered with 是 or 否; true for 是.
bool AskYesNo(QWidget* parent, const QString& text);
