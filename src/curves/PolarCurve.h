// The polar curve r = f(x), x the angle in radians over a closed range: the points
// (r cos x, r sin x), drawn by the adaptive subdivision of parametric curves.
#pragma once

#include <QtGlobal>
#include "curves/CurveRange.h"
#include "plot/FunctionCurve.h"

class COrvImagePolar : public COrvImageFunction, public CPlaneCurve {
public:
    // Parses the formula (cut to 255 bytes); a bad formula throws CTextError.
    COrvImagePolar(COLORREF color, std::string_view formula, double tFrom, double tTo);

    int Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) override;
    // Drawn through DrawCurveRange, which samples as it goes: nothing to work out ahead.
    void PrepareDraw(const CGraphEnvironment&) override {}
    int GetObjectSize() const override { return sizeof(*this); }
    // Identity is the function's: the same kind and formula, whatever the range.
    int GetTypeId() const override { return TypeId(PlotType::Polar); }
    const char* GetTypeName() const override {
        return QT_TRANSLATE_NOOP("PlotKind", "一元极坐标方程");
    }
    std::optional<CLegendEntry> LegendEntry() const override;

    // Negative radii are used as they are: the point lies opposite the angle.
    double GetX(double x) const override;
    double GetY(double x) const override;
    std::optional<CInterval> XBounds(CInterval t) const override;

    double TFrom() const { return tFrom; }
    double TTo() const { return tTo; }

private:
    double tFrom;
    double tTo;
};
