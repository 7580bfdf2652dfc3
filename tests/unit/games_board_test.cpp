// The rules of the falling-block well: spawning, moves and turns, landing, clearing layers,
// the score and the end of the game.
#include <gtest/gtest.h>

#include "expr/TextError.h"
#include "games/BlockCommands.h"
#include "games_fixture.h"

namespace {

struct SpawnCase {
    int source;  // what the shape source gives
    CellSet cells;
    BlockCell pivot;
};

const SpawnCase kSpawnCases[] = {
    {0, {{2, 3, 11}, {3, 3, 11}, {4, 3, 11}, {5, 3, 11}}, {3, 3, 11}},
    {1, {{2, 3, 11}, {3, 3, 11}, {4, 3, 11}, {3, 4, 11}}, {3, 3, 11}},
    {2, {{3, 3, 11}, {3, 4, 11}, {4, 3, 11}, {4, 4, 11}}, {3, 4, 11}},
    {3, {{2, 3, 11}, {3, 3, 11}, {4, 3, 11}, {4, 4, 11}}, {4, 3, 11}},
    {4, {{2, 3, 11}, {3, 3, 11}, {3, 4, 11}, {4, 4, 11}}, {3, 3, 11}},
    // The source's value is taken modulo 5.
    {7, {{3, 3, 11}, {3, 4, 11}, {4, 3, 11}, {4, 4, 11}}, {3, 4, 11}},
    {1000003, {{2, 3, 11}, {3, 3, 11}, {4, 3, 11}, {4, 4, 11}}, {4, 3, 11}},
    {-1, {{2, 3, 11}, {3, 3, 11}, {3, 4, 11}, {4, 4, 11}}, {3, 3, 11}},
};

class Spawn : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(Spawn, PutsTheShapeAtTheTopCentreOfTheWell) {
    CBlockBoard board(6, 6, 12, Shapes({GetParam().source}));
    ASSERT_TRUE(board.SpawnPiece());
    EXPECT_EQ(CellsOf(board.Piece()), GetParam().cells);
    EXPECT_EQ(board.Piece().pivot, GetParam().pivot);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Spawn, ::testing::ValuesIn(kSpawnCases));

TEST(BlockBoard, KeepsCellsLayerByLayerWithXRunningFastest) {
    CBlockBoard board(6, 6, 12, Shapes({0}));
    int w = 0;
    int d = 0;
    int h = 0;
    const std::uint8_t* grid = board.GetSize(w, d, h);
    EXPECT_EQ(std::tie(w, d, h), std::make_tuple(6, 6, 12));
    EXPECT_EQ(board.CellAt(0, 0, 0), grid);
    EXPECT_EQ(board.CellAt(1, 0, 0), grid + 1);
    EXPECT_EQ(board.CellAt(0, 1, 0), grid + 6);
    EXPECT_EQ(board.CellAt(0, 0, 1), grid + 36);
    EXPECT_EQ(board.CellAt(5, 5, 11), grid + 431);
    EXPECT_TRUE(std::all_of(grid, grid + 432, [](std::uint8_t b) { return b == 0; }));
}

TEST(BlockBoard, HasNoCellOutsideTheWell) {
    CBlockBoard board(6, 6, 12, Shapes({0}));
    const BlockCell outside[] = {{-1, 0, 0}, {6, 0, 0},  {0, -1, 0},
                                 {0, 6, 0},  {0, 0, -1}, {0, 0, 12}};
    for (const BlockCell& c : outside) {
        EXPECT_EQ(board.CellAt(c.x, c.y, c.z), nullptr) << ::testing::PrintToString(c);
    }
}

TEST(BlockBoard, CannotBeMadeWithSizesItCannotHold) {
    const std::tuple<int, int, int> sizes[] = {{0, 6, 12}, {6, -1, 12}, {6, 6, 128}};
    for (const auto& [w, d, h] : sizes) {
        try {
            CBlockBoard board(w, d, h, Shapes({0}));
            ADD_FAILURE() << w << " x " << d << " x " << h << " was made";
        } catch (const CTextError& error) {
            EXPECT_EQ(error.Text(), "Init ERROR!");
        }
    }
}

// --- moves ---

struct ShiftCase {
    const char* name;
    BlockCommand command;
    int dx, dy;
    int steps;  // accepted from the spawn place of the row along x (x 2..5, y 3)
};

const ShiftCase kShiftCases[] = {
    {"XPlusAtTheWallAlready", BlockCommand::XPlus, 1, 0, 0},
    {"XMinus", BlockCommand::XMinus, -1, 0, 2},
    {"YPlus", BlockCommand::YPlus, 0, 1, 2},
    {"YMinus", BlockCommand::YMinus, 0, -1, 3},
};

class ShiftToWall : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftToWall, MovesWholeUntilTheWallThenRefusesAsAWhole) {
    const ShiftCase& c = GetParam();
    CBlockBoard board(6, 6, 12, Shapes({0}));
    board.SpawnPiece();
    const BlockPiece start = board.Piece();
    for (int i = 0; i < c.steps; ++i) {
        ASSERT_EQ(board.Apply(c.command), GameResult::GAME_MOVED) << "step " << i;
    }
    EXPECT_EQ(board.Apply(c.command), GameResult::GAME_NOCHANGE);
    EXPECT_EQ(board.Apply(c.command), GameResult::GAME_NOCHANGE);

