// The plane parametric curve (x(t), y(t)) for t over a closed range, drawn by adaptive
// subdivision. Conic sections are added as curves of this kind too.
#pragma once

#include <QtGlobal>
#include <string>
#include <string_view>

#include "curves/CurveRange.h"
#include "expr/Expression.h"
#include "plot/PlotObject.h"
#include "surface/Gdi.h"

class COrvImageParam : public COrvImageObject, public CPlaneCurve {
public:
    static constexpr std::size_t kMaxFormulaBytes = 255;

    // Parses x(t), then y(t), each cut to 255 bytes; a bad formula throws CTextError.
    COrvImageParam(COLORREF color, std::string_view x, std::string_view y, double tFrom,
                   double tTo);

    int Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) override;
    int GetObjectSize() const override { return sizeof(*this); }
    // The same kind with the same formulas, whatever the letter case; range and colour
    // do not count.
    bool IsSameAs(const COrvImageObject& other) const override;
    int GetTypeId() const override { return TypeId(PlotType::Param); }
    const char* GetTypeName() const override {
        return QT_TRANSLATE_NOOP("PlotKind", "一元参数方程");
    }
    std::optional<CLegendEntry> LegendEntry() const override;

    double GetX(double t) const override { return exprX.Evaluate(t); }
    double GetY(double t) const override { return exprY.Evaluate(t); }
    std::optional<CInterval> XBounds(CInterval t) const override { return exprX.Enclose(t); }

    const char* Label() const { return label; }
    const std::string& TextX() const { return textX; }
    const std::string& TextY() const { return textY; }
    double TFrom() const { return tFrom; }
    double TTo() const { return tTo; }
    COLORREF Color() const { return color; }

protected:
    COrvImageParam(const char* label, COLORREF color, std::string_view x, std::string_view y,
                   double tFrom, double tTo);

    const char* label;  // never shown
    double tFrom;
    double tTo;
    std::string textX;
    std::string textY;
    CExpression exprX;
    CExpression exprY;
    COLORREF color;
};
