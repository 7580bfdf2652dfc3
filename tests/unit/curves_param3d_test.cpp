/*
 * Checks the spatial parametric curve: how it projects the three world axes onto the screen, how
 * it samples a fixed number of evenly spaced parameters, and how it compares with and describes
 * itself. Each test first calls Prepare, then Draw, which clears the recording surface, draws a
 * fresh curve and returns only its polylines. Oblique projects a world point the same way the
 * curve does, giving the expected pixels. The object tests build curves directly or through
 * BuildParam and need no drawing.
 */
#include <cmath>

#include "curves/ObjectRow.h"
#include "curves/ParamCurve3D.h"
#include "curves/ParamInput.h"
#include "curves_fixture.h"

namespace {

class Param3DTest : public PlotFixture {
protected:
    std::vector<CRecordedOp> Draw(const char* x, const char* y, const char* z, double from,
                                  double to) {
        // Clearing first means each call returns only the polylines of this curve, not those of
        // earlier draws in the same test.
        dc.Clear();
        COrvImageParam3D curve(RGB(0, 128, 0), x, y, z, from, to);
        curve.Draw(env, dc, false);
        return OpsOfKind(CRecordedOp::Polyline);
    }
    // Passing true asks for the spatial projection; the plane tests pass false for the same call.
    ScreenPoint Oblique(double x, double y, double z) const {
        ScreenPoint p;
        env.WorldToScreen(p, WorldPoint{x, y, z}, true);
        return p;
    }
};

TEST_F(Param3DTest, AxesOfSpaceMapObliquely) {
    // 100 samples over 0 ... 2: t = 0, 0.02, ..., 1.98, in the start window of 800 x 600.
    Prepare(800, 600, -5, 5, 3, -3, 100, 4);
    const auto alongX = Draw("t", "0", "0", 0, 2);
    ASSERT_EQ(alongX.size(), 1u);
    ASSERT_EQ(alongX[0].points.size(), 100u);
    EXPECT_EQ(alongX[0].pen, (CPen{RGB(0, 128, 0), 1}));
    EXPECT_EQ(alongX[0].points[0], (ScreenPoint{400, 300}));
    // Sample 50 is t = 50 × 0.02 = 1; one unit of x moves the pixel 57 left and 70 down from the
    // origin at (400, 300).
    EXPECT_EQ(alongX[0].points[50], (ScreenPoint{343, 370}));  // world (1, 0, 0)
    for (std::size_t i = 1; i < 100; ++i) {
        EXPECT_LE(alongX[0].points[i].x, alongX[0].points[i - 1].x) << "toward the left";
        EXPECT_GE(alongX[0].points[i].y, alongX[0].points[i - 1].y) << "and downward";
    }

    const auto alongY = Draw("0", "t", "0", 0, 2);
    // One unit of y is 80 pixels to the right, since the 10 units from -5 to 5 span 800 pixels.
    EXPECT_EQ(alongY[0].points[50], (ScreenPoint{480, 300}));
    for (const auto& p : alongY[0].points) {
        EXPECT_EQ(p.y, 300) << "on the horizontal axis";
    }
    const auto alongZ = Draw("0", "0", "t", 0, 2);
    // One unit of z is 100 pixels up, since the 6 units from 3 to -3 span 600 pixels.
    EXPECT_EQ(alongZ[0].points[50], (ScreenPoint{400, 200}));
    for (const auto& p : alongZ[0].points) {
        EXPECT_EQ(p.x, 400) << "on the vertical axis";
    }
}

TEST_F(Param3DTest, HelixIsDrawnThroughTheSampleCountAlone) {
    Prepare(800, 600, -5, 5, 3, -3, 100, 4);
    const auto helix = Draw("cos(t)", "sin(t)", "t/4", -5, 5);
    ASSERT_EQ(helix.size(), 1u);
    ASSERT_EQ(helix[0].points.size(), 100u);
    for (int i : {0, 1, 50, 99}) {
        // 100 samples over a range 10 long step by 0.1, so sample 99 is t = 4.9.
        const double t = -5 + i * 0.1;  // tTo itself is not sampled
        EXPECT_EQ(helix[0].points[i], Oblique(std::cos(t), std::sin(t), t / 4)) << t;
    }
}

TEST_F(Param3DTest, BackwardRangeIsSampledBackward) {
    Prepare(800, 600, -5, 5, 3, -3, 100, 4);
    const auto line = Draw("0", "t", "0", 5, -5);
    ASSERT_EQ(line.size(), 1u);
    // t = 5 puts y at 5, the right edge: 400 + 5 × 80 = 800.
    EXPECT_EQ(line[0].points.front(), (ScreenPoint{800, 300}));  // t = 5
    // The last of 100 samples stepping by -0.1 from 5 is t = 5 - 99 × 0.1 = -4.9.
    EXPECT_EQ(line[0].points.back(), Oblique(0, -4.9, 0));
}

TEST_F(Param3DTest, NoSamplesDrawNothing) {
    Prepare(800, 600, -5, 5, 3, -3, -3, 4);  // a negative setting samples nothing
    EXPECT_TRUE(Draw("cos(t)", "sin(t)", "t", -5, 5).empty());
    // Nothing at all is recorded, not even a pen being selected and restored.
    EXPECT_TRUE(dc.Ops().empty());
}

TEST(Param3DObjectTest, ThreeFormulasMakeTheIdentity) {
    const COrvImageParam3D helix(0, "cos(t)", "sin(t)", "t/4", -5, 5);
    // Identity ignores colour, range and letter case of the formulas, so these two count as the
    // same curve.
    EXPECT_TRUE(helix.IsSameAs(COrvImageParam3D(RGB(1, 2, 3), "COS(T)", "sin(t)", "T/4", 0, 1)));
    EXPECT_FALSE(helix.IsSameAs(COrvImageParam3D(0, "cos(t)", "sin(t)", "t/5", -5, 5)));
    EXPECT_FALSE(helix.IsSameAs(COrvImageParam(0, "cos(t)", "sin(t)", -5, 5)));

    CGraphEnvironment env;
    env.AddObject(std::make_unique<COrvImageParam3D>(0, "cos(t)", "sin(t)", "t/4", -5, 5));
    env.AddObject(std::make_unique<COrvImageParam3D>(0, "cos(t)", "sin(t)", "t/4", 0, 9));
    env.AddObject(std::make_unique<COrvImageParam>(0, "cos(t)", "sin(t)", -5, 5));
    // The second helix differs only in range, so adding it is refused; the plane curve is kept.
    EXPECT_EQ(env.Objects().size(), 2u) << "a plane curve of the same x and y is another kind";
}

TEST(Param3DObjectTest, KindTextsAndListRow) {
    const auto helix = BuildParam(
        PlotType::Param3D, {"cos(t)", "sin(t)", "t/4", kParamDefaultTFrom, kParamDefaultTTo, "ff00"});
    // The colour text is the hex of the colour value, so "ff00" is RGB(0, 255, 0).
    EXPECT_EQ(helix->GetTypeId(), 3);
    EXPECT_STREQ(helix->Label(), "3D Param Equation");
    EXPECT_EQ(helix->TFrom(), -5);
    EXPECT_EQ(helix->TTo(), 5);
    const CObjectRow row = DescribeObject(*helix);
    EXPECT_EQ(row.kind, "三维一元参数方程");
    EXPECT_EQ(row.color, "ff00");
    EXPECT_EQ(row.expression, "x = cos(t), y = sin(t), z = t/4");
}

}  // namespace