    BlockPiece expected = start;
    for (BlockCell* cell : {&expected.cells[0], &expected.cells[1], &expected.cells[2],
                            &expected.cells[3], &expected.pivot}) {
        cell->x = static_cast<std::int8_t>(cell->x + c.dx * c.steps);
        cell->y = static_cast<std::int8_t>(cell->y + c.dy * c.steps);
    }
    EXPECT_EQ(board.Piece(), expected);
}

INSTANTIATE_TEST_SUITE_P(Commands, ShiftToWall, ::testing::ValuesIn(kShiftCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlockBoard, TurnsTheRowInTheXYPlaneAboutItsPivotAndBack) {
    CBlockBoard board(6, 6, 12, Shapes({0}));
    board.SpawnPiece();
    const BlockPiece start = board.Piece();

    ASSERT_EQ(board.Apply(BlockCommand::TurnXYForward), GameResult::GAME_MOVED);
    EXPECT_EQ(CellsOf(board.Piece()), (CellSet{{3, 4, 11}, {3, 3, 11}, {3, 2, 11}, {3, 1, 11}}));
    EXPECT_EQ(board.Piece().pivot, (BlockCell{3, 3, 11}));

    ASSERT_EQ(board.Apply(BlockCommand::TurnXYBack), GameResult::GAME_MOVED);
    EXPECT_EQ(board.Piece(), start);
}

TEST(BlockBoard, TurnsTheRowUprightInTheXZPlaneOnceThereIsRoomAbove) {
    CBlockBoard board(6, 6, 12, Shapes({0}));
    board.SpawnPiece();
    const BlockPiece start = board.Piece();
    // At the top one end would leave the well: refused as a whole.
    EXPECT_EQ(board.Apply(BlockCommand::TurnXZBack), GameResult::GAME_NOCHANGE);
    EXPECT_EQ(board.Apply(BlockCommand::TurnXZForward), GameResult::GAME_NOCHANGE);
    EXPECT_EQ(board.Piece(), start);

    board.Apply(BlockCommand::Fall);
    board.Apply(BlockCommand::Fall);
    ASSERT_EQ(board.Apply(BlockCommand::TurnXZBack), GameResult::GAME_MOVED);
    EXPECT_EQ(CellsOf(board.Piece()), (CellSet{{3, 3, 8}, {3, 3, 9}, {3, 3, 10}, {3, 3, 11}}));
    EXPECT_EQ(board.Piece().pivot, (BlockCell{3, 3, 9}));
}

TEST(BlockBoard, RefusesATurnOntoAnOccupiedCellAsAWhole) {
    CBlockBoard board(6, 6, 12, Shapes({0}));
    board.SpawnPiece();
    const BlockPiece start = board.Piece();
    *board.CellAt(3, 1, 11) = 1;  // where the forward turn would put the far end

    EXPECT_EQ(board.Apply(BlockCommand::TurnXYForward), GameResult::GAME_NOCHANGE);
    EXPECT_EQ(board.Piece(), start);
    EXPECT_EQ(board.Apply(BlockCommand::TurnXYBack), GameResult::GAME_MOVED);  // the other way is free
}

TEST(BlockBoard, ATurnThatLeavesThePieceAsItWasIsNoChange) {
    // Every cell of the row has the pivot's y and z: a turn in the (y, z) plane keeps it.
    CBlockBoard board(6, 6, 12, Shapes({0}));
    board.SpawnPiece();
    board.Apply(BlockCommand::Fall);
    const BlockPiece before = board.Piece();
    EXPECT_EQ(board.Apply(BlockCommand::TurnYZForward), GameResult::GAME_NOCHANGE);
    EXPECT_EQ(board.Apply(BlockCommand::TurnYZBack), GameResult::GAME_NOCHANGE);
    EXPECT_EQ(board.Piece(), before);
}

TEST(BlockBoard, IgnoresUnknownCommands) {
    CBlockBoard board(6, 6, 12, Shapes({1}));
    board.SpawnPiece();
    const BlockPiece before = board.Piece();
    for (int command : {-1, 11, 1000}) {
        EXPECT_EQ(board.Apply(static_cast<BlockCommand>(command)), GameResult::GAME_NOCHANGE) << command;
    }
    EXPECT_EQ(board.Piece(), before);
    EXPECT_EQ(board.Score(), 0);
}

// --- landing, clearing, score ---

// Falls until the fall is blocked; returns the result of the blocked fall.
GameResult DropToLanding(CBlockBoard& board) {
    for (int i = 0; i < 64; ++i) {
        const GameResult r = board.Apply(BlockCommand::Fall);
        if (r != GameResult::GAME_MOVED) {
            return r;
        }
    }
    ADD_FAILURE() << "the piece never landed";
    return GameResult::GAME_NOCHANGE;
}

TEST(BlockBoard, LandsWhereTheFallIsBlockedAndSpawnsTheNextPiece) {
    CBlockBoard board(6, 6, 12, Shapes({0, 2}));
    board.SpawnPiece();
    for (int i = 0; i < 11; ++i) {
        ASSERT_EQ(board.Apply(BlockCommand::Fall), GameResult::GAME_MOVED) << "fall " << i;
    }
    EXPECT_EQ(board.Apply(BlockCommand::Fall), GameResult::GAME_LANDED);
    EXPECT_EQ(Layer(board, 0), (CellSet{{2, 3, 0}, {3, 3, 0}, {4, 3, 0}, {5, 3, 0}}));
    EXPECT_EQ(board.Score(), 1);
    // The next piece (the square) is at the top already.
    EXPECT_EQ(CellsOf(board.Piece()), (CellSet{{3, 3, 11}, {3, 4, 11}, {4, 3, 11}, {4, 4, 11}}));

    // The square lands on the row, one layer up.
    EXPECT_EQ(DropToLanding(board), GameResult::GAME_LANDED);
    EXPECT_EQ(Layer(board, 1), (CellSet{{3, 3, 1}, {3, 4, 1}, {4, 3, 1}, {4, 4, 1}}));
    EXPECT_EQ(board.Score(), 2);
}

// Fills layer z but for the cells given.
void FillLayerBut(CBlockBoard& board, int z, const CellSet& holes) {
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            if (!holes.count({x, y, z})) {
                *board.CellAt(x, y, z) = 1;
            }
        }
    }
}

