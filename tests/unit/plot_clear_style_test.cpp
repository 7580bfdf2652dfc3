// The clear style: coordinate labels placed where none covers another, a tick text or the
// picture's edge; the legend; the same picture at twice the pixels; and the highlight drawn
// layer by layer over curves drawn in many runs.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PlotFixture.h"
#include "cli/RenderCommand.h"
#include "curves/ParamCurve.h"
#include "curves/PolarCurve.h"
#include "plot/FunctionCurve.h"
#include "plot/GraphEnvironment.h"
#include "plot/LabelPlacement.h"

namespace {

struct CBox {
    ScreenRect cell;
    std::string text;
};

// Ten functions with many roots and extrema crowded into the start window, crossings
// labelled too.
CRenderRequest CrowdedScene(PictureStyle style, const std::string& output) {
    CRenderRequest request;
    request.output = output;
    request.style = style;
    request.labelBoxes = true;
    request.intersections = true;
    for (const char* f :
         {"sin(x)", "cos(x);C89014", "sin(2*x);FF0000", "x^2-2", "x^3-x;8800", "cos(3*x)/2;888888",
          "x/2", "-x/3+1;FF00FF", "sin(x)*cos(x);00AAFF", "1-x^2/4;AA0000"}) {
        request.objects.push_back({"function", f});
    }
    return request;
}

std::vector<CBox> RenderBoxes(const CRenderRequest& request) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunRender(request, out, err), StatusOk) << err.str();
    std::vector<CBox> boxes;
    std::istringstream lines(out.str());
    CBox box;
    while (lines >> box.cell.left >> box.cell.top >> box.cell.right >> box.cell.bottom) {
        std::getline(lines, box.text);
        box.text.erase(0, 1);  // the space before the text
        boxes.push_back(box);
    }
    return boxes;
}

bool AnyOverlap(const std::vector<CBox>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (CellsOverlap(boxes[i].cell, boxes[j].cell)) {
                return true;
            }
        }
    }
    return false;
}

TEST(ClearStyleTest, CrowdedLabelsNeitherOverlapNorLeaveThePicture) {
    QTemporaryDir dir;
    const std::vector<CBox> classic =
        RenderBoxes(CrowdedScene(PictureStyle::Classic, dir.filePath("classic.png").toStdString()));
    const std::vector<CBox> clear =
        RenderBoxes(CrowdedScene(PictureStyle::Clear, dir.filePath("clear.png").toStdString()));
    // The scene is crowded: the classic picture piles labels on each other.
    ASSERT_TRUE(AnyOverlap(classic));
    ASSERT_GT(clear.size(), 20u);
    EXPECT_FALSE(AnyOverlap(clear));
    std::set<std::string> classicTexts;
    for (const CBox& box : classic) {
        classicTexts.insert(WithoutNegativeZero(box.text));
    }
    for (const CBox& box : clear) {
        SCOPED_TRACE(box.text);
        EXPECT_GE(box.cell.left, 0);
        EXPECT_GE(box.cell.top, 0);
        EXPECT_LE(box.cell.right, 800);
        EXPECT_LE(box.cell.bottom, 600);
        EXPECT_GT(box.cell.right, box.cell.left);
        EXPECT_GT(box.cell.bottom, box.cell.top);
        // The texts of the same label algorithm, never a negative zero.
        EXPECT_EQ(classicTexts.count(box.text), 1u);
        EXPECT_EQ(box.text.find("-0.0000,"), std::string::npos);
        EXPECT_EQ(box.text.find("-0.0000)"), std::string::npos);
    }
}

