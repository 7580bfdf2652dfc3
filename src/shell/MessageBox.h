// Every message the program shows goes through here: a modal box with only an OK button and
// the application's title as caption (or a caption of its own, as the data-file errors have).
#pragma once

#include <QString>

class QWidget;

void ShowMessage(QWidget* parent, const QString& text);
void ShowMessage(QWidget* parent, const QString& text, const QString& caption);

// The title of the application: its name and version.
QString ApplicationTitle();
