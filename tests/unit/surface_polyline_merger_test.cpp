// The merged polyline paints exactly the pixels of the full one: every case is drawn both ways
// with the painter onto the same background and compared pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "surface/DrawSurface.h"
#include "surface/PainterSurface.h"
#include "surface/PolylineMerger.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Each point set is drawn in each of these pen colours.
const COLORREF kColours[] = {RGB(0, 0, 0), RGB(30, 144, 200), RGB(255, 0, 0), RGB(1, 254, 77)};

// Patches of colour under the line, so that its pixels are blended over more than white.
void DrawBackground(CDrawSurface& dc, int width, int height) {
    // Pale lines every 10 rows from row 5, a yellow band from a third to half the width, and a
    // dark strip over the bottom 8 rows. Each rectangle's pen matches its brush, so borders add no
    // further colour.
    dc.SelectPen(CPen{RGB(204, 204, 255), 1});
    for (int y = 5; y < height; y += 10) {
        dc.MoveTo(0, y);
        dc.LineTo(width, y);
    }
    dc.SelectBrush(CBrush{RGB(250, 240, 100)});
    dc.SelectPen(CPen{RGB(250, 240, 100), 1});
    dc.Rectangle(width / 3, 0, width / 2, height);
    dc.SelectBrush(CBrush{RGB(20, 20, 20)});
    dc.SelectPen(CPen{RGB(20, 20, 20), 1});
    dc.Rectangle(0, height - 8, width, height);
}

struct CDrawn {
    QImage picture;
    // Both stay 0 when the polyline is drawn unmerged.
    long long pointsIn = 0;
    long long pointsOut = 0;
};

// The polyline drawn on a fresh picture as it is, or merged first.
CDrawn Draw(const std::vector<ScreenPoint>& points, COLORREF colour, bool merged,
            int width = kWidth, int height = kHeight) {
    CDrawn drawn;
    {
        // The surface is scoped, so it is destroyed and the picture finished before it is
        // returned.
        const auto dc = CPainterSurface::DrawInto(drawn.picture, width, height, 1.0, 96, 96);
        DrawBackground(*dc, width, height);
        dc->SelectPen(CPen{colour, 1});
        if (!merged) {
            dc->Polyline(points);
        } else {
            // The merge width must equal the picture width here. value_or keeps the merger usable
            // even when that expectation fails.
            const std::optional<int> mergeWidth = dc->ColumnMergeWidth();
            EXPECT_EQ(mergeWidth, width);
            CPolylineMerger merger(mergeWidth.value_or(width));
            for (const ScreenPoint& p : points) {
                merger.Add(p);
            }
            const auto shorter = merger.Finish();
            dc->Polyline(shorter);
            drawn.pointsIn = merger.PointsIn();
            drawn.pointsOut = static_cast<long long>(shorter.size());
        }
    }
    return drawn;
}

// The first pixel where the two pictures differ, or "" when none does.
std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        // Pictures of different sizes are reported without comparing pixels.
        return "sizes differ";
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                       "): " + std::to_string(a.pixel(x, y) & 0xFFFFFF) + " drawn in full, " +
                       std::to_string(b.pixel(x, y) & 0xFFFFFF) + " merged";
            }
        }
    }
    return "";
}

using PointSet = std::vector<ScreenPoint>;

struct CMergeCase {
    const char* name;
    std::function<PointSet(std::mt19937&)> make;
    bool merges;  // the case is dense enough that the merger must shorten it
};

// gtest finds this PrintTo for the parameter type, so failures show the case name.
void PrintTo(const CMergeCase& c, std::ostream* os) {
    *os << c.name;
}

int Uniform(std::mt19937& random, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
}

// `perColumn` points in each column from `first` to `last`, at rows made by `row`.
PointSet Columns(int first, int last, int perColumn, const std::function<int(int, int)>& row) {
    // Points go out column by column, so x never decreases.
    PointSet points;
    for (int x = first; x <= last; ++x) {
        for (int k = 0; k < perColumn; ++k) {
            points.push_back({x, row(x, k)});
        }
    }
    return points;
}

