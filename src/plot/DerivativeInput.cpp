/*
 * Picks a colour for a derivative curve and builds that curve: the formula is checked as a
 * function would be, differentiated, checked for length and then built again as a curve of its
 * own.
 */
#include "plot/DerivativeInput.h"

#include <QCoreApplication>
#include <algorithm>

#include "base/Text.h"
#include "expr/Derivative.h"
#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "plot/FunctionInput.h"

std::string DerivativeColorText(const std::vector<COLORREF>& taken) {
    // Tried in this order; blue is RGB(0, 0, 255), which as a COLORREF is 0x00FF0000 and so gives
    // the text "FF0000", the same as kDerivativeColorText.
    static const COLORREF kPalette[] = {RGB(0, 0, 255),   RGB(0, 128, 0),   RGB(255, 0, 255),
                                        RGB(255, 128, 0), RGB(0, 128, 128), RGB(128, 0, 128)};
    for (const COLORREF color : kPalette) {
        if (std::find(taken.begin(), taken.end(), color) == taken.end()) {
            return ColorTextUpper(color);
        }
    }
    return kDerivativeColorText;
}

std::unique_ptr<COrvImageFunction> BuildDerivative(std::string_view formulaField,
                                                   std::string_view colorField) {
    // The formula goes through the function dialog's checks first, with their messages.
    const std::unique_ptr<COrvImageFunction> source = BuildFunction(formulaField, colorField);
    const std::string derivative = DerivativeFormula(source->Formula());
    // Checked here because BuildFunction would otherwise cut a long f' without a word (to 258
    // bytes, then the constructor to 255) and draw a truncated formula.
    if (derivative.size() > COrvImageFunction::kMaxFormulaBytes) {
        throw CTextError(QCoreApplication::translate("DerivativeInput",
                                                     "导函数的表达式超过 255 个字节，无法绘制。")
                             .toStdString());
    }
    // The colour field is read again the same way, so f' takes the colour that f would have had.
    return BuildFunction(derivative, colorField);
}
