#include "games/Gui3DBlock.h"

#include <iterator>
#include <new>

#include "expr/TextError.h"
#include "games/BlockCommands.h"
#include "games/BlockPicture.h"
#include "games/GameKeys.h"
#include "games/GameTimer.h"
#include "plot/GraphEnvironment.h"

namespace {

// Game action -> board command. Actions 1..6 are the turns the space bar walks through.
constexpr int kActionCommands[] = {
    BLOCK_FALL,
    BLOCK_TURN_XZ_BACK,
    BLOCK_TURN_XZ_FORWARD,
    BLOCK_TURN_YZ_BACK,
    BLOCK_TURN_XY_FORWARD,
    BLOCK_TURN_XY_BACK,
    BLOCK_TURN_YZ_FORWARD,
    BLOCK_X_MINUS,
    BLOCK_X_PLUS,
    BLOCK_Y_MINUS,
    BLOCK_Y_PLUS,
};
constexpr int kActionCount = static_cast<int>(std::size(kActionCommands));

constexpr int kFallAction = 0;
constexpr int kTurnCount = 6;  // actions 1..6
constexpr int kUpAction = 7;
constexpr int kDownAction = 8;
constexpr int kLeftAction = 9;
constexpr int kRightAction = 10;

}  // namespace

int CGui3DBlock::s_nRotationCursor = 0;

CGui3DBlock::CGui3DBlock(CGraphEnvironment& environment, std::weak_ptr<IGameTimer> gameTimer,
                         CBoardFactory boards)
    : env(environment), timer(std::move(gameTimer)), makeBoard(std::move(boards)) {
    if (!makeBoard) {
        makeBoard = [] { return std::make_unique<CBlockBoard>(kWidth, kDepth, kHeight); };
    }
}

CGui3DBlock::~CGui3DBlock() {
    Stop();
}

void CGui3DBlock::Start() {
    m_bRunning = true;
    env.dirty = true;
    m_pBoard.reset();
    try {
        m_pBoard = makeBoard();
    } catch (const std::bad_alloc&) {
        m_bRunning = false;
        throw CTextError("Init ERROR!");
    } catch (...) {
        m_bRunning = false;
        throw;
    }
    if (!m_pBoard) {
        m_bRunning = false;
        return;
    }
    if (const auto t = timer.lock()) {
        t->Start(GAME_TIMER_ID, GAME_TIMER_PERIOD_MS);
    }
    m_pBoard->SpawnPiece();  // the empty well always fits
}

void CGui3DBlock::Stop() {
    if (!m_bRunning) {
        return;
    }
    m_bRunning = false;
    env.dirty = true;  // the next paint renders the graph afresh
    if (const auto t = timer.lock()) {
        t->Stop(GAME_TIMER_ID);
    }
    m_pBoard.reset();
}

GameResult CGui3DBlock::DoAction(int action) {
    if (!m_pBoard || action < 0 || action >= kActionCount) {
        return GAME_NOCHANGE;
    }
    return m_pBoard->Apply(kActionCommands[action]);
}

GameResult CGui3DBlock::HandleKey(unsigned nChar, unsigned /*nRepCnt*/, unsigned /*nFlags*/) {
    s_nRotationCursor %= kTurnCount;
    if (s_nRotationCursor < 0) {
        s_nRotationCursor += kTurnCount;
    }
    switch (nChar) {
        case VK_RETURN:
            return DoAction(kFallAction);
        case VK_SPACE:
            // The first turn from the cursor on that changes the piece; blocked turns are
            // skipped within the same press.
            for (int tries = 0; tries < kTurnCount; ++tries) {
                const GameResult r = DoAction(s_nRotationCursor % kTurnCount + 1);
                ++s_nRotationCursor;
                if (r != GAME_NOCHANGE) {
                    return r;
                }
            }
            return GAME_NOCHANGE;
        case VK_LEFT:
            return DoAction(kLeftAction);
        case VK_UP:
            return DoAction(kUpAction);
        case VK_RIGHT:
            return DoAction(kRightAction);
        case VK_DOWN:
            return DoAction(kDownAction);
        default:
            return GAME_NOCHANGE;
    }
}

void CGui3DBlock::DrawGame() {
    if (!m_pBoard) {
        return;
    }
    env.ComposePicture([this](CDrawSurface& dc) { DrawPicture(dc); });
}

void CGui3DBlock::DrawPicture(CDrawSurface& dc) {
    if (!m_pBoard) {
        return;
    }
    CBlockPicture(env, *m_pBoard).Draw(dc);
}
