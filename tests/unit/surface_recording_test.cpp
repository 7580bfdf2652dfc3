/*
 * Tests a drawing surface that draws nothing and instead appends one record per drawing call to a
 * list read through Ops(). Each record holds its kind, its points, any text, and the pen, brush,
 * font and background mode selected when it was made. MoveTo makes no record; it only sets the
 * position from which LineTo draws. Select calls and scoped selectors change what later records
 * carry. Surfaces made by CreateCompatible append to the same list under their own surface
 * numbers.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "surface/RecordingSurface.h"

namespace {

using Kind = CRecordedOp::Kind;
using Points = std::vector<ScreenPoint>;

// Reduces the records to their kinds, so one comparison checks both how many there are and their
// order.
std::vector<Kind> KindsOf(const std::vector<CRecordedOp>& ops) {
    std::vector<Kind> kinds;
    for (const auto& op : ops) {
        kinds.push_back(op.kind);
    }
    return kinds;
}

// MoveTo is missing from the expected kinds because it only moves the position, so seven calls
// give six records; Rectangle and BitBlt store their two coordinate pairs as given.
TEST(RecordingSurface, ListsEveryOperationInOrderWithItsCoordinates) {
    CRecordingSurface dc;
    const ScreenPoint curve[] = {{1, 2}, {3, 4}, {5, 3}};
    const ScreenPoint head[] = {{9, 9}, {7, 12}, {9, 11}, {11, 12}};
    QImage picture(4, 4, QImage::Format_RGB32);

    dc.MoveTo(10, 20);
    dc.LineTo(30, 20);
    dc.Polyline(curve);
    dc.Polygon(head);
    dc.Rectangle(0, 0, 800, 600);
    dc.TextOut(785, 305, "x");
    dc.BitBlt({5, 6, 70, 80}, picture);

    const auto& ops = dc.Ops();
    EXPECT_EQ(KindsOf(ops), (std::vector<Kind>{Kind::Line, Kind::Polyline, Kind::Polygon,
                                               Kind::Rectangle, Kind::Text, Kind::BitBlt}));
    // Stops the test before ops[5] is read when fewer records exist.
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[0].points, (Points{{10, 20}, {30, 20}}));
    EXPECT_EQ(ops[1].points, (Points{{1, 2}, {3, 4}, {5, 3}}));
    EXPECT_EQ(ops[2].points, (Points{{9, 9}, {7, 12}, {9, 11}, {11, 12}}));
    EXPECT_EQ(ops[3].points, (Points{{0, 0}, {800, 600}}));
    EXPECT_EQ(ops[4].points, (Points{{785, 305}}));
    EXPECT_EQ(ops[4].text, "x");
    EXPECT_EQ(ops[5].points, (Points{{5, 6}, {70, 80}}));
}

// Traced: MoveTo(1, 1) then LineTo(5, 1) records (1,1)-(5,1) and moves to (5,1); LineTo(5, 9)
// records (5,1)-(5,9); after the Polyline, LineTo(0, 9) still starts at (5,9).
TEST(RecordingSurface, LineToDrawsFromTheCurrentPositionAndMovesIt) {
    CRecordingSurface dc;
    dc.MoveTo(1, 1);
    dc.LineTo(5, 1);
    dc.LineTo(5, 9);
    EXPECT_EQ(dc.CurrentPosition(), (ScreenPoint{5, 9}));
    const ScreenPoint pts[] = {{0, 0}, {2, 2}};
    dc.Polyline(pts);  // leaves the current position alone
    dc.LineTo(0, 9);

    const auto& ops = dc.Ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].points, (Points{{1, 1}, {5, 1}}));
    EXPECT_EQ(ops[1].points, (Points{{5, 1}, {5, 9}}));
    // ops[2] is the Polyline record, whose points the previous test already covers.
    EXPECT_EQ(ops[3].points, (Points{{5, 9}, {0, 9}}));
}

// Attributes are copied into each record when it is made: selecting a new pen after the first line
// leaves that record's pen unchanged, and the first record shows the defaults (empty brush and
// font, opaque background).
TEST(RecordingSurface, EachOperationKeepsTheAttributesSelectedWhenItWasDrawn) {
    CRecordingSurface dc;
    const CPen grid{RGB(204, 204, 255), 1};
    const CPen halo{RGB(212, 212, 212), 5};
    const CBrush black{RGB(0, 0, 0)};
    const CFontSpec song{"宋体", 90};

    dc.SelectPen(grid);
    dc.LineTo(10, 0);
    dc.SelectPen(halo);
    dc.SelectBrush(black);
    dc.SelectFont(song);
    dc.SetBkMode(BkMode::Transparent);
    dc.TextOut(0, 0, "根");

    const auto& ops = dc.Ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].pen, grid);
    EXPECT_EQ(ops[0].brush, CBrush{});
    EXPECT_EQ(ops[0].font, CFontSpec{});
    EXPECT_EQ(ops[0].bkMode, BkMode::Opaque);
    EXPECT_EQ(ops[1].pen, halo);
    EXPECT_EQ(ops[1].brush, black);
    EXPECT_EQ(ops[1].font, song);
    EXPECT_EQ(ops[1].bkMode, BkMode::Transparent);
    EXPECT_EQ(ops[1].text, "根");
}

// Each select returns the value it replaces, which lets a caller restore it; the defaults are
// CPen{}, CBrush{}, CFontSpec{} and Opaque.
TEST(RecordingSurface, SelectionsReturnWhatWasSelectedBefore) {
    CRecordingSurface dc;
    const CPen red{RGB(255, 0, 0), 3};
    EXPECT_EQ(dc.SelectPen(red), CPen{});
    EXPECT_EQ(dc.SelectPen(CPen{}), red);
    EXPECT_EQ(dc.SelectBrush({RGB(1, 2, 3)}), CBrush{});
    EXPECT_EQ(dc.SelectFont({"Times New Roman", 150}), CFontSpec{});
    EXPECT_EQ(dc.SetBkMode(BkMode::Transparent), BkMode::Opaque);
    EXPECT_EQ(dc.SetBkMode(BkMode::Opaque), BkMode::Transparent);
}

// Scoped selectors select on construction and restore on destruction in reverse order: p2 restores
// inner, then p1 restores outer, while brush and font return to their defaults.
TEST(RecordingSurface, ScopedSelectionsRestoreThePreviousOnesInNestedScopes) {
    CRecordingSurface dc;
    const CPen outer{RGB(0, 0, 255), 1};
    const CPen inner{RGB(170, 170, 170), 3};
    const CBrush brush{RGB(0, 0, 0)};
    const CFontSpec times{"Times New Roman", 150};
    dc.SelectPen(outer);
    {
        CScopedPen p1(dc, inner);
        CScopedBrush b(dc, brush);
        CScopedFont f(dc, times);
        {
            CScopedPen p2(dc, CPen{RGB(0, 255, 0), 5});
            EXPECT_EQ(dc.Pen().width, 5);
        }
        EXPECT_EQ(dc.Pen(), inner);
        // Drawn while all three scoped selections are live, so the record carries inner, brush and
        // times.
        dc.LineTo(1, 1);
    }
    EXPECT_EQ(dc.Pen(), outer);
    EXPECT_EQ(dc.Brush(), CBrush{});
    EXPECT_EQ(dc.Font(), CFontSpec{});
    dc.LineTo(2, 2);

    const auto& ops = dc.Ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].pen, inner);
    EXPECT_EQ(ops[0].brush, brush);
    EXPECT_EQ(ops[0].font, times);
    EXPECT_EQ(ops[1].pen, outer);
}

// The main surface is numbered 0 and compatible surfaces 1, 2 and 3 in creation order, including
// the one made from memory. The number 3 is given after 1 and 2 are destroyed, so numbers are not
// reused.
TEST(RecordingSurface, CompatibleSurfacesRecordIntoTheSameListUnderTheirOwnNumbers) {
    CRecordingSurface dc;
    dc.SelectPen({RGB(255, 0, 0), 3});
    dc.SetBkMode(BkMode::Transparent);
    dc.MoveTo(7, 7);
    QImage first;
    QImage second;
    QImage nested;
    {
        // The QImage passed in is sized to the requested width and height, as the size checks
        // below show.
        auto memory = dc.CreateCompatible(first, 800, 600);
        // A new surface starts with the defaults, whatever its parent has selected.
        EXPECT_EQ(memory->Pen(), CPen{});
        EXPECT_EQ(memory->GetBkMode(), BkMode::Opaque);
        EXPECT_EQ(memory->CurrentPosition(), (ScreenPoint{0, 0}));
        memory->Rectangle(0, 0, 800, 600);
        auto inner = memory->CreateCompatible(nested, 2, 3);
        inner->TextOut(1, 1, "n");
    }
    // Drawn after memory and inner are gone, so it is recorded under surface 0.
    dc.BitBlt({0, 0, 800, 600}, first);
    auto another = dc.CreateCompatible(second, 30, 20);
    another->LineTo(1, 0);

    EXPECT_EQ(first.size(), QSize(800, 600));
    EXPECT_EQ(nested.size(), QSize(2, 3));
    EXPECT_EQ(second.size(), QSize(30, 20));
    const auto& ops = dc.Ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].surface, 1);
    // The parent's red pen does not carry over to records drawn on the compatible surface.
    EXPECT_EQ(ops[0].pen, CPen{});
    EXPECT_EQ(ops[1].surface, 2);
    EXPECT_EQ(ops[2].surface, 0);
    EXPECT_EQ(ops[2].kind, Kind::BitBlt);
    EXPECT_EQ(ops[3].surface, 3);
}

}  // namespace
