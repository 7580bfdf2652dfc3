#include "shell/MessageBox.h"

#include <QMessageBox>

namespace {
std::function<void(const QString&)>& Interceptor() {
    static std::function<void(const QString&)> interceptor;
    return interceptor;
}
}  // namespace

QString ApplicationTitle() { return QStringLiteral("Tarnwick " TARNWICK_VERSION); }

void SetMessageInterceptor(std::function<void(const QString&)> interceptor) {
    Interceptor() = std::move(interceptor);
}

void ShowMessage(QWidget* parent, const QString& text) {
    if (Interceptor()) {
        Interceptor()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}
