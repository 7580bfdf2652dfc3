#include "plot/DerivativeInput.h"

#include "base/Text.h"
#include "expr/Derivative.h"
#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "plot/FunctionInput.h"

std::string DerivativeColorText(COLORREF sourceColor) {
    return sourceColor == ParseColorText(kDerivativeColorText) ? kDefaultColorText
                                                               : kDerivativeColorText;
}

std::unique_ptr<COrvImageFunction> BuildDerivative(std::string_view formulaField,
                                                   std::string_view colorField) {
    // The formula goes through the function dialog's checks first, with their messages.
    const std::unique_ptr<COrvImageFunction> source = BuildFunction(formulaField, colorField);
    const std::string derivative = DerivativeFormula(source->Formula());
    if (derivative.size() > COrvImageFunction::kMaxFormulaBytes) {
        throw CTextError("导函数的表达式超过 255 个字节，无法绘制。");
    }
    return BuildFunction(derivative, colorField);
}
