// What every curve kind shares: its own thin pen, the highlighted look, the hover index.
#include <functional>
#include <memory>

#include "curves/ImportData.h"
#include "curves/ParamCurve.h"
#include "curves/ParamCurve3D.h"
#include "curves/PolarCurve.h"
#include "curves_fixture.h"

namespace {

struct KindCase {
    const char* what;
    std::function<std::unique_ptr<COrvImageObject>(COLORREF)> make;
};

const KindCase kKinds[] = {
    {"parametric",
     [](COLORREF c) { return std::make_unique<COrvImageParam>(c, "cos(t)", "sin(t)", -5, 5); }},
    {"3D parametric",
     [](COLORREF c) {
         return std::make_unique<COrvImageParam3D>(c, "cos(t)", "sin(t)", "t/4", -5, 5);
     }},
    {"polar", [](COLORREF c) { return std::make_unique<COrvImagePolar>(c, "sin(4*x)", 0, 6.3); }},
    {"imported data",
     [](COLORREF c) {
         return std::make_unique<COrvImageImportData>(c, TARNWICK_TEST_DATA "/three_points.txt");
     }},
};

using CurveKindsTest = PlotFixture;

TEST_F(CurveKindsTest, EachKindDrawsWithAThinPenOfItsColourAndSelectsThePreviousBack) {
    for (const auto& kind : kKinds) {
        PrepareStart();
        dc.Clear();
        const CPen before{RGB(9, 9, 9), 2};
        dc.SelectPen(before);
        const auto object = kind.make(RGB(0, 0, 255));
        object->Draw(env, dc, false);
        const auto lines = OpsOfKind(CRecordedOp::Polyline);
        ASSERT_FALSE(lines.empty()) << kind.what;
        for (const auto& op : lines) {
            EXPECT_EQ(op.pen, (CPen{RGB(0, 0, 255), 1})) << kind.what;
        }
        EXPECT_EQ(dc.Pen(), before) << kind.what;
    }
}

TEST_F(CurveKindsTest, HighlightedLookIsTwoPaleBandsUnderTheLine) {
    for (const auto& kind : kKinds) {
        PrepareStart();
        dc.Clear();
        const auto object = kind.make(RGB(255, 0, 0));
        object->Draw(env, dc, true);
        const auto lines = OpsOfKind(CRecordedOp::Polyline);
        ASSERT_GE(lines.size(), 3u) << kind.what;
        EXPECT_EQ(lines[0].pen, (CPen{RGB(255, 212, 212), 5})) << kind.what;
        EXPECT_EQ(lines[1].pen, (CPen{RGB(255, 170, 170), 3})) << kind.what;
        EXPECT_EQ(lines[2].pen, (CPen{RGB(255, 0, 0), 1})) << kind.what;
        EXPECT_EQ(lines[0].points, lines[2].points) << kind.what;
    }
}

TEST_F(CurveKindsTest, DrawnPointsAreFoundInTheHoverIndex) {
    for (const auto& kind : kKinds) {
        PrepareStart();
        dc.Clear();
        const auto object = kind.make(0);
        object->Draw(env, dc, false);
        const auto points = AllPoints(OpsOfKind(CRecordedOp::Polyline));
        ASSERT_FALSE(points.empty()) << kind.what;
        for (const ScreenPoint p : {points.front(), points[points.size() / 2], points.back()}) {
            const HitEntry* entry = env.HitIndex()->Lookup(p);
            ASSERT_NE(entry, nullptr) << kind.what;
            EXPECT_EQ(entry->object, object.get()) << kind.what;
        }
        env.HitIndex()->Forget(object.get());
    }
}

}  // namespace
