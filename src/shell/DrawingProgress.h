// What the window does while a full rendering runs: it goes on handling events, with the
// user's input held back except Esc, which cancels the drawing; once the drawing has run for a
// moment it shows how far it is in the status bar, with a busy cursor. One per rendering.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class CDrawingProgress : public QObject {
    Q_OBJECT

public:
    explicit CDrawingProgress(QObject* parent = nullptr);
    ~CDrawingProgress() override;
    CDrawingProgress(const CDrawingProgress&) = delete;
    CDrawingProgress& operator=(const CDrawingProgress&) = delete;

    // The environment's progress callback: `done` is the share drawn (0 ... 1). Handles the
    // events that came meanwhile; false once Esc was pressed.
    bool Report(double done);

Q_SIGNALS:
    // "正在绘制… 45%  按 Esc 取消" while the drawing runs long; empty when it ended.
    void Text(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer clock;
    qint64 shownAt = -1;  // when the text was last shown, in ms of `clock`
    bool cancelled = false;
    bool busy = false;  // the busy cursor is shown
};
