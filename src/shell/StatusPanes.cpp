#include "shell/StatusPanes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace {

QString IdleText() {
    return QCoreApplication::translate("CStatusPanes", "就绪");
}

// The X11 key-event state bits of Caps Lock and (on every usual keymap) Num Lock.
constexpr quint32 kX11LockMask = 0x02;
constexpr quint32 kX11NumLockMask = 0x10;

QLabel* Indicator(QStatusBar* bar, const QString& text) {
    auto* label = new QLabel(bar);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Wide enough for its text, shown or not, so the panes never move.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 12);
    label->setProperty("indicatorText", text);
    bar->addPermanentWidget(label);
    return label;
}

void Show(QLabel* indicator, bool on) {
    indicator->setText(on ? indicator->property("indicatorText").toString() : QString());
}

}  // namespace

CStatusPanes::CStatusPanes(QStatusBar* bar) : QObject(bar) {
    message = new QLabel(IdleText(), bar);
    message->setObjectName(QStringLiteral("messagePane"));
    message->setTextFormat(Qt::PlainText);
    message->setMinimumWidth(1);  // a long read-out must not widen the window
    bar->addWidget(message, 1);
    caps = Indicator(bar, QCoreApplication::translate("CStatusPanes", "大写"));
    num = Indicator(bar, QCoreApplication::translate("CStatusPanes", "数字"));
    scroll = Indicator(bar, QCoreApplication::translate("CStatusPanes", "滚动"));
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        qApp->installEventFilter(this);
    }
}

void CStatusPanes::SetPaneText(const QString& text) {
    message->setText(text);
}

QString CStatusPanes::PaneText() const {
    return message->text();
}

void CStatusPanes::ShowIdle() {
    SetPaneText(IdleText());
}

void CStatusPanes::SetLockState(bool capsOn, bool numOn, bool scrollLockOn) {
    Show(caps, capsOn);
    Show(num, numOn);
    Show(scroll, scrollLockOn);
}

bool CStatusPanes::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if ((press || event->type() == QEvent::KeyRelease) &&
        watched->isWindowType()) {  // once per key, not once per widget it passes
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key event carries the state from before the key: a lock key's press turns its
        // lock over, and its release (whose state is not yet updated) is not looked at.
        const quint32 state = key->nativeModifiers();
        bool capsOn = (state & kX11LockMask) != 0;
        bool numOn = (state & kX11NumLockMask) != 0;
        switch (key->key()) {
            case Qt::Key_CapsLock:
                capsOn = !capsOn;
                break;
            case Qt::Key_NumLock:
                numOn = !numOn;
                break;
            case Qt::Key_ScrollLock:
                scrollOn = press && !key->isAutoRepeat() ? !scrollOn : scrollOn;
                break;
            default:
                break;
        }
        const bool ownRelease =
            !press && (key->key() == Qt::Key_CapsLock || key->key() == Qt::Key_NumLock);
        if (!ownRelease) {
            SetLockState(capsOn, numOn, scrollOn);
        }
    }
    return QObject::eventFilter(watched, event);
}
