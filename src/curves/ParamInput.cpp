/*
 * Turns the dialog's text fields into a plane or 3D parametric curve. Formulas are cut, and range
 * and colour are read, before any parsing, so only the constructor's parse can throw.
 */
#include "curves/ParamInput.h"

#include "curves/ParamCurve3D.h"
#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "plot/FunctionInput.h"
#include "plot/NumberText.h"
#include "base/Text.h"

std::unique_ptr<COrvImageParam> BuildParam(PlotType kind, const CParamFields& fields) {
    const std::string x = CutUtf8(fields.x, kParamFormulaFieldBytes);
    const std::string y = CutUtf8(fields.y, kParamFormulaFieldBytes);
    const double tFrom = ReadDouble(CutUtf8(fields.tFrom, kParamRangeFieldBytes));
    const double tTo = ReadDouble(CutUtf8(fields.tTo, kParamRangeFieldBytes));
    const COLORREF color = ParseColorText(fields.color);
    try {
        if (kind == PlotType::Param3D) {
            // The z field is read only for the 3D kind; a plane build ignores it.
            const std::string z = CutUtf8(fields.z, kParamFormulaFieldBytes);
            return std::make_unique<COrvImageParam3D>(color, x, y, z, tFrom, tTo);
        }
        return std::make_unique<COrvImageParam>(color, x, y, tFrom, tTo);
    } catch (const CTextError& e) {
        throw CTextError(FormulaErrorMessage(e.Text()));
    }
}
