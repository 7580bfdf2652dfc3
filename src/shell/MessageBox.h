// Every message the program shows goes through here: a modal box with only an OK button and
// the application's title as caption (or a caption of its own, as the data-file errors have).
// Tests install an interceptor instead of a box.
#pragma once

#include <QString>
#include <functional>

class QWidget;

void ShowMessage(QWidget* parent, const QString& text);
void ShowMessage(QWidget* parent, const QString& text, const QString& caption);

// While set, messages go to `interceptor` instead of a box; pass nullptr to restore boxes.
void SetMessageInterceptor(std::function<void(const QString&)> interceptor);
// The same, for tests that also look at the caption; replaces any interceptor set before.
void SetCaptionedMessageInterceptor(
    std::function<void(const QString& text, const QString& caption)> interceptor);

// The title of the application: its name and version.
QString ApplicationTitle();
