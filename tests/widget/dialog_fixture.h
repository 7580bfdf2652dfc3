// Shared pieces of the dialog tests: a clean environment, the messages the dialogs show,
// a stand-in view that counts full redraws, and a driver for the modal dialogs a command
// opens.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPaintEvent>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "plot/GraphEnvironment.h"
#include "shell/FullRedraw.h"
#include "shell/MessageBox.h"
#include "shell/ShellGlobals.h"

// Stands in for the view: full redraws repaint it.
class CRedrawProbe : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

class CDialogFixture {
public:
    QStringList messages;
    CRedrawProbe probe;

    // Call from init(): no objects, start settings, messages collected, redraws counted.
    void Reset() {
        theEnvironment.ClearObjects();
        ResetViewSettings();
        messages.clear();
        SetMessageInterceptor([this](const QString& text) { messages << text; });
        if (!probe.isVisible()) {
            probe.resize(200, 150);
            probe.show();
            QVERIFY(QTest::qWaitForWindowExposed(&probe));
        }
        SetFullRedrawTarget(&probe);
        Settle();
        probe.paints = 0;
    }

    // Delivers what is pending, so a requested redraw has been painted.
    void Settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    bool RedrawRequested() {
        Settle();
        return probe.paints > 0;
    }
};

// Runs `action`; every modal dialog that opens meanwhile is passed to `handle`, which
// closes it. Returns how many were handled.
inline int WithModalDialogs(const std::function<void()>& action,
                            const std::function<void(QDialog*)>& handle) {
    int handled = 0;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            ++handled;
            handle(dialog);
            // A handler that stopped at a failed check leaves its dialog open; close it so
            // the test ends instead of waiting in the modal loop.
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
