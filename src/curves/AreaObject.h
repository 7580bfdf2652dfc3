// The area between a function curve and the x axis over [a, b]: shaded in a light tint of
// the curve's colour under the grid, the axes and the curves, with its definite integral
// (adaptive Gauss-Kronrod) and that integral's error estimate.
#pragma once

#include <QtGlobal>
#include <string>
#include <string_view>

#include "expr/Expression.h"
#include "expr/Quadrature.h"
#include "plot/PlotObject.h"
#include "surface/Gdi.h"

class COrvImageArea : public COrvImageObject {
public:
    static constexpr std::size_t kMaxFormulaBytes = 255;

    // Parses the formula (cut to 255 bytes; a bad one throws CTextError) and integrates it
    // from a to b. A fault of the integral (a pole, NaN) is kept in Integral(); BuildArea
    // refuses such an area.
    COrvImageArea(COLORREF color, std::string_view formula, double a, double b);

    // The shading.
    void DrawUnderlay(CGraphEnvironment& env, CDrawSurface& dc) override;
    // The integral's text in the middle of the area.
    int Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) override;
    int GetObjectSize() const override { return sizeof(*this); }
    // The same formula (without regard to letter case) over the same bounds.
    bool IsSameAs(const COrvImageObject& other) const override;
    int GetTypeId() const override { return TypeId(PlotType::Area); }
    const char* GetTypeName() const override { return QT_TRANSLATE_NOOP("PlotKind", "积分面积"); }
    std::optional<CLegendEntry> LegendEntry() const override;

    const std::string& Formula() const { return formula; }
    COLORREF Color() const { return color; }
    double A() const { return a; }
    double B() const { return b; }
    const CIntegral& Integral() const { return integral; }

    // The fill colour: each channel three quarters of the way to white.
    static COLORREF ShadeColor(COLORREF color);

private:
    std::string formula;
    COLORREF color;
    CExpression expression;
    double a;
    double b;
    CIntegral integral;
};

// "2 ± 2.2e-14": the integral to ten significant digits and its error estimate to two.
std::string IntegralText(const CIntegral& integral);
