// The status bar's panes: pane 0, the stretching message pane ("就绪" when idle, prompts and
// the mouse read-out), and the Caps Lock, Num Lock and Scroll Lock indicators.
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

class CStatusPanes : public QObject {
public:
    // Adds the panes to `bar`, which owns them.
    explicit CStatusPanes(QStatusBar* bar);

    void SetPaneText(const QString& text);
    QString PaneText() const;
    // Shows the idle message.
    void ShowIdle();

    // The lock indicators follow the keyboard state the window system reports with key
    // events; this sets them directly.
    void SetLockState(bool caps, bool num, bool scroll);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* message;
    QLabel* caps;
    QLabel* num;
    QLabel* scroll;
    bool scrollOn = false;
};
