// The picture of the falling-block game through the recording surface: the projection of the
// well, the cubes and their colours, the drop preview, the wire box, the score, and the
// order they are drawn in.
#include <gtest/gtest.h>

#include "games/BlockCommands.h"
#include "games/BlockPicture.h"
#include "games/GameKeys.h"
#include "games_fixture.h"

namespace {

constexpr COLORREF kFrame = 0x00FF3333;
constexpr COLORREF kGrey = 0x00C8C8C8;
constexpr COLORREF kBlack = 0x00000000;

// --- projection ---

struct CornerCase {
    double yTop;
    int x, y, z;
    ScreenPoint expected;
};

const CornerCase kCornerCases[] = {
    {3, 6, 6, 12, {493, 133}},
    {3, 6, 0, 0, {293, 476}},
    {3, 0, 0, 0, {400, 342}},
    {3, 0, 6, 12, {600, 0}},
    {3, 3, 3, 11, {446, 95}},
    // A lower top edge shrinks and moves the well; its top stays on the top edge.
    {1, 0, 0, 0, {400, 171}},
    {1, 0, 0, 12, {400, 0}},
    {1, 6, 6, 12, {520, 150}},
};

class Corner : public PlotFixture, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(Corner, ProjectsObliquelyIntoTheViewWindow) {
    const CornerCase& c = GetParam();
    Prepare(800, 600, -5, 5, c.yTop, -3, 0, 4);
    CBlockBoard board(6, 6, 12, Shapes({0}));
    EXPECT_EQ(CBlockPicture(env, board).ProjectCorner(c.x, c.y, c.z), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Well, Corner, ::testing::ValuesIn(kCornerCases));

// --- colours ---

TEST(LayerColor, RunsFromRedThroughGreenAndBlueUpTheWell) {
    const COLORREF expected[12] = {0x000000FF, 0x00003FC0, 0x00007F80, 0x0000BF40,
                                   0x003FC000, 0x007F8000, 0x00BF4000, 0x00FF0000,
                                   0x0080007F, 0x004000BF, 0x000000FF, 0x00C1003E};
    for (int z = 0; z < 12; ++z) {
        EXPECT_EQ(CBlockPicture::LayerColor(z, 12), expected[z]) << "layer " << z;
    }
}

// --- the picture ---

class Picture : public GameFixture {
protected:
    // The operations drawn into the off-screen picture.
    std::vector<CRecordedOp> Offscreen() const {
        std::vector<CRecordedOp> ops;
        for (const auto& op : dc.Ops()) {
            if (op.surface == 1) {
                ops.push_back(op);
            }
        }
        return ops;
    }
    static std::vector<CRecordedOp> Polygons(const std::vector<CRecordedOp>& ops) {
        std::vector<CRecordedOp> result;
        for (const auto& op : ops) {
            if (op.kind == CRecordedOp::Polygon) {
                result.push_back(op);
            }
        }
        return result;
    }
    // The fill colours of the faces, each run of equal colours once.
    static std::vector<COLORREF> FaceColors(const std::vector<CRecordedOp>& ops) {
        std::vector<COLORREF> colors;
        for (const auto& op : Polygons(ops)) {
            if (colors.empty() || colors.back() != op.brush.color) {
                colors.push_back(op.brush.color);
            }
        }
        return colors;
    }
};

TEST_F(Picture, CubeIsNineEdgesThenTopFrontAndSideFaces) {
    CBlockBoard board(6, 6, 12, Shapes({0}));
    CBlockPicture(env, board).DrawCube(dc, 5, 5, 11);
    const auto& ops = dc.Ops();
    ASSERT_EQ(ops.size(), 12u);
    // The seven visible corners of cell (5, 5, 11).
    const ScreenPoint p0{477, 111}, p1{460, 133}, p2{493, 133}, p3{511, 111}, p4{460, 161},
        p5{493, 161}, p6{511, 139};
    const std::vector<std::vector<ScreenPoint>> expected = {
        {p0, p1}, {p1, p2}, {p2, p3}, {p0, p3},         {p1, p4},         {p2, p5},
        {p3, p6}, {p4, p5}, {p5, p6}, {p0, p1, p2, p3}, {p1, p2, p5, p4}, {p2, p3, p6, p5},
    };
    for (std::size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].kind, i < 9 ? CRecordedOp::Line : CRecordedOp::Polygon) << i;
        EXPECT_EQ(ops[i].points, expected[i]) << i;
    }
}