TEST(ClearStyleTest, TheClassicPictureHasTheLabelBoxesOfItsLabels) {
    CRenderRequest request;
    request.output = "";
    request.labelBoxes = true;
    request.labels = true;
    QTemporaryDir dir;
    request.output = dir.filePath("a.png").toStdString();
    request.objects.push_back({"function", "x^2-1"});
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunRender(request, out, err), StatusOk) << err.str();
    // The --labels line "x y text" first, then the cell from the same corner.
    std::istringstream lines(out.str());
    std::string label;
    std::string box;
    int count = 0;
    while (std::getline(lines, label) && std::getline(lines, box)) {
        std::istringstream l(label);
        std::istringstream b(box);
        int x = 0, y = 0, left = 0, top = 0, right = 0, bottom = 0;
        std::string text;
        std::string boxText;
        l >> x >> y >> std::ws;
        std::getline(l, text);
        b >> left >> top >> right >> bottom >> std::ws;
        std::getline(b, boxText);
        EXPECT_EQ(left, x);
        EXPECT_EQ(top, y);
        EXPECT_GT(right, left + 40);
        EXPECT_GT(bottom, top + 8);
        EXPECT_EQ(boxText, text);
        ++count;
    }
    EXPECT_EQ(count, 3);  // the two roots and the y intercept
}

TEST(ClearStyleTest, NegativeZerosLoseTheirSign) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"(-0.0000, 1.0000)", "(0.0000, 1.0000)"},
        {"(3.1416, -0.0000)", "(3.1416, 0.0000)"},
        {"(-0, -0)", "(0, 0)"},
        {"(-0.0001, -10.0000)", "(-0.0001, -10.0000)"},
        {"(-0.0000e+00, 1)", "(-0.0000e+00, 1)"},
        {"(-2, -0.5)", "(-2, -0.5)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithoutNegativeZero(c.text), c.shown);
    }
}

TEST(ClearStyleTest, ALabelTakesTheFirstFreePlaceAroundItsPoint) {
    CTakenCells taken(ScreenRect{0, 0, 200, 100});
    // Right of the point, centred on it.
    EXPECT_EQ(taken.Place({50, 50}, {40, 10}), (ScreenRect{54, 45, 94, 55}));
    // The same point again: right is taken, left is free.
    EXPECT_EQ(taken.Place({50, 50}, {40, 10}), (ScreenRect{6, 45, 46, 55}));
    // Then above, then below.
    EXPECT_EQ(taken.Place({50, 50}, {40, 10}), (ScreenRect{30, 35, 70, 45}));
    EXPECT_EQ(taken.Place({50, 50}, {40, 10}), (ScreenRect{30, 55, 70, 65}));
    // At the right edge only the left side is inside.
    EXPECT_EQ(taken.Place({195, 20}, {40, 10}), (ScreenRect{151, 15, 191, 25}));
    // A label wider than the picture finds no place.
    EXPECT_EQ(taken.Place({100, 50}, {250, 10}), std::nullopt);
}

class LegendTest : public PlotFixture {};

TEST_F(LegendTest, TheLegendListsEachCurveWithItsExpression) {
    env.AddObject(std::make_unique<COrvImageFunction>(RGB(255, 0, 0), "sin(x)"));
    env.AddObject(std::make_unique<COrvImageParam>(RGB(0, 128, 0), "cos(t)", "sin(t)", 0, 6.28));
    env.AddObject(std::make_unique<COrvImagePolar>(RGB(0, 0, 255), "1+cos(t)", 0, 6.2832));
    const std::vector<CLegendEntry> entries = env.LegendEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "[0, 6.2832] r = 1+cos(t)");
    EXPECT_EQ(entries[0].color, RGB(0, 0, 255));
    EXPECT_EQ(entries[1].text, "x = cos(t), y = sin(t)");
    EXPECT_EQ(entries[2].text, "y = sin(x)");
    EXPECT_EQ(entries[2].color, RGB(255, 0, 0));

    // Drawn when asked, each text once, with a swatch of its colour; nothing without.
    for (const bool shown : {false, true}) {
        dc.Clear();
        CDisplayOptions display;
        display.legend = shown;
        env.SetDisplayOptions(display);
        PrepareStart();
        env.DrawScene(dc);
        for (const CLegendEntry& entry : entries) {
            const auto texts = OpsOfKind(CRecordedOp::Text);
            EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                    [&](const CRecordedOp& op) { return op.text == entry.text; }),
                      shown ? 1 : 0)
                << entry.text;
            const auto swatches = OpsOfKind(CRecordedOp::Line);
            EXPECT_EQ(std::any_of(swatches.begin(), swatches.end(),
                                  [&](const CRecordedOp& op) {
                                      return op.pen == CPen{entry.color, 3};
                                  }),
                      shown);
        }
    }
}

