/*
 * Holds one target view and one listener in function-local statics; each request runs the listener
 * first, then schedules the target's repaint.
 */
#include "shell/FullRedraw.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget>& Target() {
    static QPointer<QWidget> target;
    return target;
}

std::function<void()>& Listener() {
    static std::function<void()> listener;
    return listener;
}
}  // namespace

void SetFullRedrawTarget(QWidget* view) {
    Target() = view;
}

void SetFullRedrawListener(std::function<void()> listener) {
    Listener() = std::move(listener);
}

void RequestFullRedraw() {
    if (Listener()) {
        Listener()();
    }
    // QPointer becomes null once the view is destroyed, so a later request only runs the listener.
    if (Target()) {
        Target()->update();
    }
}
