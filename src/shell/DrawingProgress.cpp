/*
 * Shows a long rendering's progress and lets Esc stop it. The constructor starts the clock and
 * filters the events of the whole application; each Report call runs the event loop, so queued
 * input passes through eventFilter, which discards user input and turns Esc or a widget's close
 * into cancellation. Past kQuietMs the status text and busy cursor appear, the text refreshed at
 * most every kTextEveryMs; the destructor takes both away.
 */
#include "shell/DrawingProgress.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace {

// A drawing shorter than this shows nothing of itself.
constexpr qint64 kQuietMs = 300;
// The shown share is brought up to date at most this often.
constexpr qint64 kTextEveryMs = 100;

// The user's input, which could change the graph under the drawing.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

CDrawingProgress::CDrawingProgress(QObject* parent) : QObject(parent) {
    clock.start();
    qApp->installEventFilter(this);
}

CDrawingProgress::~CDrawingProgress() {
    qApp->removeEventFilter(this);
    // Only what Report set up is undone: the override cursor if it was pushed, and the status text
    // if any was shown.
    if (busy) {
        QApplication::restoreOverrideCursor();
    }
    if (shownAt >= 0) {
        Q_EMIT Text(QString());
    }
}

bool CDrawingProgress::Report(double done) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const qint64 now = clock.elapsed();
    // Example: calls at 250, 320, 380 and 430 ms show text at 320 and 430 only, 380 being within
    // 100 ms of 320. After a cancel nothing more is shown.
    if (!cancelled && now >= kQuietMs && (shownAt < 0 || now - shownAt >= kTextEveryMs)) {
        if (!busy) {
            QApplication::setOverrideCursor(Qt::BusyCursor);
            busy = true;
        }
        // done is clamped and floored, so 0.456 shows 45% and anything past 1 shows 100%.
        const int percent = static_cast<int>(std::floor(std::clamp(done, 0.0, 1.0) * 100));
        Q_EMIT Text(tr("正在绘制… %1%  按 Esc 取消").arg(percent));
        shownAt = now;
    }
    return !cancelled;
}

bool CDrawingProgress::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancelled = true;
        // Returning true consumes the key, so Esc reaches no widget.
        return true;
    }
    if (type == QEvent::Close && watched->isWidgetType()) {
        cancelled = true;  // the window goes: the drawing is of no use
        // False lets the close go ahead.
        return false;
    }
    // Returning true drops the input for good rather than delaying it; other events take the
    // default path.
    return IsUserInput(type) || QObject::eventFilter(watched, event);
}
