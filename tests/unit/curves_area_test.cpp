// The shaded area under a curve with its integral: known integrals within their error, the
// messages for poles and undefined stretches, the shading under everything else in the
// picture, and its row in the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "PlotFixture.h"
#include "curves/AreaInput.h"
#include "curves/ObjectRow.h"
#include "expr/TextError.h"
#include "plot/FunctionInput.h"

namespace {

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

std::string Refusal(const CAreaFields& fields) {
    try {
        BuildArea(fields);
    } catch (const CTextError& e) {
        return e.Text();
    }
    return "(accepted)";
}

TEST(AreaInput, KnownIntegralsLieWithinTheirErrorEstimate) {
    const struct {
        const char* formula;
        const char* a;
        const char* b;
        double exact;
    } cases[] = {
        {"x^3-3*x", "0", "1.5", -2.109375},
        {"x^2", "-1", "2", 3},
        {"sin(x)", "0", "6.283185307179586", 0},
        {"1/x", "1", "2.718281828459045", 1},
        {"sqrt(x)", "0", "0.0001", 2.0 / 3 * 1e-6},
        {"sqrt(x)", "0", "1", 2.0 / 3},
        {"x", "2", "-2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const auto area = BuildArea({c.formula, c.a, c.b, "ff"});
        EXPECT_LE(std::fabs(area->Integral().value - c.exact), area->Integral().error);
        EXPECT_LT(area->Integral().error, 1e-9);
    }
}

TEST(AreaInput, WhatHasNoIntegralOrNoNumberIsRefusedWithAMessage) {
    EXPECT_EQ(Refusal({"1/x", "-1", "1", "ff"}), "函数在 x = 0 处没有定义或为无穷大，求不出积分。");
    EXPECT_EQ(Refusal({"sqrt(x)", "-1", "1", "ff"}).rfind("函数在 x = -", 0), 0u);
    EXPECT_EQ(Refusal({"tan(x)", "0", "2", "ff"}),
              "积分不收敛：函数在 x = 1.5708 附近可能有奇点。");
    const std::string pole = Refusal({"1/x", "-1", "2", "ff"});
    EXPECT_TRUE(pole.find("x = 0 ") != std::string::npos ||
                pole.find("x = -0 ") != std::string::npos || pole.find("e-") != std::string::npos)
        << pole;  // at 0, or a tiny number beside it
    EXPECT_EQ(Refusal({"", "0", "1", "ff"}), "请输入一个函数表达式！");
    EXPECT_EQ(Refusal({"x^", "0", "1", "ff"}), "解析式出错！C++异常 => 表达式不完整！");
    EXPECT_EQ(Refusal({"x", "", "1", "ff"}), "积分下限 a 应为一个数。");
    EXPECT_EQ(Refusal({"x", "0", "one", "ff"}), "积分上限 b 应为一个数。");
    EXPECT_EQ(Refusal({"x", "0", "1e400", "ff"}), "积分上限 b 应为一个数。");
}

TEST(AreaObject, ItIsTheSameAreaForTheSameFormulaAndBounds) {
    const auto area = BuildArea({"sin(x)", "0", "1", "ff"});
    EXPECT_TRUE(area->IsSameAs(*BuildArea({"SIN(X)", "0", "1", "ff0000"})));
    EXPECT_FALSE(area->IsSameAs(*BuildArea({"sin(x)", "0", "2", "ff"})));
    EXPECT_FALSE(area->IsSameAs(*BuildFunction("sin(x)", "ff")));
    EXPECT_EQ(area->GetTypeId(), 7);
    EXPECT_STREQ(area->GetTypeName(), "积分面积");
}

TEST(AreaObject, TheListRowShowsTheFunctionTheBoundsAndTheIntegral) {
    const auto area = BuildArea({"x^2", "0", "3", "ff00"});
    const CObjectRow row = DescribeObject(*area);
    EXPECT_EQ(row.kind, "积分面积");
    EXPECT_EQ(row.color, "ff00");
    const std::string prefix = "[0, 3] y = x^2, 积分 = 9 ± ";
    EXPECT_TRUE(StartsWith(row.expression, prefix)) << row.expression;
    EXPECT_TRUE(StartsWith(IntegralText(area->Integral()), "9 ± "));
}

class AreaDrawingTest : public PlotFixture {
protected:
    void SetUp() override { PrepareStart(); }
};

TEST_F(AreaDrawingTest, TheShadeFillsFromTheCurveToTheAxisBetweenTheBounds) {
    const auto area = BuildArea({"x^2", "-1", "2", "ff"});
    area->DrawUnderlay(env, dc);
    const auto polygons = OpsOfKind(CRecordedOp::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    const CRecordedOp& shade = polygons.front();
    const COLORREF tint = RGB(255, 191, 191);  // red, three quarters of the way to white
    EXPECT_EQ(COrvImageArea::ShadeColor(RGB(255, 0, 0)), tint);
    EXPECT_EQ(shade.brush, CBrush{tint});
    EXPECT_EQ(shade.pen, (CPen{tint, 1}));
    // From (-1, 0) up the curve to (2, 4), which is cut at the top of the picture, and back
    // down to (2, 0): columns 320 to 560, the axis in row 300.
    EXPECT_EQ(shade.points.front(), (ScreenPoint{320, 300}));
    EXPECT_EQ(shade.points[1], (ScreenPoint{320, 200}));
    EXPECT_EQ(shade.points.back(), (ScreenPoint{560, 300}));
    EXPECT_EQ(shade.points[shade.points.size() - 2], (ScreenPoint{560, -2}));
    for (const ScreenPoint& p : shade.points) {
        EXPECT_GE(p.x, 320);
        EXPECT_LE(p.x, 560);
        EXPECT_GE(p.y, -2);
    }
}

TEST_F(AreaDrawingTest, TheShadeBreaksWhereTheFunctionHasNoValue) {
    COrvImageArea area(0, "sqrt(x^2-1)", -3, 3);  // undefined on (-1, 1)
    area.DrawUnderlay(env, dc);
    const auto polygons = OpsOfKind(CRecordedOp::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].points.front().x, 160);
    EXPECT_EQ(polygons[1].points.back().x, 640);
}

TEST_F(AreaDrawingTest, OutsideTheWindowNothingIsShaded) {
    COrvImageArea area(0, "x", 6, 7);
    area.DrawUnderlay(env, dc);
    area.Draw(env, dc, false);
    EXPECT_TRUE(dc.Ops().empty());
}

TEST_F(AreaDrawingTest, TheIntegralIsWrittenInsideTheArea) {
    BuildArea({"x^2", "0", "3", "ff"})->Draw(env, dc, false);
    BuildArea({"-x-1", "0", "1", "ff"})->Draw(env, dc, false);
    BuildArea({"x^2", "0", "5", "ff"})->Draw(env, dc, false);
    const auto texts = OpsOfKind(CRecordedOp::Text);
    ASSERT_EQ(texts.size(), 3u);
    // Beside the middle of the bounds, centred halfway between the axis and the curve: at
    // x = 1.5 between 0 and 2.25, at x = 0.5 between 0 and -1.5; and between 0 and the top
    // of the picture where the curve leaves it.
    EXPECT_TRUE(StartsWith(texts[0].text, "积分 = 9.0000 ± ")) << texts[0].text;
    EXPECT_EQ(texts[0].points.front(), (ScreenPoint{525, 181}));
    EXPECT_TRUE(StartsWith(texts[1].text, "积分 = -1.5000 ± ")) << texts[1].text;
    EXPECT_EQ(texts[1].points.front(), (ScreenPoint{445, 369}));
    EXPECT_EQ(texts[2].points.front(), (ScreenPoint{605, 144}));
}

// In the picture the shade lies under the grid, the axes and every curve, whatever the order
// of the list.
TEST(AreaPicture, TheShadeIsDrawnFirst) {
    CGraphEnvironment env;
    env.AddObject(BuildFunction("x^2", "ff"));
    env.AddObject(BuildArea({"x^2", "0", "1", "ff"}));
    env.AddObject(BuildFunction("x", "ff00"));
    CRecordingSurface dc;
    const ScreenRect rect{0, 0, 800, 600};
    env.SetPaintRect(rect);
    env.Prepare(nullptr, &dc, rect, -5, 5, 3, -3, 0, 4);
    env.Render();
    const auto& ops = dc.Ops();
    const auto polygon = std::find_if(ops.begin(), ops.end(), [](const CRecordedOp& op) {
        return op.kind == CRecordedOp::Polygon;
    });
    ASSERT_NE(polygon, ops.end());
    // Only the white background comes before it.
    for (auto op = ops.begin(); op != polygon; ++op) {
        EXPECT_EQ(op->kind, CRecordedOp::Rectangle);
    }
}

}  // namespace