TEST_F(Picture, EmptyWellShowsThePieceItsPreviewTheBoxAndTheScoreInThatOrder) {
    StartGame({0});
    env.Render();
    const std::vector<CRecordedOp> ops = Offscreen();
    ASSERT_FALSE(ops.empty());

    // A white picture with a thin blue frame.
    EXPECT_EQ(ops.front().kind, CRecordedOp::Rectangle);
    EXPECT_EQ(ops.front().points, (std::vector<ScreenPoint>{{0, 0}, {800, 600}}));
    EXPECT_EQ(ops.front().pen, (CPen{kFrame, 1}));
    EXPECT_EQ(ops.front().brush.color, 0x00FFFFFFu);

    // Four cubes of the piece in the top layer's colour with the frame pen, then four grey.
    const std::size_t cubes = 8 * 12;
    ASSERT_EQ(ops.size(), 1 + cubes + 12 + 1);
    for (std::size_t i = 1; i <= cubes; ++i) {
        const bool piece = i <= 4 * 12;
        EXPECT_EQ(ops[i].pen, (CPen{piece ? kFrame : kGrey, 1})) << i;
        if (ops[i].kind == CRecordedOp::Polygon) {
            EXPECT_EQ(ops[i].brush.color, piece ? 0x00C1003Eu : kGrey) << i;
        }
    }
    // The grey cubes lie on the floor below the piece: the top faces of cells
    // (2..5, 3, 0) begin at corners (2..5, 3, 1).
    const auto faces = Polygons(ops);
    const ScreenPoint floorCorners[4] = {{464, 358}, {446, 380}, {428, 403}, {411, 425}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(faces[12 + 3 * k].points.front(), floorCorners[k]) << k;
    }

    // The black box over the cubes: the twelve edges between its eight corners.
    const ScreenPoint c000{400, 342}, cW00{293, 476}, c0D0{600, 342}, cWD0{493, 476}, c00H{400, 0},
        cW0H{293, 133}, c0DH{600, 0}, cWDH{493, 133};
    const std::vector<std::vector<ScreenPoint>> edges = {
        {c000, cW00}, {c000, c0D0}, {c000, c00H}, {cWDH, c0DH}, {cWDH, cW0H}, {cWDH, cWD0},
        {cW0H, cW00}, {cW0H, c00H}, {c0DH, c00H}, {c0DH, c0D0}, {cWD0, cW00}, {cWD0, c0D0},
    };
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const CRecordedOp& op = ops[1 + cubes + i];
        EXPECT_EQ(op.kind, CRecordedOp::Line) << i;
        EXPECT_EQ(op.pen, (CPen{kBlack, 1})) << i;
        EXPECT_EQ(op.points, edges[i]) << i;
    }

    // The score last, in the surface's own text settings.
    const CRecordedOp& text = ops.back();
    EXPECT_EQ(text.kind, CRecordedOp::Text);
    EXPECT_EQ(text.text, "当前得分：0");
    EXPECT_EQ(text.points.front(), (ScreenPoint{15, 15}));
    EXPECT_EQ(text.bkMode, BkMode::Opaque);
    EXPECT_EQ(text.font, CFontSpec{});
}

TEST_F(Picture, CubesTakeTheColourOfTheirLayerFromTheBottomUp) {
    StartGame({0});
    for (int z = 0; z < 11; ++z) {
        *game->Board()->CellAt(0, 0, z) = 1;
    }
    env.Render();
    const std::vector<COLORREF> expected = {
        0x000000FF, 0x00003FC0, 0x00007F80, 0x0000BF40, 0x003FC000, 0x007F8000, 0x00BF4000,
        0x00FF0000, 0x0080007F, 0x004000BF, 0x000000FF, 0x00C1003E, kGrey};
    EXPECT_EQ(FaceColors(Offscreen()), expected);
}

TEST_F(Picture, AnUprightPieceIsDrawnInTheColoursOfItsLayers) {
    StartGame({0});
    game->HandleKey(VK_RETURN, 1, 0);
    game->HandleKey(VK_RETURN, 1, 0);
    ASSERT_EQ(game->DoAction(1), GameResult::GAME_MOVED);  // stood up over layers 8..11
    env.Render();
    EXPECT_EQ(FaceColors(Offscreen()),
              (std::vector<COLORREF>{0x0080007F, 0x004000BF, 0x000000FF, 0x00C1003E, kGrey}));
}

TEST_F(Picture, ShowsTheScore) {
    StartGame({0});
    for (int i = 0; i < 12; ++i) {
        game->HandleKey(VK_RETURN, 1, 0);
    }
    ASSERT_EQ(game->Board()->Score(), 1);
    env.Render();
    EXPECT_EQ(Offscreen().back().text, "当前得分：1");
}

TEST_F(Picture, APieceThatDoesNotFitHasNoPreview) {
    StartGame({0});
    *game->Board()->CellAt(3, 3, 11) = 1;  // under the piece, as when a spawn is blocked
    env.Render();
    const auto colors = FaceColors(Offscreen());
    EXPECT_EQ(colors, std::vector<COLORREF>{0x00C1003E});
}

}  // namespace
