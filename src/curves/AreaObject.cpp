#include "curves/AreaObject.h"
#include "curves/ObjectRow.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/Text.h"
#include "plot/GraphEnvironment.h"
#include "plot/ScreenMath.h"
#include "plot/ValueTable.h"
#include "surface/DrawSurface.h"

namespace {

std::string General(double value, int digits) {
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    return std::string(text, result.ptr);
}

// A row of the picture for world y, kept a little beyond the picture: the edge of a shape
// that runs off the picture stays off it, and no coordinate overflows.
int Row(const CGraphEnvironment& env, double y) {
    const double row = (env.YTop() - y) / env.YPerPixel();
    const double limit = env.ClientRect().bottom + 2.0;
    return TruncToScreen(std::clamp(row, -2.0, limit));
}

int Column(const CGraphEnvironment& env, double x) {
    return TruncToScreen((x - env.XFrom()) / env.XPerPixel());
}

}  // namespace

COrvImageArea::COrvImageArea(COLORREF c, std::string_view text, double from, double to)
    : formula(CutUtf8(text, kMaxFormulaBytes)), color(c), expression(formula), a(from), b(to) {
    integral = IntegrateAdaptive([this](double x) { return expression.Evaluate(x); }, a, b);
}

bool COrvImageArea::IsSameAs(const COrvImageObject& other) const {
    if (other.GetTypeId() != GetTypeId()) {
        return false;
    }
    const auto& area = static_cast<const COrvImageArea&>(other);
    return EqualsIgnoreCase(area.formula, formula) && area.a == a && area.b == b;
}

COLORREF COrvImageArea::ShadeColor(COLORREF c) {
    const auto shade = [](int channel) { return (channel + 3 * 255) / 4; };
    return RGB(shade(GetRValue(c)), shade(GetGValue(c)), shade(GetBValue(c)));
}

void COrvImageArea::DrawUnderlay(CGraphEnvironment& env, CDrawSurface& dc) {
    const int n = env.SampleCount();
    const double left = std::max(std::min(a, b), std::min(env.XFrom(), env.XTo()));
    const double right = std::min(std::max(a, b), std::max(env.XFrom(), env.XTo()));
    if (n <= 0 || !(left <= right) || !(env.XStep() > 0) || !(env.YPerPixel() != 0)) {
        return;
    }
    // The curve's own samples inside the bounds, and the bounds themselves.
    std::vector<double> xs{left};
    const double first = std::ceil((left - env.XFrom()) / env.XStep());
    for (double i = std::max(first, 0.0); i < n; ++i) {
        const double x = i * env.XStep() + env.XFrom();
        if (x >= right) {
            break;
        }
        if (x > left) {
            xs.push_back(x);
        }
    }
    xs.push_back(right);

    const COLORREF shade = ShadeColor(color);
    CScopedPen pen(dc, CPen{shade, 1});
    CScopedBrush brush(dc, CBrush{shade});
    const int axis = Row(env, 0);
    std::vector<ScreenPoint> polygon;
    double runStart = 0;
    double runEnd = 0;
    auto flush = [&] {
        if (polygon.size() >= 2) {
            polygon.insert(polygon.begin(), ScreenPoint{Column(env, runStart), axis});
            polygon.push_back(ScreenPoint{Column(env, runEnd), axis});
            dc.Polygon(polygon);
        }
        polygon.clear();
    };
    // Where the function is not a number the shading stops, as the curve does.
    for (const double x : xs) {
        const double y = expression.Evaluate(x);
        if (!std::isfinite(y)) {
            flush();
            continue;
        }
        if (polygon.empty()) {
            runStart = x;
        }
        runEnd = x;
        polygon.push_back(ScreenPoint{Column(env, x), Row(env, y)});
    }
    flush();
}

int COrvImageArea::Draw(CGraphEnvironment& env, CDrawSurface& dc, bool /*highlight*/) {
    const double left = std::max(std::min(a, b), std::min(env.XFrom(), env.XTo()));
    const double right = std::min(std::max(a, b), std::max(env.XFrom(), env.XTo()));
    if (!(left <= right) || integral.fault != QuadratureFault::None) {
        return 0;
    }
    const std::string text =
        QCoreApplication::translate("COrvImageArea", "积分 = %1 ± %2")
            .arg(QString::fromStdString(TableNumber(integral.value, env.Decimals())),
                 QString::fromStdString(General(integral.error, 2)))
            .toStdString();
    // Inside the area, away from the labels along the axis: beside the middle of the bounds,
    // halfway between the axis and the curve (or the edge of the picture), centred on that
    // row.
    const double middle = (left + right) / 2;
    double y = expression.Evaluate(middle);
    if (!std::isfinite(y)) {
        y = 0;
    }
    y = std::clamp(y, std::min(env.YBottom(), env.YTop()), std::max(env.YBottom(), env.YTop()));
    dc.TextOut(OffsetScreen(Column(env, middle), 5), OffsetScreen(Row(env, y / 2), -6), text);
    return 0;
}

std::string IntegralText(const CIntegral& integral) {
    return General(integral.value, 10) + " ± " + General(integral.error, 2);
}

std::optional<CLegendEntry> COrvImageArea::LegendEntry() const {
    return CLegendEntry{Color(), DescribeObject(*this, RowTexts::Translated).expression};
}
