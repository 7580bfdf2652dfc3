/*
 * Checks the hit-test index that maps screen points to the objects drawn there: the grid of
 * 10-pixel cells over the client area, how Register chains entries in a cell, and how a full
 * rendering fills the index. EntriesOf counts an object's entries by looking up one point per cell
 * and walking each chain through next. Later tests check that a vector is not found, that deleting
 * an entry or removing objects drops all entries of that object, and that highlights and SVG saves
 * add no entries.
 */
#include <memory>

#include <QTemporaryDir>

#include "PlotFixture.h"
#include "curves/Vector.h"
#include "export/SaveImage.h"
#include "plot/FunctionCurve.h"
#include "plot/HitTestIndex.h"

namespace {

// Each cell is visited once through its top-left point, so each entry is counted once.
int EntriesOf(const CHitTestIndex& index, const COrvImageObject* object) {
    int count = 0;
    for (int y = 0; y < index.Rows() * 10; y += 10) {
        for (int x = 0; x < index.Columns() * 10; x += 10) {
            for (HitEntry* e = index.Lookup({x, y}); e; e = e->next.get()) {
                count += e->object == object;
            }
        }
    }
    return count;
}

TEST(HitTestIndexTest, CellsCoverTheClientAreaInTenPixelSquares) {
    // 800 by 600 gets 81 columns and 61 rows, one more each than 800 / 10 and 600 / 10, so points
    // at x 800 to 809 and y 600 to 609 still have cells. The cell number is column + 81 * row.
    CHitTestIndex index(ScreenRect{0, 0, 800, 600});
    EXPECT_EQ(index.Columns(), 81);
    EXPECT_EQ(index.Rows(), 61);
    // Worked: (805, 300) lies in column 80, row 30, which is cell 80 + 2430. (-5, 12) still lands
    // in column 0, because -5 / 10 truncates to 0, while -10 is out. (0, 609) is in the last row
    // and 610 is out. The INT_MIN sentinel is never in a cell.
    struct Case {
        ScreenPoint p;
        int cell;
    } cases[] = {
        {{805, 300}, 80 + 81 * 30}, {{810, 300}, -1}, {{-5, 12}, 81},
        {{20, 0}, 2},               {{19, 0}, 1},     {{-10, 0}, -1},
        {{0, 609}, 81 * 60},        {{0, 610}, -1},   {{INT_MIN, INT_MIN}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(index.CellIndex(c.p), c.cell) << c.p.x << "," << c.p.y;
    }
}

TEST(HitTestIndexTest, DegenerateRectanglesGiveAnIndexThatFindsNothingOutside) {
    // A negative width and height still give a single cell, and a point far outside it finds
    // nothing.
    CHitTestIndex index(ScreenRect{0, 0, -50, -50});
    EXPECT_EQ(index.Columns(), 1);
    EXPECT_EQ(index.Rows(), 1);
    EXPECT_EQ(index.Lookup({100, 100}), nullptr);
}

TEST(HitTestIndexTest, RegisterKeepsOneEntryPerRunOfTheSameObjectInACell) {
    CHitTestIndex index(ScreenRect{0, 0, 800, 600});
    COrvImageFunction a(0, "x");
    COrvImageFunction b(0, "x+1");
    // Register returns true only when it adds an entry. A point of the same object right after its
    // own entry in the same cell adds nothing, and a point outside the index is refused.
    EXPECT_TRUE(index.Register(&a, {5, 5}));
    EXPECT_FALSE(index.Register(&a, {6, 6}));
    EXPECT_TRUE(index.Register(&b, {7, 7}));
    EXPECT_TRUE(index.Register(&a, {8, 8}));  // another object came in between
    EXPECT_FALSE(index.Register(&a, {900, 5}));

    // (0, 9) is in the same cell as (5, 5), and the chain keeps the order of registration.
    HitEntry* e = index.Lookup({0, 9});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->object, &a);
    ASSERT_NE(e->next, nullptr);
    EXPECT_EQ(e->next->object, &b);
    ASSERT_NE(e->next->next, nullptr);
    EXPECT_EQ(e->next->next->object, &a);
    EXPECT_EQ(e->next->next->next, nullptr);
    // (15, 5) is in the next cell, which received nothing.
    EXPECT_EQ(index.Lookup({15, 5}), nullptr);
}

using HoverTest = PlotFixture;

// 800 samples of y = 0 run along row 300, which is cell row 30, giving one entry in each of the 80
// column cells 0 to 79; row 31 stays empty.
TEST_F(HoverTest, AFlatCurveRegistersOneEntryPerCellAlongItsRow) {
    PrepareStart();
    COrvImageObject* zero = env.AddObject(std::make_unique<COrvImageFunction>(0, "0"));
    env.Render();
    EXPECT_EQ(EntriesOf(*env.HitIndex(), zero), 80);
    EXPECT_EQ(env.HitIndex()->Lookup({123, 305})->object, zero);
    EXPECT_EQ(env.HitIndex()->Lookup({123, 315}), nullptr);
}

// The chain at the crossing cell lists the older curve first, although the newer curve is drawn
// first.
TEST_F(HoverTest, CrossingCurvesListTheOlderCurveFirst) {
    PrepareStart();
    COrvImageObject* older = env.AddObject(std::make_unique<COrvImageFunction>(0, "x"));
    COrvImageObject* newer = env.AddObject(std::make_unique<COrvImageFunction>(0, "-x"));
    env.Render();
    HitEntry* e = env.HitIndex()->Lookup({400, 300});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->object, older);
    ASSERT_NE(e->next, nullptr);
    EXPECT_EQ(e->next->object, newer);
}

