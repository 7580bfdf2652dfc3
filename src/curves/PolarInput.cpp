#include "curves/PolarInput.h"

#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "plot/FunctionInput.h"
#include "plot/NumberText.h"
#include "base/Text.h"

namespace {
constexpr std::size_t kFormulaFieldBytes = 255;
constexpr std::size_t kRangeFieldBytes = 62;
}  // namespace

std::unique_ptr<COrvImagePolar> BuildPolar(const CPolarFields& fields) {
    const std::string formula = CutUtf8(fields.formula, kFormulaFieldBytes);
    const double tFrom = ReadDouble(CutUtf8(fields.tFrom, kRangeFieldBytes));
    const double tTo = ReadDouble(CutUtf8(fields.tTo, kRangeFieldBytes));
    const COLORREF color = ParseColorText(fields.color);
    try {
        return std::make_unique<COrvImagePolar>(color, formula, tFrom, tTo);
    } catch (const CTextError& e) {
        throw CTextError(FormulaErrorMessage(e.Text()));
    }
}
