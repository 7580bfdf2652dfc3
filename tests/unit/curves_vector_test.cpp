/*
 * Tests how vectors, their arrow heads, dialog input and list rows behave. A vector draws a black
 * shaft, its name and a filled dart in that order, then selects the surface's default font and
 * brush back. The arrow-head function is tested on its own, for its geometry and for degenerate
 * and far-off ends. The input builders turn dialog text into objects or throw CTextError carrying
 * the dialog's message, and DescribeObject gives the kind, colour and expression text of a list
 * row.
 */
#include "PlotFixture.h"
#include "curves/ObjectRow.h"
#include "curves/Vector.h"
#include "plot/Arrow.h"
#include "curves/VectorInput.h"
#include "expr/TextError.h"
#include "plot/FunctionCurve.h"
#include "plot/FunctionInput.h"

namespace {

using VectorTest = PlotFixture;

TEST_F(VectorTest, DrawsShaftNameAndDartInBlack) {
    PrepareStart();
    // World (1, 1) lands at screen (480, 200) and the origin at (400, 300). The name is placed 15
    // pixels left of the tip and 5 below it.
    COrvImageVector v("v", {0, 0, 0}, {1, 1, 0});
    v.Draw(env, dc, false);
    const auto& ops = dc.Ops();
    ASSERT_EQ(ops.size(), 3u);

    EXPECT_EQ(ops[0].kind, CRecordedOp::Line);
    EXPECT_EQ(ops[0].points, (std::vector<ScreenPoint>{{400, 300}, {480, 200}}));
    EXPECT_EQ(ops[0].pen, (CPen{RGB(0, 0, 0), 1}));

    EXPECT_EQ(ops[1].kind, CRecordedOp::Text);
    EXPECT_EQ(ops[1].text, "v");
    EXPECT_EQ(ops[1].points[0], (ScreenPoint{465, 205}));
    EXPECT_EQ(ops[1].font, (CFontSpec{"Times New Roman", 150}));

    EXPECT_EQ(ops[2].kind, CRecordedOp::Polygon);
    EXPECT_EQ(ops[2].brush.color, RGB(0, 0, 0));
    ASSERT_EQ(ops[2].points.size(), 4u);
    EXPECT_EQ(ops[2].points[0], (ScreenPoint{480, 200}));

    // The font and brush are selected back afterwards.
    EXPECT_EQ(dc.Font(), CFontSpec{});
    EXPECT_EQ(dc.Brush(), CBrush{});
}

TEST(ArrowHeadTest, DartIsTwentySixPixelsLongAndSixteenWide) {
    // Each dart lists its tip first, then a barb 26 pixels back and 8 aside, a notch 16 back on
    // the axis, and the other barb. For the diagonal, the back offset (-16.24, 20.30) truncates to
    // (-16, 20) and the side offset (6.247, 4.998) truncates to (6, 4), giving the barbs (458,
    // 216) and (470, 224).
    struct Case {
        const char* what;
        ScreenPoint tip;
        ScreenPoint tail;
        std::vector<ScreenPoint> vertices;
    } cases[] = {
        {"pointing up", {100, 100}, {100, 300}, {{100, 100}, {92, 126}, {100, 116}, {108, 126}}},
        {"pointing right", {300, 50}, {0, 50}, {{300, 50}, {274, 42}, {284, 50}, {274, 58}}},
        // Diagonal: every offset is truncated toward zero.
        {"diagonal", {480, 200}, {400, 300}, {{480, 200}, {458, 216}, {471, 212}, {470, 224}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingSurface dc;
        DrawArrowHead(dc, c.tip, c.tail);
        ASSERT_EQ(dc.Ops().size(), 1u);
        EXPECT_EQ(dc.Ops()[0].points, c.vertices);
    }
}

TEST(ArrowHeadTest, NoDartWhenBothEndsShareAPixelOrLieFarOff) {
    CRecordingSurface dc;
    // Tip and tail on one pixel give no direction, so no polygon is recorded.
    DrawArrowHead(dc, {5, 5}, {5, 5});
    EXPECT_TRUE(dc.Ops().empty());
    // Off-picture ends do not overflow.
    DrawArrowHead(dc, {INT_MIN, INT_MIN}, {INT_MAX, 0});
    ASSERT_EQ(dc.Ops().size(), 1u);
    EXPECT_EQ(dc.Ops()[0].points[0], (ScreenPoint{INT_MIN, INT_MIN}));
}

TEST_F(VectorTest, ZeroLengthVectorDrawsOnlyItsName) {
    PrepareStart();
    // Start and end are the same point, so there is no dart, and only the name's text is recorded.
    COrvImageVector v("p", {1, 1, 0}, {1, 1, 0});
    v.Draw(env, dc, false);
    EXPECT_TRUE(OpsOfKind(CRecordedOp::Polygon).empty());
    EXPECT_EQ(OpsOfKind(CRecordedOp::Text).size(), 1u);
}

// A start z of 0 versus 5 still matches, so the start's z plays no part in identity. The name is
// compared with its case, and an object of another kind never matches.
TEST(VectorObjectTest, NameAndEndsMakeTheIdentity) {
    const COrvImageVector v("v", {0, 0, 0}, {1, 2, 0});
    EXPECT_TRUE(v.IsSameAs(COrvImageVector("v", {0, 0, 5}, {1, 2, 0})));
    EXPECT_FALSE(v.IsSameAs(COrvImageVector("V", {0, 0, 0}, {1, 2, 0})));
    EXPECT_FALSE(v.IsSameAs(COrvImageVector("v", {0, 0, 0}, {1, 3, 0})));
    EXPECT_FALSE(v.IsSameAs(COrvImageFunction(0, "x")));
    EXPECT_EQ(v.GetTypeId(), 5);
}

// Fields are checked in the order name, start x, start y, end x, end y, and the first empty one is
// reported even when later fields are empty too.
TEST(VectorInputTest, FirstEmptyFieldIsReportedInDialogOrder) {
    struct Case {
        CVectorFields fields;
        const char* message;
    } cases[] = {
        {{"", "", "", "", ""}, "向量名不能为空！"},
        {{"v", "", "1", "1", "1"}, "起始点横坐标不能为空！"},
        {{"v", "1", "", "", ""}, "起始点纵坐标不能为空！"},
        {{"v", "1", "1", "", "1"}, "终止点横坐标不能为空！"},
        {{"v", "1", "1", "1", ""}, "终止点纵坐标不能为空！"},
    };
    for (const auto& c : cases) {
        try {
            BuildVector(c.fields);
            ADD_FAILURE() << "accepted, expected " << c.message;
        } catch (const CTextError& e) {
            EXPECT_EQ(e.Text(), c.message);
        }
    }
    // Non-empty fields keep their leading number: 2.5abc gives 2.5, x gives 0 and 1e2 gives 100.
    const auto v = BuildVector({"w", "2.5abc", "x", "-1", "1e2"});
    EXPECT_EQ(v->Start().x, 2.5);
    EXPECT_EQ(v->Start().y, 0);
    EXPECT_EQ(v->End().x, -1);
    EXPECT_EQ(v->End().y, 100);
}

TEST(FunctionInputTest, ChecksAndMessagesOfTheFunctionDialog) {
    struct Case {
        const char* formula;
        const char* message;
    } cases[] = {
        {"", "请输入一个函数表达式！"},
        {"2x", "解析式出错！C++异常 => 缺少运算符！"},
        {"foo(x)", "解析式出错！C++异常 => foo"},
        {"中文", "解析式出错！C++异常 => 构造失败！可能是您输入的表达式有误！"},
    };
    for (const auto& c : cases) {
        try {
            BuildFunction(c.formula, "FF");
            ADD_FAILURE() << c.formula << " accepted";
        } catch (const CTextError& e) {
            EXPECT_EQ(e.Text(), c.message) << c.formula;
        }
    }
    // Colour text is the hex of the COLORREF value, whose low byte is red, so FF is red and ff0000
    // is blue. Leading spaces and a 0x prefix are accepted, and empty or non-hex text gives 0.
    struct ColorCase {
        const char* text;
        COLORREF color;
    } colors[] = {{"FF", RGB(255, 0, 0)},
                  {"ff0000", RGB(0, 0, 255)},
                  {"ff00", RGB(0, 255, 0)},
                  {"0", 0},
                  {"", 0},
                  {"  0x1a2b3c", 0x1a2b3c},
                  {"zz", 0}};
    for (const auto& c : colors) {
        EXPECT_EQ(BuildFunction("x", c.text)->Color(), c.color) << c.text;
    }
}

// A vector has no colour, so its colour cell is empty. Coordinates are printed with %g and six
// significant digits.
TEST(ObjectRowTest, RowsShowKindColourAndExpression) {
    const COrvImageFunction sine(RGB(255, 0, 0), "sin(x)");
    const CObjectRow f = DescribeObject(sine);
    EXPECT_EQ(f.kind, "一元单值函数");
    EXPECT_EQ(f.color, "ff");
    EXPECT_EQ(f.expression, "y = sin(x)");

    const CObjectRow v = DescribeObject(COrvImageVector("v", {0, 0, 0}, {1, 2, 0}));
    EXPECT_EQ(v.kind, "向量");
    EXPECT_EQ(v.color, "");
    EXPECT_EQ(v.expression, "(0, 0) -> (1, 2)");

    const CObjectRow g = DescribeObject(COrvImageVector("g", {0.5, -1e-7, 0}, {1234567, 2, 0}));
    EXPECT_EQ(g.expression, "(0.5, -1e-07) -> (1.23457e+06, 2)");
}

}  // namespace