// Lookups along the vector's diagonal, from (-5, -3) at the bottom-left corner to (5, 3) at the
// top-right, find nothing.
TEST_F(HoverTest, AVectorIsNeverFound) {
    PrepareStart();
    env.AddObject(std::make_unique<COrvImageVector>("v", WorldPoint{-5, -3}, WorldPoint{5, 3}));
    env.Render();
    for (int x = 0; x < 800; x += 10) {
        EXPECT_EQ(env.HitIndex()->Lookup({x, 600 - x * 600 / 800}), nullptr);
    }
}

TEST_F(HoverTest, DeletingAnEntryDestroysTheObjectAndAllItsEntries) {
    PrepareStart();
    COrvImageObject* sine = env.AddObject(std::make_unique<COrvImageFunction>(0, "sin(x)"));
    COrvImageObject* line = env.AddObject(std::make_unique<COrvImageFunction>(0, "x/5"));
    env.Render();
    ASSERT_GT(EntriesOf(*env.HitIndex(), sine), 1);

    // Find sine's entry in the chain of the origin cell, where both curves pass.
    HitEntry* e = env.HitIndex()->Lookup({400, 300});
    while (e && e->object != sine) {
        e = e->next.get();
    }
    ASSERT_NE(e, nullptr);
    // DeleteEntry destroys the entry's object through the environment, unlists it, marks the
    // picture dirty and removes its entries from every cell.
    env.HitIndex()->DeleteEntry(env, e);

    EXPECT_FALSE(env.IsListed(sine));
    EXPECT_TRUE(env.IsDirty());
    // No lookup anywhere may hand out the destroyed object.
    EXPECT_EQ(EntriesOf(*env.HitIndex(), sine), 0);
    EXPECT_GT(EntriesOf(*env.HitIndex(), line), 0);

    // An entry that is not in the index changes nothing.
    HitEntry stray;
    stray.object = line;
    env.HitIndex()->DeleteEntry(env, &stray);
    EXPECT_TRUE(env.IsListed(line));
}

TEST_F(HoverTest, RemovingOrClearingObjectsDropsTheirEntries) {
    PrepareStart();
    COrvImageObject* a = env.AddObject(std::make_unique<COrvImageFunction>(0, "x"));
    COrvImageObject* b = env.AddObject(std::make_unique<COrvImageFunction>(0, "x^2"));
    env.Render();
    // RemoveObject and ClearObjects drop the entries at once, without a new rendering.
    env.RemoveObject(a);
    EXPECT_EQ(EntriesOf(*env.HitIndex(), a), 0);
    EXPECT_GT(EntriesOf(*env.HitIndex(), b), 0);
    env.ClearObjects();
    EXPECT_EQ(EntriesOf(*env.HitIndex(), b), 0);
}

TEST_F(HoverTest, HighlightDrawsTheObjectWithItsBandsAndAddsNoDuplicateEntries) {
    PrepareStart();
    COrvImageObject* zero = env.AddObject(std::make_unique<COrvImageFunction>(0, "0"));
    env.Render();
    dc.Clear();
    // Highlight redraws the object in its bands on the given surface, and its 80 entries stay as
    // the rendering left them.
    env.HitIndex()->Highlight(env, dc, zero);
    EXPECT_EQ(EntriesOf(*env.HitIndex(), zero), 80);
    const auto lines = OpsOfKind(CRecordedOp::Polyline);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].pen, (CPen{RGB(212, 212, 212), 5}));
    EXPECT_EQ(lines[1].pen, (CPen{RGB(170, 170, 170), 3}));
    EXPECT_EQ(lines[2].pen, (CPen{RGB(0, 0, 0), 1}));
}

// However often the highlight goes to and fro between two objects that share cells, and however
// often the picture is saved as a drawing, each object's samples stay registered once.
TEST_F(HoverTest, HighlightsAndExportsAddNoEntries) {
    PrepareStart();
    COrvImageObject* rising = env.AddObject(std::make_unique<COrvImageFunction>(0, "x"));
    COrvImageObject* falling = env.AddObject(std::make_unique<COrvImageFunction>(0, "-x"));
    env.Render();
    const int risingEntries = EntriesOf(*env.HitIndex(), rising);
    const int fallingEntries = EntriesOf(*env.HitIndex(), falling);
    ASSERT_GT(risingEntries, 0);

    // Each highlight goes to a fresh recording surface and alternates between the two curves.
    for (int i = 0; i < 1000; ++i) {
        CRecordingSurface window;
        env.HitIndex()->Highlight(env, window, i % 2 == 0 ? rising : falling);
    }
    EXPECT_EQ(EntriesOf(*env.HitIndex(), rising), risingEntries);
    EXPECT_EQ(EntriesOf(*env.HitIndex(), falling), fallingEntries);

    QTemporaryDir dir;
    for (int i = 0; i < 10; ++i) {
        // SaveImage writes an SVG drawing into the temporary directory, which QTemporaryDir
        // removes when dir goes out of scope.
        ASSERT_TRUE(SaveImage(env, dir.filePath(QStringLiteral("graph.svg"))).ok);
        CRecordingSurface window;
        env.HitIndex()->Highlight(env, window, i % 2 == 0 ? rising : falling);
    }
    EXPECT_EQ(EntriesOf(*env.HitIndex(), rising), risingEntries);
    EXPECT_EQ(EntriesOf(*env.HitIndex(), falling), fallingEntries);
    // The index still finds both where they cross.
    HitEntry* e = env.HitIndex()->Lookup({400, 300});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->object, rising);
    ASSERT_NE(e->next, nullptr);
    EXPECT_EQ(e->next->object, falling);
}

}  // namespace
