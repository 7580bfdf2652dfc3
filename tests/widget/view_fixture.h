// Shared pieces of the window tests: a clean environment and settings, messages collected
// instead of shown, pending paints delivered, functions added as the dialog adds them, and
// a driver for the modal dialogs a command opens.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "plot/FunctionInput.h"
#include "plot/GraphEnvironment.h"
#include "shell/FullRedraw.h"
#include "shell/MessageBox.h"
#include "shell/ShellGlobals.h"

class CWindowFixture {
public:
    QStringList messages;

    // No objects, start settings, messages collected.
    void Reset() {
        theEnvironment.ClearObjects();
        ResetViewSettings();
        messages.clear();
        SetMessageInterceptor([this](const QString& text) { messages << text; });
    }

    // Delivers what is pending, so requested paints have happened.
    static void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // A function added as its dialog adds it, with the full redraw that follows.
    static COrvImageObject* AddFunction(const char* formula, const char* color = "FF") {
        COrvImageObject* added = theEnvironment.AddObject(BuildFunction(formula, color));
        RequestFullRedraw();
        return added;
    }

    // Pixels of `image` (at its device pixel ratio) whose colour is exactly `color`.
    static int CountColor(const QImage& image, QRgb color) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                count += (line[x] & 0xFFFFFF) == (color & 0xFFFFFF) ? 1 : 0;
            }
        }
        return count;
    }
};

// Counts the paints a widget receives.
class CPaintCounter : public QObject {
public:
    explicit CPaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs `action`; each modal dialog that opens meanwhile is handed to `handle`, which should
// close it (one that stays open, as after a failed check, is rejected). Returns how many
// were handled.
inline int WithModalDialogs(const std::function<void()>& action,
                            const std::function<void(QDialog*)>& handle) {
    int handled = 0;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible()) {
            ++handled;
            handle(dialog);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        }
    });
    poll.start();
    action();
    poll.stop();
    return handled;
}
