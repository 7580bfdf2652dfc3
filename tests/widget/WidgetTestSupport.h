// What the widget tests share: the program's message boxes recorded and closed, pending
// events delivered, modal dialogs driven, buttons found by their text, paints counted and
// pixels of a colour counted.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

// Every message box shown while it lives is recorded (text and caption) and answered as the
// user would: with `answer` when the box has that button (a question), else with OK, so the
// code that showed it goes on.
class CMessageCatcher : public QObject {
public:
    CMessageCatcher() { qApp->installEventFilter(this); }
    ~CMessageCatcher() override { qApp->removeEventFilter(this); }
    CMessageCatcher(const CMessageCatcher&) = delete;
    CMessageCatcher& operator=(const CMessageCatcher&) = delete;

    QStringList messages;
    QStringList captions;
    QMessageBox::StandardButton answer = QMessageBox::Ok;

    void Clear() {
        messages.clear();
        captions.clear();
        answer = QMessageBox::Ok;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                messages << box->text();
                captions << box->windowTitle();
                // Closed from its own modal loop, which has not started yet.
                QPointer<QMessageBox> shown(box);
                QTimer::singleShot(0, box, [shown, button = answer] {
                    if (!shown) {
                        return;
                    }
                    if (QAbstractButton* pressed = shown->button(button)) {
                        pressed->click();
                    } else {
                        shown->done(QMessageBox::Ok);
                    }
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Delivers what is pending, so requested paints have happened.
inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Runs `action`; each modal dialog (other than a message box) that opens meanwhile is
// handed to `handle`, which should close it (one that stays open, as after a failed check,
// is rejected). Returns how many were handled.
inline int WithModalDialogs(const std::function<void()>& action,
                            const std::function<void(QDialog*)>& handle) {
    int handled = 0;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible() && !qobject_cast<QMessageBox*>(dialog)) {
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

inline QPushButton* ButtonWithText(QWidget* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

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

// Pixels of `image` (at its device pixel ratio) whose colour is exactly `color`.
inline int CountColor(const QImage& image, QRgb color) {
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

// Types like a user does: Latin keys as key presses, other characters through the input
// method, one character at a time.
inline void TypeText(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(field, &commit);
        }
    }
}
