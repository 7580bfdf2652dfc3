// The texts of one row of the expression list: the object's kind, its colour and its
// formula or parameters. The list dialog shows them and the command line's --list prints them.
#pragma once

#include <string>

class COrvImageObject;

struct CObjectRow {
    std::string kind;
    std::string color;  // empty for a vector, which has no colour
    std::string expression;
};

// Fixed: the texts as the command line's --list prints them, the same in every language.
// Translated: in the program's language, as the window shows them.
enum class RowTexts { Fixed, Translated };

CObjectRow DescribeObject(const COrvImageObject& object, RowTexts texts = RowTexts::Fixed);
