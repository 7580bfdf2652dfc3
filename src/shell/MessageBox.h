// Every message the program shows goes through here: a modal box with only an OK button and
// the application's title as caption. Tests install an interceptor instead of a box.
#pragma once

#include <QString>
#include <functional>

class QWidget;

void ShowMessage(QWidget* parent, const QString& text);

// While set, messages go to `interceptor` instead of a box; pass nullptr to restore boxes.
void SetMessageInterceptor(std::function<void(const QString&)> interceptor);

// The title of the application: its name and version.
QString ApplicationTitle();
