// Sampled points drawn through merged runs leave the same picture and the same hover index as
// drawing every point: NaN gaps, spikes off the picture, points beyond the side edges and runs
// straight up and down in one column, with and without the highlight.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "plot/FunctionCurve.h"
#include "plot/GraphEnvironment.h"
#include "plot/HitTestIndex.h"
#include "surface/PainterSurface.h"

namespace {

// DrawWith and the index test look up each hit-index cell at a point ten pixels further per column
// and per row of this picture.
constexpr int kWidth = 120;
constexpr int kHeight = 90;
// A NaN sample has no value, so the drawn line breaks there.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Draws as the painter surface does, but every polyline in full.
class CUnmergedSurface : public CPainterSurface {
public:
    using CPainterSurface::CPainterSurface;
    // With no merge width, this surface is the every-point reference that the CPainterSurface pass
    // must match pixel for pixel and cell for cell.
    std::optional<int> ColumnMergeWidth() const override { return std::nullopt; }
};

// The y function draws its noise from the test's generator, so the fixed seed gives the same
// samples on every run.
struct CSampleCase {
    const char* name;
    std::function<double(double x, std::mt19937&)> y;  // the world y of a sample at x
    int count;
};

// Lets gtest print a failing case by its name.
void PrintTo(const CSampleCase& c, std::ostream* os) {
    *os << c.name;
}

// Each call advances the generator, so how many draws a case makes and in what order decides every
// later value.
double Unit(std::mt19937& random) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

// The window's y runs from 3 down to -3, so ±40 spikes, the 3.3 amplitude and 1/x near 0 all leave
// the picture.
const CSampleCase kCases[] = {
    {"NoisyWave", [](double x, std::mt19937& r) { return 2 * std::sin(x) + Unit(r) - 0.5; }, 40000},
    {"NaNGaps",
     [](double x, std::mt19937& r) {
         // NaN wherever the fractional part of |x| is below 0.15 (x = 2.1 gives 0.1), plus about
         // 1% of samples at random.
         return std::fmod(std::fabs(x), 1.0) < 0.15 || Unit(r) < 0.01 ? kNaN
                                                                      : std::sin(3 * x) + Unit(r);
     },
     30000},
    {"SpikesOffThePicture",
     [](double x, std::mt19937& r) {
         // Below 0.03, half the draws give +40 and half give -40. Otherwise a second draw adds the
         // noise.
         const double u = Unit(r);
         return u < 0.03 ? (u < 0.015 ? 40.0 : -40.0) : std::cos(x) + 0.3 * Unit(r);
     },
     30000},
    {"LeavesAndComesBack", [](double x, std::mt19937&) { return 3.3 * std::sin(25 * x); }, 30000},
    {"InfiniteValues",
     [](double x, std::mt19937& r) {
         // About 2% of samples are infinite. Beside x = 0, 1/x runs far past the top and bottom
         // edges.
         return Unit(r) < 0.02 ? std::numeric_limits<double>::infinity() : 1 / x;
     },
     20000},
};

struct CPass {
    QImage picture;
    std::vector<std::vector<const COrvImageObject*>> cells;  // each cell's list, newest first
};

// The samples drawn onto a picture with a grid, with the surface given, and the index after.
template <typename Surface>
CPass DrawWith(const std::vector<WorldPoint>& world, COrvImageObject* object, COLORREF colour,
               bool highlight) {
    CPass pass;
    pass.picture = QImage(kWidth, kHeight, QImage::Format_RGB32);
    pass.picture.fill(Qt::white);
    CGraphEnvironment env;
    {
        QPainter painter(&pass.picture);
        Surface dc(painter);
        const ScreenRect rect{0, 0, kWidth, kHeight};
        // Both passes use the same window, so any difference comes only from the surface.
        env.Prepare(nullptr, &dc, rect, -5, 5, 3, -3, 0, 4);
        env.DrawGrid(dc);
        // Screen points are computed before drawing, and DrawSamples is given both the screen and
        // the world points.
        std::vector<ScreenPoint> screen(world.size());
        for (std::size_t i = 0; i < world.size(); ++i) {
            env.WorldToScreen(screen[i], world[i], false);
        }
        dc.SelectPen(CPen{colour, 1});
        env.DrawSamples(object, dc, screen, world, colour, highlight);
    }
    // The painter's scope has closed here, so the picture is finished before the index is read.
    const CHitTestIndex& index = *env.HitIndex();
    for (int cy = 0; cy < index.Rows(); ++cy) {
        for (int cx = 0; cx < index.Columns(); ++cx) {
            std::vector<const COrvImageObject*> list;
            // Lookup gives the head of the cell's list; walking next collects the objects, newest
            // first.
            for (const HitEntry* e = index.Lookup({cx * 10, cy * 10}); e; e = e->next.get()) {
                list.push_back(e->object);
            }
            pass.cells.push_back(list);
        }
    }
    return pass;
}

class MergedRuns : public ::testing::TestWithParam<CSampleCase> {};

TEST_P(MergedRuns, DrawTheSamePixelsAndRegisterTheSameCellsAsEveryPoint) {
    // The generator is shared across all samples of the case, so the seed fixes the whole
    // sequence.
    std::mt19937 random(7u);
    const CSampleCase& c = GetParam();
    std::vector<WorldPoint> world;
    for (int i = 0; i < c.count; ++i) {
        // x runs across the picture and beyond both side edges, and back once.
        const double t = static_cast<double>(i) / c.count;
        // For t below 0.8, x sweeps from -5.5 to 5.5 (t = 0.4 gives 0). After that it returns to
        // 1.5 (t = 0.9 gives 3.5), drawing the middle again.
        const double x = t < 0.8 ? -5.5 + 11 * t / 0.8 : 5.5 - 20 * (t - 0.8);
        world.push_back({x, c.y(x, random), 0});
    }
    // One object serves both passes, so the cell lists compare the same pointer.
    COrvImageFunction object(0, "0");
    // Four passes: with and without highlight, in black and in a colour whose channels blend when
    // rounded.
    for (bool highlight : {false, true}) {
        for (COLORREF colour : {RGB(0, 0, 0), RGB(30, 144, 200)}) {
            SCOPED_TRACE(std::string(highlight ? "highlighted" : "plain") + ", colour " +
                         std::to_string(colour));
            const CPass full = DrawWith<CUnmergedSurface>(world, &object, colour, highlight);
            const CPass merged = DrawWith<CPainterSurface>(world, &object, colour, highlight);
            ASSERT_EQ(full.picture.size(), merged.picture.size());
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    ASSERT_EQ(full.picture.pixel(x, y), merged.picture.pixel(x, y))
                        << "pixel " << x << ", " << y;
                }
            }
            // Each cell's list is compared in order, not only as a set of objects.
            EXPECT_EQ(full.cells, merged.cells);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, MergedRuns, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Registering only where a run moves into another cell leaves every cell as registering each
// drawn point does.
TEST(MergedRuns, TheIndexHoldsWhatRegisteringEveryDrawnPointGives) {
    std::mt19937 random(3u);
    COrvImageFunction first(0, "0");
    COrvImageFunction second(0, "1");
    std::vector<WorldPoint> world;
    for (int i = 0; i < 20000; ++i) {
        // x runs from -5.2 to just under 5.2, past both side edges. Values reach 3.1, past the top
        // of 3, and 5% are NaN.
        const double x = -5.2 + 10.4 * i / 20000;
        world.push_back(
            {x, Unit(random) < 0.05 ? kNaN : 2.9 * std::sin(9 * x) + 0.2 * Unit(random), 0});
    }
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    CPainterSurface dc(painter);
    CGraphEnvironment env;
    const ScreenRect rect{0, 0, kWidth, kHeight};
    env.Prepare(nullptr, &dc, rect, -5, 5, 3, -3, 0, 4);
    CHitTestIndex expected(rect);
    std::vector<ScreenPoint> screen(world.size());
    for (std::size_t i = 0; i < world.size(); ++i) {
        env.WorldToScreen(screen[i], world[i], false);
    }
    // first is drawn again after second, so the lists must also agree when one object registers
    // twice with another in between.
    for (COrvImageObject* object : {&first, &second, &first}) {
        env.DrawSamples(object, dc, screen, world, 0, false);
        for (std::size_t i = 0; i < world.size(); ++i) {
            // A sample counts as drawn only when its y is finite and its screen point lies in the
            // vertical range.
            if (std::isfinite(world[i].y) && env.IsInVerticalRange(screen[i])) {
                expected.Register(object, screen[i]);
            }
        }
    }
    for (int cell = 0; cell < expected.Columns() * expected.Rows(); ++cell) {
        // The cell number splits into column and row. With 12 columns, cell 13 gives the point
        // (10, 10).
        const ScreenPoint p{cell % expected.Columns() * 10, cell / expected.Columns() * 10};
        std::vector<const COrvImageObject*> want;
        std::vector<const COrvImageObject*> got;
        for (const HitEntry* e = expected.Lookup(p); e; e = e->next.get()) {
            want.push_back(e->object);
        }
        for (const HitEntry* e = env.HitIndex()->Lookup(p); e; e = e->next.get()) {
            got.push_back(e->object);
        }
        ASSERT_EQ(got, want) << "cell " << cell;
    }
}

}  // namespace
