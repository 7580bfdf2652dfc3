// The game timer over a QTimer: the main frame owns one (through a shared_ptr, which the
// games observe weakly) and gets every tick on the user-interface thread.
#pragma once

#include <QTimer>
#include <functional>

#include "games/GameTimer.h"

class CQtGameTimer : public IGameTimer {
public:
    // `onTick` is called with the timer's id at every tick.
    explicit CQtGameTimer(std::function<void(int id)> onTick);
    CQtGameTimer(const CQtGameTimer&) = delete;
    CQtGameTimer& operator=(const CQtGameTimer&) = delete;

    void Start(int id, int periodMs) override;
    void Stop(int id) override;

    bool IsActive() const { return timer.isActive(); }
    int Period() const { return timer.interval(); }

private:
    QTimer timer;
    int timerId = 0;
    std::function<void(int id)> onTick;
};
