// The timer a game sets and kills instead of a window's message timer, so that the game
// runs without one in tests. The main frame owns the real one (CQtGameTimer); a game holds
// it weakly, since at program exit the frame, and its timer, are gone before the game.
#pragma once

// The game timer on the main frame: one tick per fall step.
constexpr int GAME_TIMER_ID = 101;
constexpr int GAME_TIMER_PERIOD_MS = 1800;

class IGameTimer {
public:
    virtual ~IGameTimer() = default;
    // Starts (or restarts) timer `id` with a tick every `periodMs` milliseconds.
    virtual void Start(int id, int periodMs) = 0;
    // Kills timer `id`; a timer that does not run stays stopped.
    virtual void Stop(int id) = 0;
};
