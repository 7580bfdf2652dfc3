/*
 * Renders through the fixture's recording surface and checks the recorded drawing operations. A
 * full rendering first draws the white background on the off-screen surface 1 and last copies the
 * whole picture to the window surface 0. GridOf, Distinct and Range turn the operations into sets
 * of grid rows and columns for comparison. Later tests check where grid lines fall when the axes
 * are off centre or outside the picture, that an unchanged paint copies only its update rectangle,
 * the order and fonts used for objects, and that hidden or empty views draw nothing.
 */
#include <QImage>
#include <set>

#include "PlotFixture.h"
#include "plot/FunctionCurve.h"
#include "plot/ViewWindow.h"

namespace {

using FrameTest = PlotFixture;

// Grid line positions with duplicates kept, so that both the sets and the counts can be checked.
struct GridLines {
    std::vector<int> rows;
    std::vector<int> columns;
};

// The grid lines of a full rendering: the lines in the grid colour, by row or column.
GridLines GridOf(const std::vector<CRecordedOp>& ops) {
    GridLines grid;
    for (const auto& op : ops) {
        // Only lines in the grid colour count; the axes are black.
        if (op.kind != CRecordedOp::Line || op.pen.color != RGB(204, 204, 255)) {
            continue;
        }
        // A line whose two ends share a row is horizontal and is kept by that row; any other line
        // is kept by its column.
        if (op.points[0].y == op.points[1].y) {
            grid.rows.push_back(op.points[0].y);
        } else {
            grid.columns.push_back(op.points[0].x);
        }
    }
    return grid;
}

std::set<int> Distinct(const std::vector<int>& v) { return {v.begin(), v.end()}; }

// The values from, from + step, and so on up to and including to.
std::set<int> Range(int from, int to, int step) {
    std::set<int> s;
    for (int i = from; i <= to; i += step) {
        s.insert(i);
    }
    return s;
}

TEST_F(FrameTest, StartWindowDrawsBackgroundGridAndAxesInOrder) {
    PrepareStart();
    env.Render();
    const auto& ops = dc.Ops();
    ASSERT_FALSE(ops.empty());

    // White background over the whole picture, drawn off-screen first.
    EXPECT_EQ(ops.front().kind, CRecordedOp::Rectangle);
    EXPECT_EQ(ops.front().surface, 1);
    EXPECT_EQ(ops.front().points, (std::vector<ScreenPoint>{{0, 0}, {800, 600}}));
    EXPECT_EQ(ops.front().pen, (CPen{RGB(255, 255, 255), 1}));
    EXPECT_EQ(ops.front().brush.color, RGB(255, 255, 255));

    const GridLines grid = GridOf(ops);
    // The 10-pixel grid leaves out the picture edges: rows 10 to 590 and columns 10 to 790.
    EXPECT_EQ(Distinct(grid.rows), Range(10, 590, 10));
    EXPECT_EQ(Distinct(grid.columns), Range(10, 790, 10));
    EXPECT_EQ(grid.rows.size(), 60u);  // the axis row is drawn by both loops
    // There are 79 distinct columns but 80 lines, so one column is also drawn twice.
    EXPECT_EQ(grid.columns.size(), 80u);

    // The axes are black lines crossing at (400, 300), named at their tips.
    std::vector<CRecordedOp> axes;
    for (const auto& op : ops) {
        if (op.kind == CRecordedOp::Line && op.pen.color == 0) {
            axes.push_back(op);
        }
    }
    ASSERT_EQ(axes.size(), 2u);
    // The x axis runs left to right along row 300, and the y axis runs bottom to top along column
    // 400.
    EXPECT_EQ(axes[0].points, (std::vector<ScreenPoint>{{0, 300}, {800, 300}}));
    EXPECT_EQ(axes[1].points, (std::vector<ScreenPoint>{{400, 600}, {400, 0}}));
    const auto texts = OpsOfKind(CRecordedOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "x");
    // The axis names sit near the tips: x at (785, 305) and y at (385, 5).
    EXPECT_EQ(texts[0].points[0], (ScreenPoint{785, 305}));
    EXPECT_EQ(texts[0].font, (CFontSpec{"Times New Roman", 150}));
    EXPECT_EQ(texts[1].text, "y");
    EXPECT_EQ(texts[1].points[0], (ScreenPoint{385, 5}));
    EXPECT_EQ(OpsOfKind(CRecordedOp::Polygon).size(), 2u);

    // The whole picture is copied to the window last.
    EXPECT_EQ(ops.back().kind, CRecordedOp::BitBlt);
    EXPECT_EQ(ops.back().surface, 0);
    EXPECT_EQ(ops.back().points, (std::vector<ScreenPoint>{{0, 0}, {800, 600}}));
    EXPECT_EQ(env.CachedPicture().size(), QSize(800, 600));
    EXPECT_FALSE(env.IsDirty());
}

TEST_F(FrameTest, GridLinesFollowTheAxesWhereverTheyAre) {
    // Worked: for x from -1 to 255 a pixel is 256 / 800 = 0.32 wide, so the axis at 1 / 0.32 =
    // 3.125 truncates to column 3 and columns run 3, 13 and so on up to 793; rows start at 2 in
    // the same way. At 1e12 + 1 the axis column, -8e13 - 80, is past the int range and becomes
    // INT_MIN = -2147483648, which is 2 more than a multiple of ten, so columns run 2 to 792.
    struct Case {
        const char* what;
        double xFrom, xTo, yTop, yBottom;
        std::set<int> columns;
        std::set<int> rows;
    } cases[] = {
        // x from 1 to 5: the vertical axis is left of the picture, at column -200.
        {"axis left of view", 1, 5, 3, -3, Range(0, 790, 10), Range(10, 590, 10)},
        {"axes near the corner", -1, 255, 1, -255, Range(3, 793, 10), Range(2, 592, 10)},
        // Far from the origin: the loops start at the first visible line.
        {"far away", 1e6 + 1, 1e6 + 11, 3, -3, Range(0, 790, 10), Range(10, 590, 10)},
        // Farther still the axis column is the off-picture sentinel, -2147483648.
        {"beyond the int range", 1e12 + 1, 1e12 + 11, 3, -3, Range(2, 792, 10),
         Range(10, 590, 10)},
        {"equal ends", 2, 2, 3, 3, {}, {}},
    };
    for (const auto& c : cases) {
        dc.Clear();
        Prepare(800, 600, c.xFrom, c.xTo, c.yTop, c.yBottom, 0, 4);
        env.DrawGrid(dc);
        const GridLines grid = GridOf(dc.Ops());
        // Equal ends leave no pixel size, so for that case only the count bound is checked.
        if (std::string(c.what) != "equal ends") {
            EXPECT_EQ(Distinct(grid.columns), c.columns) << c.what;
            EXPECT_EQ(Distinct(grid.rows), c.rows) << c.what;
        }
        // Bounded, however far away the axes are.
        EXPECT_LE(grid.rows.size() + grid.columns.size(), (800u + 600u) / 10u + 4u) << c.what;
    }
}

TEST_F(FrameTest, AnUnchangedPaintCopiesOnlyItsUpdateRectangle) {
    PrepareStart();
    env.AddObject(std::make_unique<COrvImageFunction>(0, "sin(x)"));
    env.Render();
    dc.Clear();

    // With the picture complete and the settings the same, Render copies only the paint rectangle
    // from the cached picture.
    env.SetPaintRect(ScreenRect{10, 20, 110, 70});
    env.Prepare(nullptr, &dc, ScreenRect{0, 0, 800, 600}, -5, 5, 3, -3, 0, 4);
    env.Render();
    ASSERT_EQ(dc.Ops().size(), 1u);
    EXPECT_EQ(dc.Ops()[0].kind, CRecordedOp::BitBlt);
    EXPECT_EQ(dc.Ops()[0].points, (std::vector<ScreenPoint>{{10, 20}, {110, 70}}));

    // Adding an object renders in full again, with nothing else changed.
    env.AddObject(std::make_unique<COrvImageFunction>(0, "cos(x)"));
    dc.Clear();
    env.Prepare(nullptr, &dc, ScreenRect{0, 0, 800, 600}, -5, 5, 3, -3, 0, 4);
    env.Render();
    // Both curves are drawn again, so more than one polyline is recorded.
    EXPECT_GT(OpsOfKind(CRecordedOp::Polyline).size(), 1u);
}

TEST_F(FrameTest, ObjectsDrawNewestFirstInTheLabelFontAfterTheAxes) {
    PrepareStart();
    env.AddObject(std::make_unique<COrvImageFunction>(RGB(255, 0, 0), "x/10+2"));
    env.AddObject(std::make_unique<COrvImageFunction>(RGB(0, 0, 255), "x/10+1"));
    env.Render();
    // x/10+1 was added last, so its blue curve and its label come first. The labels follow the two
    // axis names, in the label font with an opaque background.
    const auto curves = OpsOfKind(CRecordedOp::Polyline);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].pen, (CPen{RGB(0, 0, 255), 1}));
    EXPECT_EQ(curves[1].pen, (CPen{RGB(255, 0, 0), 1}));
    const auto texts = OpsOfKind(CRecordedOp::Text);
    ASSERT_EQ(texts.size(), 4u);  // two axis names, two y-intercepts
    EXPECT_EQ(texts[2].text, "(0.0000, 1.0000)");
    EXPECT_EQ(texts[3].text, "(0.0000, 2.0000)");
    EXPECT_EQ(texts[2].font, (CFontSpec{"宋体", 90}));
    EXPECT_EQ(texts[2].bkMode, BkMode::Opaque);
}

// A view that reports itself as not visible.
class HiddenWindow : public IViewWindow {
public:
    bool IsWindowVisible() const override { return false; }
};

TEST_F(FrameTest, AHiddenViewIsNotDrawnAndKeepsItsState) {
    HiddenWindow hidden;
    const ScreenRect rect{0, 0, 800, 600};
    env.Prepare(&hidden, &dc, rect, -5, 5, 3, -3, 0, 4);
    // Nothing is drawn, the environment stays dirty, and no picture is cached.
    env.Render();
    EXPECT_TRUE(dc.Ops().empty());
    EXPECT_TRUE(env.IsDirty());
    EXPECT_TRUE(env.CachedPicture().isNull());
}

TEST_F(FrameTest, AnEmptyClientAreaDrawsNothing) {
    // A 0 by 0 client area draws nothing even with an object listed.
    Prepare(0, 0, -5, 5, 3, -3, 0, 4);
    env.AddObject(std::make_unique<COrvImageFunction>(0, "x"));
    env.Render();
    EXPECT_TRUE(dc.Ops().empty());
}

}  // namespace