const CMergeCase kCases[] = {
    {"NoisyColumns",
     [](std::mt19937& r) {
         return Columns(0, kWidth - 1, 40, [&](int x, int) {
             // The centre swings between rows 14 and 34, and noise of up to 12 keeps every row
             // within 2..46.
             const int centre = 24 + static_cast<int>(10 * std::sin(x / 6.0));
             return centre + Uniform(r, -12, 12);
         });
     },
     true},
    {"NarrowNoise",
     [](std::mt19937& r) {
         return Columns(0, kWidth - 1, 30,
                        [&](int x, int) { return 20 + x / 8 + Uniform(r, 0, 2); });
     },
     true},
    {"SmoothDense",
     [](std::mt19937&) {
         return Columns(0, kWidth - 1, 25, [](int x, int k) {
             // The phase advances by k / 25 within a column, so the rows of one column change
             // smoothly.
             return 24 + static_cast<int>(std::lround(20 * std::sin((x + k / 25.0) / 9.0)));
         });
     },
     true},
    {"SteepStaircase",
     [](std::mt19937&) {
         // Column x covers rows (x - 2) * 4 through (x - 2) * 4 + 4, so each column starts on the
         // last row of the one before. With k / 2, each row but the last is repeated.
         return Columns(2, 12, 9, [](int x, int k) { return (x - 2) * 4 + k / 2; });
     },
     false},
    {"OneColumnUpAndDown",
     [](std::mt19937& r) {
         PointSet points{{9, 3}};
         for (int k = 0; k < 500; ++k) {
             points.push_back({10, Uniform(r, 0, kHeight - 1)});
         }
         points.push_back({11, 40});
         return points;
     },
     true},
    {"RepeatsAtBothEnds",
     [](std::mt19937& r) {
         // The set starts with a repeated point, repeats every seventh point, and repeats the
         // last. Its 300 points spread over columns 5 to 9, since k / 60 runs from 0 to 4.
         PointSet points{{5, 5}, {5, 5}};
         for (int k = 0; k < 300; ++k) {
             points.push_back({5 + k / 60, Uniform(r, 0, 40)});
             if (k % 7 == 0) {
                 points.push_back(points.back());
             }
         }
         points.push_back(points.back());
         return points;
     },
     true},
    {"StartsAndEndsInOneColumn",
     [](std::mt19937& r) {
         // Every point is in column 30, with no neighbouring column.
         PointSet points;
         for (int k = 0; k < 200; ++k) {
             points.push_back({30, Uniform(r, 10, 30)});
         }
         return points;
     },
     true},
    {"Closed",
     [](std::mt19937& r) {
         PointSet points = Columns(10, 30, 12, [&](int, int) { return Uniform(r, 5, 40); });
         // Closed: the last point equals the first.
         points.push_back(points.front());
         return points;
     },
     true},
    {"ColumnsBesideThePicture",
     [](std::mt19937& r) {
         PointSet points;
         // These columns lie just outside both sides and return to -1, 0 and kWidth after moving
         // away. Rows reach kHeight, one past the last row.
         for (int x : {-3, -2, -1, 0, 1, 30, kWidth - 2, kWidth - 1, kWidth, kWidth + 1, kWidth + 2,
                       -1, 0, kWidth}) {
             for (int k = 0; k < 15; ++k) {
                 points.push_back({x, Uniform(r, 0, kHeight)});
             }
         }
         return points;
     },
     true},
    {"RowsBeyondThePicture",
     [](std::mt19937& r) {
         return Columns(0, kWidth - 1, 12, [&](int, int) { return Uniform(r, -6, kHeight + 6); });
     },
     true},
    {"FarAwayPoints",
     [](std::mt19937& r) {
         PointSet points = Columns(0, 20, 10, [&](int, int k) {
             // In each column point 3 jumps to row 5,000,000 and point 6 to -70,000, and far
             // points in x follow. `merges` is false for this set.
             return k == 3 ? 5'000'000 : (k == 6 ? -70'000 : Uniform(r, 0, 40));
         });
         points.push_back({20'000'000, 10});
         points.push_back({20'000'000, 30});
         points.push_back({-900'000, 30});
         points.push_back({5, 5});
         return points;
     },
     false},
    {"RandomWalk",
     [](std::mt19937& r) {
         PointSet points{{20, 20}};
         for (int k = 0; k < 3000; ++k) {
             const ScreenPoint p = points.back();
             // x moves at most one column, and only on every fifth step, where the multiplier is 1
             // rather than 0. y moves up to 7 rows. Both are clamped to just outside the picture.
             points.push_back({std::clamp(p.x + Uniform(r, -1, 1) * (k % 5 == 0), -2, kWidth + 1),
                               std::clamp(p.y + Uniform(r, -7, 7), -1, kHeight)});
         }
         return points;
     },
     true},
};

class PolylineMergerCase : public ::testing::TestWithParam<CMergeCase> {};

TEST_P(PolylineMergerCase, MergedPolylinePaintsTheSamePixels) {
    // The fixed seed gives the same point sets on every run. The three rounds draw different sets
    // from the one generator.
    std::mt19937 random(2024u);
    for (int round = 0; round < 3; ++round) {
        const PointSet points = GetParam().make(random);
        for (COLORREF colour : kColours) {
            SCOPED_TRACE("round " + std::to_string(round) + ", colour " + std::to_string(colour));
            const CDrawn full = Draw(points, colour, false);
            const CDrawn merged = Draw(points, colour, true);
            ASSERT_EQ(FirstDifference(full.picture, merged.picture), "");
            // PointsIn must count every added point, duplicates included.
            EXPECT_EQ(merged.pointsIn, static_cast<long long>(points.size()));
            if (GetParam().merges) {
                EXPECT_LT(merged.pointsOut, merged.pointsIn);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PointSets, PolylineMergerCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every walk of four to six points through four rows of one column, between a point in the
// column before and one in the column after: all the ways segments can meet and overlap.
TEST(PolylineMerger, EveryShortWalkInAColumnPaintsTheSamePixels) {
    constexpr int kRows = 4;
    constexpr int kPictureWidth = 8;
    constexpr int kPictureHeight = 8;
    int merged = 0;
    for (int length = 4; length <= 6; ++length) {
        // There are 4^length walks: 256, 1024 and 4096 for lengths 4, 5 and 6.
        int combinations = 1;
        for (int k = 0; k < length; ++k) {
            combinations *= kRows;
        }
        for (int code = 0; code < combinations; ++code) {
            PointSet points{{2, 1}};
            // The code is read as base-4 digits, lowest first, each giving one row between 2 and
            // 5. For example, 27 = 3 + 2 * 4 + 1 * 16 gives rows 5, 4, 3, then 2 for the remaining
            // zero digits.
            for (int k = 0, rest = code; k < length; ++k, rest /= kRows) {
                points.push_back({3, 2 + rest % kRows});
            }
            points.push_back({4, 6});
            for (COLORREF colour : {kColours[0], kColours[1]}) {
                const CDrawn full = Draw(points, colour, false, kPictureWidth, kPictureHeight);
                const CDrawn shorter = Draw(points, colour, true, kPictureWidth, kPictureHeight);
                const std::string difference = FirstDifference(full.picture, shorter.picture);
                if (!difference.empty()) {
                    std::string walk;
                    for (const ScreenPoint& p : points) {
                        walk += " " + std::to_string(p.y);
                    }
                    FAIL() << "rows" << walk << ": " << difference;
                }
                // Each walk is drawn in two colours, so it counts up to twice, out of 10752
                // drawings.
                merged += shorter.pointsOut < shorter.pointsIn;
            }
        }
    }
    EXPECT_GT(merged, 1000);  // most of these walks can be shortened
}

TEST(PolylineMerger, AShortPolylineComesOutAsItWent) {
    // Zero to three points, including a repeated point and an out-and-back within one column, must
    // come out unchanged.
    for (const PointSet& points : {PointSet{}, PointSet{{1, 1}}, PointSet{{1, 1}, {1, 1}},
                                   PointSet{{1, 1}, {1, 5}, {1, 2}}, PointSet{{3, 3}, {4, 4}}}) {
        CPolylineMerger merger(10);
        for (const ScreenPoint& p : points) {
            merger.Add(p);
        }
        const auto out = merger.Finish();
        EXPECT_EQ(PointSet(out.begin(), out.end()), points);
    }
}

TEST(PolylineMerger, OnlyAPlainRasterPictureWithAOnePixelPenMerges) {
    QImage picture;
    const auto dc = CPainterSurface::DrawInto(picture, 20, 10, 1.0, 96, 96);
    dc->SelectPen(CPen{0, 1});
    // ColumnMergeWidth is the picture width only at ratio 1 with a one-pixel pen. A width-3 pen or
    // a ratio of 2 gives nullopt.
    EXPECT_EQ(dc->ColumnMergeWidth(), 20);
    dc->SelectPen(CPen{0, 3});  // a wide pen is stroked another way
    EXPECT_EQ(dc->ColumnMergeWidth(), std::nullopt);

    QImage hiDpi;
    const auto scaled = CPainterSurface::DrawInto(hiDpi, 20, 10, 2.0, 96, 96);
    scaled->SelectPen(CPen{0, 1});
    EXPECT_EQ(scaled->ColumnMergeWidth(), std::nullopt);
}

}  // namespace
