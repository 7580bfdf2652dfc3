// What every curve kind shares: its own thin pen, the highlighted look, the hover index.
#include <functional>
#include <memory>

#include "curves/ImportData.h"
#include "curves/ParamCurve.h"
#include "curves/ParamCurve3D.h"
#include "curves/PolarCurve.h"
#include "curves_fixture.h"

namespace {

// Each case pairs a readable name, used to name the test instance, with a factory that builds one
// object of that kind in the colour it is given.
struct KindCase {
    const char* what;
    std::function<std::unique_ptr<COrvImageObject>(COLORREF)> make;
};

// The four kinds that share the drawing and hover behaviour; each one must yield at least one
// polyline in the start window, or the tests below fail at their first ASSERT.
const KindCase kKinds[] = {
    {"Parametric",
     [](COLORREF c) { return std::make_unique<COrvImageParam>(c, "cos(t)", "sin(t)", -5, 5); }},
    {"Parametric3D",
     [](COLORREF c) {
         return std::make_unique<COrvImageParam3D>(c, "cos(t)", "sin(t)", "t/4", -5, 5);
     }},
    {"Polar", [](COLORREF c) { return std::make_unique<COrvImagePolar>(c, "sin(4*x)", 0, 6.3); }},
    {"ImportedData",
     [](COLORREF c) {
         // The imported kind reads its points from a data file, so this case depends on that file
         // existing.
         return std::make_unique<COrvImageImportData>(c, TARNWICK_TEST_DATA "/three_points.txt");
     }},
};

class CurveKindsTest : public PlotFixture, public ::testing::WithParamInterface<KindCase> {
protected:
    void SetUp() override { PrepareStart(); }
};

TEST_P(CurveKindsTest, DrawsWithAThinPenOfItsColourAndSelectsThePreviousBack) {
    // Width 2 and an odd colour make this pen unlike any pen a curve selects, so the last check
    // can only pass if the drawing restores it.
    const CPen before{RGB(9, 9, 9), 2};
    dc.SelectPen(before);
    const auto object = GetParam().make(RGB(0, 0, 255));
    object->Draw(env, dc, false);
    const auto lines = OpsOfKind(CRecordedOp::Polyline);
    ASSERT_FALSE(lines.empty());
    for (const auto& op : lines) {
        EXPECT_EQ(op.pen, (CPen{RGB(0, 0, 255), 1}));
    }
    EXPECT_EQ(dc.Pen(), before);
}

// The widest band is drawn first and the thin line last, so the line lies on top; the first band
// follows the same points as the line.
TEST_P(CurveKindsTest, HighlightedLookIsTwoPaleBandsUnderTheLine) {
    const auto object = GetParam().make(RGB(255, 0, 0));
    object->Draw(env, dc, true);
    const auto lines = OpsOfKind(CRecordedOp::Polyline);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].pen, (CPen{RGB(255, 212, 212), 5}));
    EXPECT_EQ(lines[1].pen, (CPen{RGB(255, 170, 170), 3}));
    EXPECT_EQ(lines[2].pen, (CPen{RGB(255, 0, 0), 1}));
    EXPECT_EQ(lines[0].points, lines[2].points);
}

TEST_P(CurveKindsTest, DrawnPointsAreFoundInTheHoverIndex) {
    const auto object = GetParam().make(0);
    object->Draw(env, dc, false);
    const auto points = AllPoints(OpsOfKind(CRecordedOp::Polyline));
    ASSERT_FALSE(points.empty());
    // Probing the first, middle and last drawn points covers both ends of the path and one point
    // inside it.
    for (const ScreenPoint p : {points.front(), points[points.size() / 2], points.back()}) {
        SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
        const HitEntry* entry = env.HitIndex()->Lookup(p);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->object, object.get());
    }
    // Drops this object from the shared hover index before it is destroyed at the end of the test.
    env.HitIndex()->Forget(object.get());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CurveKindsTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
