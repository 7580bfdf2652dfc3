// The falling-block game: starting and stopping with its timer, the keys, the turns the
// space bar walks through, and what happens when its board cannot be made.
#include <gtest/gtest.h>

#include <new>

#include "expr/TextError.h"
#include "games/BlockCommands.h"
#include "games/GameKeys.h"
#include "games_fixture.h"

namespace {

using BlockGame = GameFixture;

TEST_F(BlockGame, StartsWithAPieceAtTheTopAndTheTimerRunning) {
    env.Render();
    CGui3DBlock& g = StartGame({0});
    EXPECT_TRUE(g.IsRunning());
    EXPECT_TRUE(env.IsDirty());
    EXPECT_EQ(timer->calls, std::vector<CFakeTimer::Call>{CFakeTimer::Started()});
    ASSERT_NE(g.Board(), nullptr);
    EXPECT_EQ(CellsOf(Piece()), (CellSet{{2, 3, 11}, {3, 3, 11}, {4, 3, 11}, {5, 3, 11}}));
    EXPECT_EQ(g.Board()->Score(), 0);
}

TEST_F(BlockGame, StopsOnceKillingTheTimerAndDroppingTheBoard) {
    CGui3DBlock& g = StartGame({0});
    // Nothing renders the graph while the game runs, so the graph comes back in full.
    g.Stop();
    EXPECT_FALSE(g.IsRunning());
    EXPECT_TRUE(env.IsDirty());
    EXPECT_EQ(g.Board(), nullptr);

    PrepareStart();
    env.Render();
    g.Stop();  // not running: nothing happens
    EXPECT_FALSE(env.IsDirty());
    EXPECT_EQ(timer->calls,
              (std::vector<CFakeTimer::Call>{CFakeTimer::Started(), CFakeTimer::Stopped()}));
}

TEST_F(BlockGame, DestroyingARunningGameStopsItsTimer) {
    StartGame({0});
    env.SetGame(nullptr);
    EXPECT_EQ(timer->calls,
              (std::vector<CFakeTimer::Call>{CFakeTimer::Started(), CFakeTimer::Stopped()}));
}

TEST_F(BlockGame, RunsWithoutATimerOnceTheTimerIsGone) {
    MakeGame(BoardsOf({0}));
    timer.reset();  // the main window is gone
    game->Start();
    EXPECT_TRUE(game->IsRunning());
    EXPECT_EQ(game->HandleKey(VK_RETURN, 1, 0), GameResult::GAME_MOVED);
    game->Stop();
    EXPECT_FALSE(game->IsRunning());
}

struct KeyCase {
    const char* name;
    unsigned key;
    int dx, dy, dz;
    GameResult result;
};

const KeyCase kKeyCases[] = {
    {"EnterFalls", VK_RETURN, 0, 0, -1, GameResult::GAME_MOVED},
    {"UpAwayFromTheViewer", VK_UP, -1, 0, 0, GameResult::GAME_MOVED},
    {"DownTowardTheViewer", VK_DOWN, 1, 0, 0, GameResult::GAME_MOVED},
    {"LeftToTheLeft", VK_LEFT, 0, -1, 0, GameResult::GAME_MOVED},
    {"RightToTheRight", VK_RIGHT, 0, 1, 0, GameResult::GAME_MOVED},
    {"OtherKeyIgnored", 'A', 0, 0, 0, GameResult::GAME_NOCHANGE},
    {"EscapeIgnored", 0x1B, 0, 0, 0, GameResult::GAME_NOCHANGE},
};

class Keys : public GameFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, MoveTheSquareOneCell) {
    const KeyCase& c = GetParam();
    StartGame({2});
    const BlockPiece before = Piece();
    EXPECT_EQ(game->HandleKey(c.key, 1, 0), c.result);
    BlockPiece expected = before;
    for (BlockCell* cell : {&expected.cells[0], &expected.cells[1], &expected.cells[2],
                            &expected.cells[3], &expected.pivot}) {
        cell->x = static_cast<std::int8_t>(cell->x + c.dx);
        cell->y = static_cast<std::int8_t>(cell->y + c.dy);
        cell->z = static_cast<std::int8_t>(cell->z + c.dz);
    }
    EXPECT_EQ(Piece(), expected);
}

INSTANTIATE_TEST_SUITE_P(Block, Keys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The board command the space bar tries first at each cursor position.
constexpr BlockCommand kSpaceTurns[6] = {BlockCommand::TurnXZBack, BlockCommand::TurnXZForward,
                                BlockCommand::TurnYZBack, BlockCommand::TurnXYForward,
                                BlockCommand::TurnXYBack, BlockCommand::TurnYZForward};

// The L shape three layers down, where every one of the six turns fits and changes it.
BlockPiece PieceAfterTurn(BlockCommand command) {
    CBlockBoard board(6, 6, 12, Shapes({3}));
    board.SpawnPiece();
    for (int i = 0; i < 3; ++i) {
        board.Apply(BlockCommand::Fall);
    }
    EXPECT_EQ(board.Apply(command), GameResult::GAME_MOVED);
    return board.Piece();
}

class SpaceBar : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SpaceBar, TurnsByTheCursorAndAdvancesIt) {
    const int cursor = GetParam();
    StartGame({3});
    for (int i = 0; i < 3; ++i) {
        game->HandleKey(VK_RETURN, 1, 0);
    }
    // A cursor left anywhere counts modulo 6.
    CGui3DBlock::SetRotationCursor(cursor + 6 * 5);
    EXPECT_EQ(game->HandleKey(VK_SPACE, 1, 0), GameResult::GAME_MOVED);
    EXPECT_EQ(Piece(), PieceAfterTurn(kSpaceTurns[cursor]));
    EXPECT_EQ(CGui3DBlock::RotationCursor() % 6, (cursor + 1) % 6);
}

