// The tools that need no window: the derivative as a function curve, the table of values with
// its texts, and tracing the nearest curve at a pixel column.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "PlotFixture.h"
#include "curves/PolarCurve.h"
#include "expr/TextError.h"
#include "plot/DerivativeInput.h"
#include "plot/FunctionInput.h"
#include "plot/Trace.h"
#include "plot/ValueTable.h"

namespace {

std::string Message(const std::function<void()>& action) {
    try {
        action();
    } catch (const CTextError& e) {
        return e.Text();
    }
    return "(accepted)";
}

TEST(DerivativeInput, TheDerivativeIsAnOrdinaryFunctionInTheColourAsked) {
    const auto d = BuildDerivative("x^3-3*x", "ff0000");
    EXPECT_EQ(d->Formula(), "3*x^2-3");
    EXPECT_EQ(d->Color(), RGB(0, 0, 255));
    EXPECT_EQ(d->Kind(), PlotType::Function);
    // In the window: a colour no listed curve has.
    EXPECT_EQ(DerivativeColorText({}), "FF0000");
    EXPECT_EQ(DerivativeColorText({RGB(255, 0, 0), RGB(0, 0, 0)}), "FF0000");
    EXPECT_EQ(DerivativeColorText({RGB(0, 0, 255)}), "8000");
    EXPECT_EQ(DerivativeColorText({RGB(0, 128, 0), RGB(0, 0, 255), RGB(255, 0, 255)}), "80FF");
    const std::vector<COLORREF> all = {RGB(0, 0, 255),   RGB(0, 128, 0),   RGB(255, 0, 255),
                                       RGB(255, 128, 0), RGB(0, 128, 128), RGB(128, 0, 128)};
    EXPECT_EQ(DerivativeColorText(all), "FF0000");
}

TEST(DerivativeInput, RefusalsSayWhy) {
    EXPECT_EQ(Message([] { BuildDerivative("", "ff"); }), "请输入一个函数表达式！");
    EXPECT_EQ(Message([] { BuildDerivative("sin(x", "ff"); }),
              "解析式出错！C++异常 => 括号不匹配！");
    // sin(sin(...sin(x)...)) twelve deep: its derivative is a product of twelve cosines of
    // ever shorter towers, far longer than a formula may be.
    std::string tower = "x";
    for (int i = 0; i < 12; ++i) {
        tower = "sin(" + tower + ")";
    }
    EXPECT_EQ(Message([&] { BuildDerivative(tower, "ff"); }),
              "导函数的表达式超过 255 个字节，无法绘制。");
}

TEST(ValueTable, RowsRunFromTheStartToTheEndInEqualSteps) {
    const CValueTable table = BuildValueTable("x^2", "0", "1", "0.25");
    EXPECT_EQ(table.formula, "x^2");
    ASSERT_EQ(table.rows.size(), 5u);
    EXPECT_EQ(table.rows[1].x, 0.25);
    EXPECT_EQ(table.rows[1].y, 0.0625);
    EXPECT_EQ(table.rows[4].x, 1);

    // 0.3 / 0.1 is 2.9999999999999996 in doubles: the end is still a row, and exactly the end.
    const CValueTable tenths = BuildValueTable("sqrt(0.09-x^2)", "0", "0.3", "0.1");
    ASSERT_EQ(tenths.rows.size(), 4u);
    EXPECT_EQ(tenths.rows[3].x, 0.3);
    EXPECT_EQ(tenths.rows[3].y, 0.0);  // not NaN from a step past the end
    EXPECT_EQ(tenths.rows[2].x, 0.2);  // each x from the start, not summed step by step

    EXPECT_EQ(BuildValueTable("x", "-2", "-2", "1").rows.size(), 1u);
    EXPECT_EQ(BuildValueTable("x", "0", "99999", "1").rows.size(), 100000u);
}

TEST(ValueTable, TextsHaveTheProgramsDecimalsAndThePoint) {
    const CValueTable table = BuildValueTable("1/x", "-1", "1", "1");
    EXPECT_EQ(TableText(table, 4, TableFormat::Tabs),
              "x\t1/x\n-1.0000\t-1.0000\n0.0000\tinf\n1.0000\t1.0000\n");
    EXPECT_EQ(TableText(table, 0, TableFormat::Csv), "x,1/x\n-1,-1\n0,inf\n1,1\n");
    EXPECT_EQ(TableNumber(std::nan(""), 4), "nan");
    EXPECT_EQ(TableNumber(-std::numeric_limits<double>::infinity(), 2), "-inf");
    EXPECT_EQ(TableNumber(2.0 / 3, 12), "0.666666666667");
    EXPECT_EQ(TableNumber(2.0 / 3, 40), "0.666666666667");  // at most twelve
    EXPECT_EQ(TableNumber(1e20, 1), "100000000000000000000.0");
}

TEST(ValueTable, RefusalsSayWhy) {
    const struct {
        const char* formula;
        const char* from;
        const char* to;
        const char* step;
        const char* message;
    } cases[] = {
        {"", "0", "1", "1", "请输入一个函数表达式！"},
        {"x+", "0", "1", "1", "解析式出错！C++异常 => 表达式不完整！"},
        {"x", "", "1", "1", "请在“从”中输入一个数。"},
        {"x", "0", "1O", "1", "请在“到”中输入一个数。"},
        {"x", "0", "1", "inf", "请在“步长”中输入一个数。"},
        {"x", "0", "1", "0", "步长应大于 0。"},
        {"x", "0", "1", "-0.5", "步长应大于 0。"},
        {"x", "1", "0", "0.5", "“到”不能小于“从”。"},
        {"x", "0", "100000", "1", "行数太多：数值表最多 100000 行，请加大步长或缩小范围。"},
        {"x", "0", "1e308", "1e-308", "行数太多：数值表最多 100000 行，请加大步长或缩小范围。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Message([&] { BuildValueTable(c.formula, c.from, c.to, c.step); }), c.message)
            << c.formula << " " << c.from << " " << c.to << " " << c.step;
    }
}

class TraceTest : public PlotFixture {
protected:
    void SetUp() override { PrepareStart(); }
    const COrvImageFunction* Add(const char* formula) {
        return static_cast<const COrvImageFunction*>(env.AddObject(BuildFunction(formula, "ff")));
    }
};

TEST_F(TraceTest, TheNearestFunctionAtThePointersColumnIsTraced) {
    const auto* low = Add("x-2");
    const auto* high = Add("x+1");
    const auto* root = Add("sqrt(x)");                                // no value left of 0
    env.AddObject(std::make_unique<COrvImagePolar>(0, "1", 0, 6.3));  // not a function of x

    // Column 240 is x = -2: the lines are at -4 and -1 (rows 700 and 400), sqrt has no value.
    auto point = TraceNearest(env, {240, 450});
    ASSERT_TRUE(point);
    EXPECT_EQ(point->function, high);
    EXPECT_EQ(point->x, -2);
    EXPECT_EQ(point->y, -1);
    EXPECT_EQ(point->screen, (ScreenPoint{240, 400}));
    point = TraceNearest(env, {240, 900});  // below the picture: still the nearest
    ASSERT_TRUE(point);
    EXPECT_EQ(point->function, low);

    EXPECT_FALSE(TraceAt(env, *root, 240));
    point = TraceAt(env, *root, 720);  // x = 4
    ASSERT_TRUE(point);
    EXPECT_EQ(point->y, 2);
    EXPECT_EQ(point->screen, (ScreenPoint{720, 100}));
}

TEST_F(TraceTest, NothingIsTracedWhereNoFunctionHasAValue) {
    Add("sqrt(x)");
    EXPECT_FALSE(TraceNearest(env, {100, 300}));
    const auto point = TraceNearest(env, {480, 300});
    ASSERT_TRUE(point);
    EXPECT_EQ(point->y, 1);
}

}  // namespace
