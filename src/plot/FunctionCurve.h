// The single-valued function y = f(x): sampled across the view window, with its
// y-intercept, roots and extrema labelled with their coordinates.
#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "expr/Expression.h"
#include "plot/GraphEnvironment.h"
#include "plot/PlotObject.h"
#include "plot/WorldPoint.h"
#include "surface/Gdi.h"

class COrvImageFunction : public COrvImageObject {
public:
    static constexpr std::size_t kMaxFormulaBytes = 255;

    // Parses the formula (cut to 255 bytes); a bad formula throws CTextError.
    COrvImageFunction(COLORREF color, std::string_view formula);

    int Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) override;
    // Samples the formula and finds the labels for the paint `env` is prepared for.
    void PrepareDraw(const CGraphEnvironment& env) override;
    int GetObjectSize() const override { return sizeof(*this); }
    bool IsSameAs(const COrvImageObject& other) const override;
    int GetTypeId() const override { return TypeId(PlotType::Function); }
    const char* GetTypeName() const override {
        return QT_TRANSLATE_NOOP("PlotKind", "一元单值函数");
    }
    std::optional<CLegendEntry> LegendEntry() const override;

    const std::string& Formula() const { return formula; }
    COLORREF Color() const { return color; }
    const CExpression& Expression() const { return expression; }

protected:
    std::string formula;
    COLORREF color;
    CExpression expression;

private:
    // What Draw puts on the surface, worked out without a surface: the labels, in the order
    // they are drawn, then the samples.
    struct CLayout {
        CSampleSettings settings;
        std::vector<ScreenPoint> screen;
        std::vector<WorldPoint> world;
        std::vector<CPlotLabel> labels;
    };
    CLayout LayOut(const CGraphEnvironment& env) const;

    std::optional<CLayout> prepared;  // by PrepareDraw, for the next Draw
};

// How a refinement of a root or an extremum ended.
// The function curves of `env`'s list, in list order.
std::vector<const COrvImageFunction*> ListedFunctions(const CGraphEnvironment& env);

enum class SearchOutcome {
    Found,          // within the tolerance, or out of depth; `out` is the last sample chosen
    FailedDeeper,   // a later subdivision found no bracket; `out` is the last sample chosen
    FailedAtFirst,  // the first subdivision found no bracket; `out` is untouched
};

// The refinement of a bracketed root or extremum by repeated subdivision into 17 parts, of a
// formula or of any function of x (the difference of two curves).
SearchOutcome FindRoot(const CGraphEnvironment& env, int depth, const CExpression& expression,
                       WorldPoint lo, WorldPoint hi, WorldPoint& out);
SearchOutcome FindExtremum(const CGraphEnvironment& env, int depth,
                           const CExpression& expression, WorldPoint lo, WorldPoint hi,
                           WorldPoint& out);
// The test "a * b <= 0" without the product: two tiny values of the same sign have a product
// that rounds to 0, which would make a sign change of nothing. A zero, a NaN and a zero beside
// an infinity come out as the product would have them.
bool SignsDiffer(double a, double b);
using SampledFunction = std::function<double(double)>;
SearchOutcome FindRootOf(const CGraphEnvironment& env, int depth, const SampledFunction& function,
                         WorldPoint lo, WorldPoint hi, WorldPoint& out);
SearchOutcome FindExtremumOf(const CGraphEnvironment& env, int depth,
                             const SampledFunction& function, WorldPoint lo, WorldPoint hi,
                             WorldPoint& out);
// How deep the labels of a curve refine their roots and extrema.
inline constexpr int kRootSearchDepth = 20;
inline constexpr int kExtremumSearchDepth = 30;
