/*
 * Turns the function dialog's two text fields into a function curve and turns every refusal into a
 * translated CTextError message. The formula is cut to the field size and must not be empty, the
 * colour is read as hexadecimal, and the parser's own texts are wrapped in one message.
 */
#include "plot/FunctionInput.h"

#include <QCoreApplication>

#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "base/Text.h"

namespace {

// Three bytes beyond the curve's 255-byte limit; the constructor cuts the formula again to 255.
constexpr std::size_t kFormulaFieldBytes = 258;

// The expression engine's texts (expr/ErrorTexts.h), which has no Qt, marked here for the
// translations; a test checks that every one of them is listed.
[[maybe_unused]] constexpr const char* kExprErrorTexts[] = {
    QT_TRANSLATE_NOOP("ExprError", "括号不匹配！"),
    QT_TRANSLATE_NOOP("ExprError", "表达式不完整！"),
    QT_TRANSLATE_NOOP("ExprError", "缺少运算符！"),
    QT_TRANSLATE_NOOP("ExprError", "构造失败！可能是您输入的表达式有误！"),
    QT_TRANSLATE_NOOP("ExprError", "未知表达式错误！"),
    QT_TRANSLATE_NOOP("ExprError", "错误的运算符"),
};

}  // namespace

std::string FormulaErrorMessage(const std::string& parserText) {
    // The parser's text is looked up in the ExprError context where the list above marks it and is
    // put in for %1. A text with no translation comes out as it is.
    return QCoreApplication::translate("FunctionInput", "解析式出错！C++异常 => %1")
        .arg(QCoreApplication::translate("ExprError", parserText.c_str()))
        .toStdString();
}

std::unique_ptr<COrvImageFunction> BuildFunction(std::string_view formulaField,
                                                 std::string_view colorField) {
    const std::string formula = CutUtf8(formulaField, kFormulaFieldBytes);
    if (formula.empty()) {
        throw CTextError(
            QCoreApplication::translate("FunctionInput", "请输入一个函数表达式！").toStdString());
    }
    // A colour text with no hexadecimal digit gives 0, black, rather than an error.
    const COLORREF color = ParseColorText(colorField);
    try {
        return std::make_unique<COrvImageFunction>(color, formula);
    } catch (const CTextError& e) {
        // Only CTextError is caught and rethrown in the dialog's wording; any other exception
        // passes through unchanged.
        throw CTextError(FormulaErrorMessage(e.Text()));
    }
}
