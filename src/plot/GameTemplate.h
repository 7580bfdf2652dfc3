// The interface of a game that can own the graph view: it is started and stopped, draws the
// whole view while it runs and takes the view's keys and the timer's ticks. The environment
// holds the current game and hands the paint to it; the games themselves live above.
#pragma once

class CDrawSurface;

// What a key or a tick did to a game.
enum class GameResult : int {
    GAME_NOCHANGE = 0,  // nothing changed: no redraw is needed
    GAME_MOVED = 1,     // the picture changed
    GAME_LANDED = 2,    // a piece landed and a new one was put in at the top
    GAME_OVER = 3,      // the game is over: the host stops it and tells the user
};

class COrvGameTemplate {
public:
    // A running game stops itself here.
    virtual ~COrvGameTemplate() = default;

    virtual void Start() = 0;
    // Ends a running game; does nothing when it is not running.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    // Draws the whole game picture onto the surface of the environment's current paint.
    virtual void DrawGame() = 0;
    // One key (a virtual-key code) or one timer tick (the code of Enter).
    virtual GameResult HandleKey(unsigned nChar, unsigned nRepCnt, unsigned nFlags) = 0;
    // The same picture onto any surface, for saving it as a drawing (SVG, PDF).
    virtual void DrawPicture(CDrawSurface& dc) = 0;

protected:
    COrvGameTemplate() = default;
    COrvGameTemplate(const COrvGameTemplate&) = delete;
    COrvGameTemplate& operator=(const COrvGameTemplate&) = delete;
};
