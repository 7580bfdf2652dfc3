// Labels where two function curves cross or touch: the same search and the same text as the
// roots of one curve, only within the window, and only when the graph asks for them.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlotFixture.h"
#include "curves/PolarCurve.h"
#include "plot/FunctionCurve.h"
#include "plot/FunctionInput.h"
#include "plot/Intersections.h"

namespace {

class IntersectionsTest : public PlotFixture {
protected:
    void SetUp() override { PrepareStart(); }

    std::vector<std::string> Crossings(const char* f, const char* g) {
        const CExpression a(f);
        const CExpression b(g);
        std::vector<std::string> texts;
        for (const CCrossing& c : FindCrossings(env, a, b)) {
            texts.push_back(env.FormatReadout(c.x, c.y));
        }
        return texts;
    }
};

using Texts = std::vector<std::string>;

TEST_F(IntersectionsTest, PairsGiveExactlyTheirCrossingsAndTouches) {
    const struct {
        const char* what;
        const char* f;
        const char* g;
        Texts labels;  // left to right
    } cases[] = {
        // The sign of a value found a rounding error beside 0 shows, as in a root's label.
        {"transversal", "x^2", "x", {"(-0.0000, 0.0000)", "(1.0000, 1.0000)"}},
        {"three",
         "x^3-3*x",
         "2-x^2",
         {"(-2.0000, -2.0000)", "(-0.6180, 1.6180)", "(1.6180, -0.6180)"}},
        {"tangential", "x^2", "2*x-1", {"(1.0000, 1.0000)"}},
        {"tangential at the top", "sin(x)", "1", {"(-4.7124, 1.0000)", "(1.5708, 1.0000)"}},
        {"touching at a sample", "x^2", "0", {"(0.0000, 0.0000)"}},
        {"many",
         "sin(4*x)",
         "0",
         {"(-4.7124, -0.0000)", "(-3.9270, 0.0000)", "(-3.1416, -0.0000)", "(-2.3562, 0.0000)",
          "(-1.5708, -0.0000)", "(-0.7854, 0.0000)", "(-0.0000, -0.0000)", "(0.7854, 0.0000)",
          "(1.5708, -0.0000)", "(2.3562, 0.0000)", "(3.1416, -0.0000)", "(3.9270, 0.0000)",
          "(4.7124, -0.0000)"}},
        {"none", "x^2+1", "-x^2-1", {}},
        {"parallel", "x", "x+1", {}},
        {"the same curve", "sin(x)", "sin(x)", {}},
        {"above the window", "x^2", "x+6", {}},  // at x = -2 and 3, y = 4 and 9
        {"at the left edge", "x+5", "2*x+10", {"(-5.0000, -0.0000)"}},
        {"at the right edge", "x-5", "5-x", {"(5.0000, -0.0000)"}},
        {"at the top edge", "x+3", "3-x", {"(-0.0000, 3.0000)"}},
        {"just outside", "x+5.01", "2*x+10.02", {}},
        {"a pole is no crossing", "1/x", "0", {}},
        {"crossing a pole", "1/x", "x", {"(-1.0000, -1.0000)", "(1.0000, 1.0000)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Crossings(c.f, c.g), c.labels);
    }
}

TEST_F(IntersectionsTest, LabelsStandBesideTheirPointsAwayFromTheMiddle) {
    const CExpression f("x^3-3*x");
    const CExpression g("2-x^2");
    const auto crossings = FindCrossings(env, f, g);
    ASSERT_EQ(crossings.size(), 3u);
    for (const CCrossing& c : crossings) {
        ScreenPoint p;
        env.WorldToScreen(p, WorldPoint{c.x, c.y, 0}, false);
        EXPECT_EQ(c.label.x, p.x + (c.x > 0 ? 5 : -5)) << c.x;
        EXPECT_EQ(c.label.y, p.y + 3) << c.x;
    }
}

TEST_F(IntersectionsTest, TheSampleCountSettingDoesNotLoseCrossings) {
    Prepare(800, 600, -5, 5, 3, -3, 37, 4);
    EXPECT_EQ(Crossings("x^3-3*x", "2-x^2"),
              (Texts{"(-2.0000, -2.0000)", "(-0.6180, 1.6180)", "(1.6180, -0.6180)"}));
    Prepare(800, 600, -5, 5, 3, -3, 0, 8);  // more decimals: the search goes further
    EXPECT_EQ(Crossings("x^3-3*x", "2-x^2"),
              (Texts{"(-2.00000000, -2.00000000)", "(-0.61803399, 1.61803399)",
                     "(1.61803399, -0.61803399)"}));
}

// The whole picture: every pair of function curves, labelled when the option is on, drawn
// like the curves' own labels (under the curves); polar curves are not functions of x.
TEST(IntersectionLabels, TheOptionLabelsEveryPairOfFunctionsInThePicture) {
    CGraphEnvironment env;
    env.AddObject(BuildFunction("x", "ff"));
    env.AddObject(BuildFunction("-x", "ff"));
    env.AddObject(BuildFunction("x^2-2", "ff"));
    env.AddObject(std::make_unique<COrvImagePolar>(0, "1", 0, 6.3));
    std::vector<std::string> labels;
    env.SetLabelObserver([&](int, int, const std::string& text) { labels.push_back(text); });
    const auto render = [&] {
        labels.clear();
        CRecordingSurface dc;
        const ScreenRect rect{0, 0, 800, 600};
        env.SetPaintRect(rect);
        env.Prepare(nullptr, &dc, rect, -5, 5, 3, -3, 0, 4);
        env.Render();
        return dc.Ops();
    };
    EXPECT_FALSE(env.DisplayOptions().intersections);  // off unless asked
    const auto plain = render();
    std::vector<std::string> before = labels;

    env.SetDisplayOptions({true});
    EXPECT_TRUE(env.IsDirty());  // the picture is rendered anew
    const auto marked = render();
    // Five labels more, nothing else: x^2-2 with -x at -2 and 1, with x at -1 and 2, and x
    // with -x at 0.
    EXPECT_EQ(marked.size(), plain.size() + 5);
    std::vector<std::string> added = labels;
    for (const std::string& text : before) {
        added.erase(std::find(added.begin(), added.end(), text));
    }
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, (std::vector<std::string>{"(-0.0000, 0.0000)", "(-1.0000, -1.0000)",
                                               "(-2.0000, 2.0000)", "(1.0000, -1.0000)",
                                               "(2.0000, 2.0000)"}));

    // The crossing labels come before every curve, so that the curves pass over them.
    std::size_t firstCurve = marked.size();
    std::size_t lastText = 0;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i].kind == CRecordedOp::Polyline && firstCurve == marked.size()) {
            firstCurve = i;
        }
        if (marked[i].kind == CRecordedOp::Text && marked[i].text == "(2.0000, 2.0000)") {
            lastText = i;
        }
    }
    EXPECT_LT(lastText, firstCurve);
}

}  // namespace
