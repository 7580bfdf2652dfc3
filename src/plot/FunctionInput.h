// Building a function curve from what the user typed: the checks and messages of the
// function dialog, shared by the dialog and the command line.
#pragma once

#include <memory>
#include <string_view>

#include "plot/FunctionCurve.h"

// The formula field is read up to 258 bytes. Throws CTextError with the message to show:
// "请输入一个函数表达式！" for an empty formula, "解析式出错！C++异常 => ..." for a bad one.
std::unique_ptr<COrvImageFunction> BuildFunction(std::string_view formulaField,
                                                 std::string_view colorField);

// The message of a formula the parser refused.
std::string FormulaErrorMessage(const std::string& parserText);