TEST(PictureScaleTest, TwiceThePixelsKeepTheLabelsInPlace) {
    QTemporaryDir dir;
    for (const PictureStyle style : {PictureStyle::Classic, PictureStyle::Clear}) {
        CRenderRequest once = CrowdedScene(style, dir.filePath("once.png").toStdString());
        CRenderRequest twice = once;
        twice.output = dir.filePath("twice.png").toStdString();
        twice.scale = 2;
        const std::vector<CBox> a = RenderBoxes(once);
        const std::vector<CBox> b = RenderBoxes(twice);
        const QImage small(QString::fromStdString(once.output));
        const QImage large(QString::fromStdString(twice.output));
        EXPECT_EQ(small.size(), QSize(800, 600));
        EXPECT_EQ(large.size(), QSize(1600, 1200));
        // The labels in pixels of the picture are where they were, so at doubled places
        // among the device pixels.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].cell, b[i].cell);
            EXPECT_EQ(a[i].text, b[i].text);
        }
        // A label's cell holds dark text in both, at the doubled place in the larger one.
        ASSERT_FALSE(a.empty());
        const ScreenRect cell = a.front().cell;
        const auto darkIn = [](const QImage& image, const ScreenRect& r, int k) {
            int dark = 0;
            for (int y = r.top * k; y < r.bottom * k; ++y) {
                for (int x = r.left * k; x < r.right * k; ++x) {
                    dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
                }
            }
            return dark;
        };
        EXPECT_GT(darkIn(small, cell, 1), 0);
        EXPECT_GT(darkIn(large, cell, 2), 2 * darkIn(small, cell, 1));
    }
}

class HighlightTest : public PlotFixture {};

// A curve drawn in many short runs is highlighted layer by layer: every halo, then every
// light band, then the curve itself, so no halo covers a run drawn before it.
TEST_F(HighlightTest, EveryLayerLiesOverTheLayerBelowOfEveryRun) {
    PrepareStart();
    auto* polar = static_cast<COrvImagePolar*>(
        env.AddObject(std::make_unique<COrvImagePolar>(RGB(0, 0, 255), "2", 0, 6.2832)));
    env.SetDisplayOptions(CDisplayOptions{});
    env.HitIndex()->Highlight(env, dc, polar);
    const auto lines = OpsOfKind(CRecordedOp::Polyline);
    std::vector<int> widths;
    for (const CRecordedOp& op : lines) {
        widths.push_back(op.pen.width);
    }
    ASSERT_GT(std::count(widths.begin(), widths.end(), 5), 1) << "drawn in one run only";
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end(), std::greater<int>()));
    EXPECT_EQ(std::count(widths.begin(), widths.end(), 5),
              std::count(widths.begin(), widths.end(), 1));
}

class ClearCurveTest : public PlotFixture {};

// A long clear-style curve is stroked in pieces that each begin where the one before ends, so
// that no gap opens between them.
TEST_F(ClearCurveTest, TheCurveIsDrawnInPiecesThatMeet) {
    PrepareStart();
    CDisplayOptions clear;
    clear.style = PictureStyle::Clear;
    env.SetDisplayOptions(clear);
    auto* wave = env.AddObject(std::make_unique<COrvImageFunction>(RGB(0, 0, 255), "2*sin(6*x)"));
    wave->Draw(env, dc, false);
    const auto pieces = OpsOfKind(CRecordedOp::Polyline);
    ASSERT_GT(pieces.size(), 1u) << "drawn in one piece";
    EXPECT_LE(pieces.front().points.front().x, 1);
    EXPECT_GE(pieces.back().points.back().x, 798);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(pieces[i].points.size(), 2u);
        EXPECT_EQ(pieces[i].points.front().x, pieces[i - 1].points.back().x);
        EXPECT_EQ(pieces[i].points.front().y, pieces[i - 1].points.back().y);
    }
}

}  // namespace
