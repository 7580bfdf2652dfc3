// The game host without any widget: what the main frame and the view do with the current
// game on the game command, on a timer tick, on a key and when a curve dialog is accepted.
// It tells them what to show; they request the redraw and show the message themselves.
#pragma once

#include <QtGlobal>
#include <memory>
#include <string>

#include "games/Gui3DBlock.h"

class CGraphEnvironment;
class IGameTimer;

struct CGameReply {
    bool handled = false;  // the game took the key; otherwise the view handles it itself
    bool redraw = false;   // request a full redraw
    std::string message;   // show this in a message box when not empty
};

class CGameHost {
public:
    static constexpr const char* kGameOverText = QT_TRANSLATE_NOOP("CGameHost", "游戏结束");

    // `timer` is the main frame's game timer; the games hold it weakly.
    CGameHost(CGraphEnvironment& env, std::weak_ptr<IGameTimer> timer,
              CBoardFactory makeBoard = {});

    // The "3D 俄罗斯方块" command: the current game, if any, is destroyed (which stops it),
    // and a new falling-block game is made current and started. When its board cannot be
    // made the reply carries "Init ERROR!" and the new game stays current, not running.
    CGameReply NewBlockGame();
    // A tick of the game timer: the same as Enter. Always asks for a redraw; at game over the
    // game is stopped already and the reply carries "游戏结束".
    CGameReply Tick();
    // A key in the view, as a virtual-key code (GameKeyFromQtKey). Not handled unless a game
    // runs. A redraw is asked for when the game changed; at game over as for Tick.
    CGameReply Key(unsigned nChar, unsigned nRepCnt = 1, unsigned nFlags = 0);
    // True while a game runs: it takes the keys and draws the view; mouse moves are ignored.
    bool OwnsView() const;
    // A curve dialog was accepted: the game stops and timer 101 is killed.
    void StopGame();

private:
    CGameReply GameOver(CGameReply reply);

    CGraphEnvironment& env;
    std::weak_ptr<IGameTimer> timer;
    CBoardFactory makeBoard;
};
