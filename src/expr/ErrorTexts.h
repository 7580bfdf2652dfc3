// The fixed texts the expression engine raises. Users see them verbatim in the formula error
// dialog, so they must not change.
#pragma once

namespace expr_error {

inline constexpr const char* kBracketsUnbalanced = "括号不匹配！";
inline constexpr const char* kIncomplete = "表达式不完整！";
inline constexpr const char* kMissingOperator = "缺少运算符！";
inline constexpr const char* kConstructionFailed = "构造失败！可能是您输入的表达式有误！";
inline constexpr const char* kNoTree = "未知表达式错误！";
inline constexpr const char* kWrongOperator = "错误的运算符";

}  // namespace expr_error
