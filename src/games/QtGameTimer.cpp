#include "games/QtGameTimer.h"

CQtGameTimer::CQtGameTimer(std::function<void(int id)> tick) : onTick(std::move(tick)) {
    // A coarse timer may drift by 5 % of its period; the fall pace should not.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] {
        if (onTick) {
            onTick(timerId);
        }
    });
}

void CQtGameTimer::Start(int id, int periodMs) {
    // Setting a running timer again restarts it with the new period, as SetTimer does.
    timerId = id;
    timer.start(periodMs);
}

void CQtGameTimer::Stop(int id) {
    if (id == timerId) {
        timer.stop();
    }
}
