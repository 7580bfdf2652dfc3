// The falling-block game: a 6 x 6 x 12 well in the oblique projection, played with the
// arrows, the space bar and Enter, fed one fall step per timer tick.
#pragma once

#include <functional>
#include <memory>

#include "games/BlockBoard.h"
#include "plot/GameTemplate.h"

class CGraphEnvironment;
class IGameTimer;

// Makes the board of a new game; tests give boards with chosen shapes, or ones that fail.
using CBoardFactory = std::function<std::unique_ptr<CBlockBoard>()>;

class CGui3DBlock : public COrvGameTemplate {
public:
    static constexpr int kWidth = 6;
    static constexpr int kDepth = 6;
    static constexpr int kHeight = 12;

    // Not running and without a board until Start. `timer` may be empty or expire: then no
    // timer is set or killed, and the game falls only on Enter. Without a factory the
    // boards are 6 x 6 x 12 with random shapes.
    CGui3DBlock(CGraphEnvironment& env, std::weak_ptr<IGameTimer> timer,
                CBoardFactory makeBoard = {});
    ~CGui3DBlock() override;

    // Makes a fresh board and starts the timer. When the board cannot be made the game is
    // left not running and the CTextError ("Init ERROR!") is passed on for the host to show.
    void Start() override;
    void Stop() override;
    bool IsRunning() const override { return m_bRunning; }
    void DrawGame() override;
    GameResult HandleKey(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    void DrawPicture(CDrawSurface& dc) override;

    // Action 0..10 through the action table onto the board; no change without a board.
    GameResult DoAction(int action);

    // The board while running, else null.
    const CBlockBoard* Board() const { return m_pBoard.get(); }
    CBlockBoard* Board() { return m_pBoard.get(); }

    // The turn the next space bar press tries first, shared by all games and kept between
    // them; tests read it and put it where they need it.
    static int RotationCursor() { return s_nRotationCursor; }
    static void SetRotationCursor(int cursor) { s_nRotationCursor = cursor; }

private:
    static int s_nRotationCursor;

    CGraphEnvironment& env;
    std::weak_ptr<IGameTimer> timer;
    CBoardFactory makeBoard;
    bool m_bRunning = false;
    std::unique_ptr<CBlockBoard> m_pBoard;
};