struct ClearCase {
    int fullLayers;  // layers 0.. that the upright row completes
    int points;
};

class ClearLayers : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearLayers, ScoresTheLandingByTheLayersItCompletes) {
    const int n = GetParam().fullLayers;
    CBlockBoard board(6, 6, 12, Shapes({0}));
    board.SpawnPiece();
    for (int z = 0; z < n; ++z) {
        FillLayerBut(board, z, {{3, 3, z}});
    }
    // The row stood upright over column (3, 3).
    board.Apply(BlockCommand::Fall);
    board.Apply(BlockCommand::Fall);
    ASSERT_EQ(board.Apply(BlockCommand::TurnXZBack), GameResult::GAME_MOVED);

    EXPECT_EQ(DropToLanding(board), GameResult::GAME_LANDED);
    EXPECT_EQ(board.Score(), GetParam().points);
    // The part of the row above the full layers moved down by as many layers.
    for (int z = 0; z < 12; ++z) {
        const CellSet expected = z < 4 - n ? CellSet{{3, 3, z}} : CellSet{};
        EXPECT_EQ(Layer(board, z), expected) << "layer " << z;
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, ClearLayers,
                         ::testing::Values(ClearCase{0, 1}, ClearCase{1, 50}, ClearCase{2, 200},
                                           ClearCase{3, 500}, ClearCase{4, 1000}));

TEST(BlockBoard, ClearingAMiddleLayerMovesWhatStandsAboveDownWithItsHoles) {
    CBlockBoard board(6, 6, 12, Shapes({0}));
    board.SpawnPiece();
    // Layer 0 holds up the row and is not full; layer 1 lacks just the row; above it a
    // sparse layer 2 and a single cell in layer 3.
    const CellSet bottom = {{2, 3, 0}, {3, 3, 0}, {4, 3, 0}, {5, 3, 0}, {0, 0, 0}};
    for (const auto& [x, y, z] : bottom) {
        *board.CellAt(x, y, z) = 1;
    }
    FillLayerBut(board, 1, {{2, 3, 1}, {3, 3, 1}, {4, 3, 1}, {5, 3, 1}});
    *board.CellAt(1, 2, 2) = 1;
    *board.CellAt(4, 4, 2) = 1;
    *board.CellAt(5, 0, 3) = 1;

    EXPECT_EQ(DropToLanding(board), GameResult::GAME_LANDED);
    EXPECT_EQ(board.Score(), 50);
    EXPECT_EQ(Layer(board, 0), bottom);
    EXPECT_EQ(Layer(board, 1), (CellSet{{1, 2, 1}, {4, 4, 1}}));
    EXPECT_EQ(Layer(board, 2), (CellSet{{5, 0, 2}}));
    for (int z = 3; z < 12; ++z) {
        EXPECT_EQ(Layer(board, z), CellSet{}) << "layer " << z;
    }
}

TEST(BlockBoard, EndsWhenTheNewPieceDoesNotFitAtTheTop) {
    // Rows stacked in one place: the twelfth lands at the top and the next one overlaps it.
    CBlockBoard board(6, 6, 12, Shapes({0}));
    board.SpawnPiece();
    for (int piece = 0; piece < 11; ++piece) {
        ASSERT_EQ(DropToLanding(board), GameResult::GAME_LANDED) << "piece " << piece;
    }
    EXPECT_EQ(board.Apply(BlockCommand::Fall), GameResult::GAME_OVER);
    EXPECT_EQ(board.Score(), 12);
    // The overlapping piece stays where it was put in.
    EXPECT_EQ(CellsOf(board.Piece()), (CellSet{{2, 3, 11}, {3, 3, 11}, {4, 3, 11}, {5, 3, 11}}));
    EXPECT_FALSE(board.CanPlace(board.Piece().cells));
    // More falls keep landing on the full column and never write outside the well.
    EXPECT_EQ(board.Apply(BlockCommand::Fall), GameResult::GAME_OVER);
    EXPECT_EQ(Layer(board, 11), (CellSet{{2, 3, 11}, {3, 3, 11}, {4, 3, 11}, {5, 3, 11}}));
}

}  // namespace
