/*
 * Turns the polar dialog's fields into a polar curve. Range and colour are read first, so only
 * parsing the formula can throw; its error is rethrown inside the shared formula-error message.
 */
#include "curves/PolarInput.h"

#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "plot/FunctionInput.h"
#include "plot/NumberText.h"
#include "base/Text.h"

std::unique_ptr<COrvImagePolar> BuildPolar(const CPolarFields& fields) {
    const std::string formula = CutUtf8(fields.formula, kPolarFormulaFieldBytes);
    const double tFrom = ReadDouble(CutUtf8(fields.tFrom, kPolarRangeFieldBytes));
    const double tTo = ReadDouble(CutUtf8(fields.tTo, kPolarRangeFieldBytes));
    const COLORREF color = ParseColorText(fields.color);
    try {
        return std::make_unique<COrvImagePolar>(color, formula, tFrom, tTo);
    } catch (const CTextError& e) {
        throw CTextError(FormulaErrorMessage(e.Text()));
    }
}
