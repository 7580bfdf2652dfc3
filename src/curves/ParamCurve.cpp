/*
 * Builds and draws the plane parametric curve. The constructor cuts each formula text to
 * kMaxFormulaBytes and parses the kept text into an expression. GetX and GetY evaluate those
 * expressions at t. Draw hands the object and its range to DrawCurveRange under a pen of the
 * curve's colour and width.
 */
#include "curves/ParamCurve.h"
#include "curves/ObjectRow.h"

#include "base/Text.h"
#include "plot/GraphEnvironment.h"
#include "surface/DrawSurface.h"

COrvImageParam::COrvImageParam(COLORREF c, std::string_view x, std::string_view y, double from,
                               double to)
    : COrvImageParam("Param Equation", c, x, y, from, to) {}

COrvImageParam::COrvImageParam(const char* text, COLORREF c, std::string_view x, std::string_view y,
                               double from, double to)
    : label(text),
      tFrom(from),
      tTo(to),
      textX(CutUtf8(x, kMaxFormulaBytes)),
      textY(CutUtf8(y, kMaxFormulaBytes)),
      exprX(textX),
      exprY(textY),
      color(c) {}

bool COrvImageParam::IsSameAs(const COrvImageObject& other) const {
    if (other.GetTypeId() != GetTypeId()) {
        return false;
    }
    // The type id test above is what makes this downcast valid.
    const auto& param = static_cast<const COrvImageParam&>(other);
    return EqualsIgnoreCase(param.textX, textX) && EqualsIgnoreCase(param.textY, textY);
}

int COrvImageParam::Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) {
    CScopedPen pen(dc, CPen{color, env.CurveWidth()});
    DrawCurveRange(this, *this, color, env, dc, tFrom, tTo, highlight);
    return 0;
}

std::optional<CLegendEntry> COrvImageParam::LegendEntry() const {
    return CLegendEntry{Color(), DescribeObject(*this).expression};
}