INSTANTIATE_TEST_SUITE_P(Cursor, SpaceBar, ::testing::Range(0, 6));

TEST_F(BlockGame, SpaceSkipsBlockedTurnsWithinOnePress) {
    // The row at the top: both (x, z) turns leave the well, so cursor 0 and 1 are skipped
    // and the (y, z) turn at cursor 2 keeps it as it is; the (x, y) turn at 3 fits.
    StartGame({0});
    CGui3DBlock::SetRotationCursor(0);
    EXPECT_EQ(game->HandleKey(VK_SPACE, 1, 0), GameResult::GAME_MOVED);
    EXPECT_EQ(CellsOf(Piece()), (CellSet{{3, 4, 11}, {3, 3, 11}, {3, 2, 11}, {3, 1, 11}}));
    EXPECT_EQ(CGui3DBlock::RotationCursor(), 4);
}

TEST_F(BlockGame, SpaceWithEveryTurnBlockedChangesNothingAndKeepsTheCursor) {
    StartGame({0});
    *game->Board()->CellAt(3, 4, 11) = 1;  // blocks both (x, y) turns
    const BlockPiece before = Piece();
    CGui3DBlock::SetRotationCursor(4);
    EXPECT_EQ(game->HandleKey(VK_SPACE, 1, 0), GameResult::GAME_NOCHANGE);
    EXPECT_EQ(Piece(), before);
    EXPECT_EQ(CGui3DBlock::RotationCursor() % 6, 4);
}

TEST_F(BlockGame, TheTurnCursorCarriesOverToTheNextGame) {
    StartGame({3});
    CGui3DBlock::SetRotationCursor(0);
    for (int i = 0; i < 3; ++i) {
        game->HandleKey(VK_RETURN, 1, 0);
    }
    ASSERT_EQ(game->HandleKey(VK_SPACE, 1, 0), GameResult::GAME_MOVED);
    game->Stop();

    StartGame({3});  // a new game: the cursor is the class's
    for (int i = 0; i < 3; ++i) {
        game->HandleKey(VK_RETURN, 1, 0);
    }
    ASSERT_EQ(game->HandleKey(VK_SPACE, 1, 0), GameResult::GAME_MOVED);
    EXPECT_EQ(Piece(), PieceAfterTurn(kSpaceTurns[1]));
}

TEST_F(BlockGame, DoesNothingWithoutABoard) {
    MakeGame(BoardsOf({0}));
    for (int round = 0; round < 2; ++round) {  // before Start, and after Stop
        for (unsigned key : {VK_RETURN, VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, 0u}) {
            EXPECT_EQ(game->HandleKey(key, 1, 0), GameResult::GAME_NOCHANGE) << key;
        }
        for (int action : {-1, 0, 10, 11}) {
            EXPECT_EQ(game->DoAction(action), GameResult::GAME_NOCHANGE) << action;
        }
        game->Start();
        game->Stop();
    }
}

TEST_F(BlockGame, IgnoresActionsOutsideTheTable) {
    StartGame({2});
    const BlockPiece before = Piece();
    EXPECT_EQ(game->DoAction(-1), GameResult::GAME_NOCHANGE);
    EXPECT_EQ(game->DoAction(11), GameResult::GAME_NOCHANGE);
    EXPECT_EQ(Piece(), before);
}

TEST_F(BlockGame, TicksAfterGameOverKeepReportingIt) {
    StartGame({0});
    GameResult r = GameResult::GAME_MOVED;
    for (int i = 0; i < 200 && r != GameResult::GAME_OVER; ++i) {
        r = game->HandleKey(VK_RETURN, 1, 0);
    }
    ASSERT_EQ(r, GameResult::GAME_OVER);
    // The overlapping piece lands on the full column again and again; no turn fits.
    EXPECT_EQ(game->HandleKey(VK_RETURN, 1, 0), GameResult::GAME_OVER);
    EXPECT_EQ(game->HandleKey(VK_RETURN, 1, 0), GameResult::GAME_OVER);
    EXPECT_EQ(game->HandleKey(VK_SPACE, 1, 0), GameResult::GAME_NOCHANGE);
    EXPECT_TRUE(game->IsRunning());  // only the host stops it
}

struct BoardFailure {
    const char* name;
    CBoardFactory factory;
};

class StartFailure : public GameFixture, public ::testing::WithParamInterface<BoardFailure> {};

TEST_P(StartFailure, LeavesTheGameNotRunningAndPassesInitErrorOn) {
    MakeGame(GetParam().factory);
    try {
        game->Start();
        ADD_FAILURE() << "Start did not report the failure";
    } catch (const CTextError& error) {
        EXPECT_EQ(error.Text(), "Init ERROR!");
    }
    EXPECT_FALSE(game->IsRunning());
    EXPECT_EQ(game->Board(), nullptr);
    EXPECT_TRUE(timer->calls.empty());
    game->Stop();
    env.SetGame(nullptr);
    EXPECT_TRUE(timer->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, StartFailure,
    ::testing::Values(
        BoardFailure{"BadSize", [] { return std::make_unique<CBlockBoard>(6, 6, 0); }},
        BoardFailure{"NoMemory", []() -> std::unique_ptr<CBlockBoard> { throw std::bad_alloc(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
