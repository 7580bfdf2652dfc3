#include "plot/FunctionInput.h"

#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "base/Text.h"

namespace {
constexpr std::size_t kFormulaFieldBytes = 258;
}

std::string FormulaErrorMessage(const std::string& parserText) {
    return "解析式出错！C++异常 => " + parserText;
}

std::unique_ptr<COrvImageFunction> BuildFunction(std::string_view formulaField,
                                                 std::string_view colorField) {
    const std::string formula = CutUtf8(formulaField, kFormulaFieldBytes);
    if (formula.empty()) {
        throw CTextError("请输入一个函数表达式！");
    }
    const COLORREF color = ParseColorText(colorField);
    try {
        return std::make_unique<COrvImageFunction>(color, formula);
    } catch (const CTextError& e) {
        throw CTextError(FormulaErrorMessage(e.Text()));
    }
}
