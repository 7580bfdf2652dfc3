// Full renderings of extreme windows and settings: each one ends, draws a bounded picture
// with short labels, and draws the curve only where there is something to draw.
#include <cmath>
#include <memory>
#include <string>

#include "PlotFixture.h"
#include "plot/FunctionCurve.h"

namespace {

constexpr COLORREF kCurveColor = RGB(1, 2, 3);

struct CExtremeView {
    const char* what;
    double xFrom, xTo, yTop, yBottom;
    int samples;
    int decimals;
    enum { Drawn, Nothing, Either } sine;  // what sin(x) leaves in this view
};

void PrintTo(const CExtremeView& view, std::ostream* os) {
    *os << view.what;
}

const CExtremeView kViews[] = {
    // Windows whose width or height overflows or is zero have no defined mapping: they must
    // only end in a bounded picture.
    {"start window", -5, 5, 3, -3, 0, 4, CExtremeView::Drawn},
    {"+-1e308 both ways", -1e308, 1e308, 1e308, -1e308, 0, 4, CExtremeView::Either},
    {"equal x ends", 2, 2, 3, -3, 0, 4, CExtremeView::Either},
    {"equal y ends", -5, 5, 1, 1, 0, 4, CExtremeView::Either},
    {"reversed ends", 5, -5, -3, 3, 0, 4, CExtremeView::Drawn},
    {"samples -1: no samples", -5, 5, 3, -3, -1, 4, CExtremeView::Nothing},
    {"samples 2,000,000,000", -5, 5, 3, -3, 2000000000, 4, CExtremeView::Drawn},
    {"decimals -3 at 1e300", 1e300, 1.0000001e300, 1e300, -1e300, 0, -3, CExtremeView::Drawn},
    {"decimals 12 at 1e300", -1e300, 1e300, 1e300, -1e300, 0, 12, CExtremeView::Drawn},
    {"width of one double step", 1.0, std::nextafter(1.0, 2.0), 3, -3, 0, 12, CExtremeView::Drawn},
};

class ExtremeRenderTest : public PlotFixture, public ::testing::WithParamInterface<CExtremeView> {
protected:
    void RenderFunction(const char* formula) {
        const CExtremeView& v = GetParam();
        env.AddObject(std::make_unique<COrvImageFunction>(kCurveColor, formula));
        ObserveLabels();
        Prepare(800, 600, v.xFrom, v.xTo, v.yTop, v.yBottom, v.samples, v.decimals);
        env.Render();
    }
    // The points of the polylines drawn with the curve's colour.
    std::size_t CurvePoints() const {
        std::size_t count = 0;
        for (const auto& op : OpsOfKind(CRecordedOp::Polyline)) {
            if (op.pen.color == kCurveColor) {
                count += op.points.size();
            }
        }
        return count;
    }
    void ExpectBoundedPicture() const {
        EXPECT_EQ(env.CachedPicture().size(), QSize(800, 600));
        EXPECT_LE(CurvePoints(), static_cast<std::size_t>(CGraphEnvironment::kMaxSampleCount));
        for (const auto& label : labels) {
            EXPECT_LT(label.text.size(), 256u) << label.text;
        }
        for (const auto& op : OpsOfKind(CRecordedOp::Text)) {
            EXPECT_LT(op.text.size(), 256u) << op.text;
        }
    }
};

TEST_P(ExtremeRenderTest, SineEndsInABoundedPicture) {
    RenderFunction("sin(x)");
    ExpectBoundedPicture();
    if (GetParam().sine != CExtremeView::Either) {
        EXPECT_EQ(CurvePoints() > 0, GetParam().sine == CExtremeView::Drawn) << GetParam().what;
    }
}

TEST_P(ExtremeRenderTest, AFormulaThatIsNaNEverywhereDrawsNothing) {
    RenderFunction("sqrt(-1-x^2)");
    ExpectBoundedPicture();
    EXPECT_EQ(CurvePoints(), 0u);
    EXPECT_TRUE(labels.empty());
}

INSTANTIATE_TEST_SUITE_P(Views, ExtremeRenderTest, ::testing::ValuesIn(kViews),
                         [](const auto& info) { return "View" + std::to_string(info.index); });

}  // namespace
