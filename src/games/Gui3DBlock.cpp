/*
 * Runs the falling-block game over a CBlockBoard. Start makes a board through the factory, starts
 * the fall timer and spawns the first piece. Stop kills the timer and drops the board. HandleKey
 * turns keys into numbered actions, which the action table maps to board commands: Enter is a fall
 * step, and the space bar cycles through the turns. The rotation cursor is static, so every game
 * shares it.
 */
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
constexpr BlockCommand kActionCommands[] = {
    BlockCommand::Fall,
    BlockCommand::TurnXZBack,
    BlockCommand::TurnXZForward,
    BlockCommand::TurnYZBack,
    BlockCommand::TurnXYForward,
    BlockCommand::TurnXYBack,
    BlockCommand::TurnYZForward,
    BlockCommand::XMinus,
    BlockCommand::XPlus,
    BlockCommand::YMinus,
    BlockCommand::YPlus,
};
// Counting the table keeps DoAction's range check in step with its entries, giving actions 0..10.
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
    env.MarkDirty();
    // The old board is dropped before the factory runs, so after a failed start Board() gives
    // null.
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
    // A factory that returns null is not an error: the game just stays not running, and no timer
    // is started.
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
    // A second Stop, or one on a game that never ran, leaves the timer and the environment alone.
    // This lets the destructor call Stop after an earlier one.
    if (!m_bRunning) {
        return;
    }
    m_bRunning = false;
    env.MarkDirty();  // the next paint renders the graph afresh
    if (const auto t = timer.lock()) {
        t->Stop(GAME_TIMER_ID);
    }
    m_pBoard.reset();
}

GameResult CGui3DBlock::DoAction(int action) {
    // A missing board, or an action outside the table, reports no change instead of indexing past
    // kActionCommands.
    if (!m_pBoard || action < 0 || action >= kActionCount) {
        return GameResult::GAME_NOCHANGE;
    }
    return m_pBoard->Apply(kActionCommands[action]);
}

GameResult CGui3DBlock::HandleKey(unsigned nChar, unsigned /*nRepCnt*/, unsigned /*nFlags*/) {
    // SetRotationCursor can store any value, so the cursor is first brought into 0..5. Since %
    // keeps the sign, -1 % 6 is -1, and adding 6 gives 5.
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
                // With cursor 4, action 5 (TurnXYBack) is tried first. If it is blocked, action 6
                // is tried next, and cursor 6 wraps to action 1.
                const GameResult r = DoAction(s_nRotationCursor % kTurnCount + 1);
                // The cursor also advances after a success, so the next press starts with the
                // following turn.
                ++s_nRotationCursor;
                if (r != GameResult::GAME_NOCHANGE) {
                    return r;
                }
            }
            return GameResult::GAME_NOCHANGE;
        // Through the table, Left and Right move along y (YMinus, YPlus), and Up and Down along x
        // (XMinus, XPlus).
        case VK_LEFT:
            return DoAction(kLeftAction);
        case VK_UP:
            return DoAction(kUpAction);
        case VK_RIGHT:
            return DoAction(kRightAction);
        case VK_DOWN:
            return DoAction(kDownAction);
        default:
            return GameResult::GAME_NOCHANGE;
    }
}

void CGui3DBlock::DrawGame() {
    if (!m_pBoard) {
        return;
    }
    // DrawPicture checks for the board again itself, since it can also be called directly.
    env.ComposePicture([this](CDrawSurface& dc) { DrawPicture(dc); });
}

void CGui3DBlock::DrawPicture(CDrawSurface& dc) {
    if (!m_pBoard) {
        return;
    }
    CBlockPicture(env, *m_pBoard).Draw(dc);
}
