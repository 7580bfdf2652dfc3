#include "shell/MessageBox.h"

#include <QMessageBox>

namespace {
using Interceptor = std::function<void(const QString& text, const QString& caption)>;

Interceptor& InstalledInterceptor() {
    static Interceptor interceptor;
    return interceptor;
}
}  // namespace

QString ApplicationTitle() {
    return QStringLiteral("Tarnwick " TARNWICK_VERSION);
}

void SetMessageInterceptor(std::function<void(const QString&)> interceptor) {
    if (!interceptor) {
        InstalledInterceptor() = nullptr;
        return;
    }
    InstalledInterceptor() = [interceptor = std::move(interceptor)](
                                 const QString& text, const QString&) { interceptor(text); };
}

void SetCaptionedMessageInterceptor(Interceptor interceptor) {
    InstalledInterceptor() = std::move(interceptor);
}

void ShowMessage(QWidget* parent, const QString& text) {
    ShowMessage(parent, text, ApplicationTitle());
}

void ShowMessage(QWidget* parent, const QString& text, const QString& caption) {
    if (InstalledInterceptor()) {
        InstalledInterceptor()(text, caption);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}
