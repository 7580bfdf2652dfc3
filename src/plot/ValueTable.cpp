/*
 * Builds a table of a formula's values over a range with a fixed step and writes it as
 * tab-separated or CSV text. The three number fields go through ReadNumberField. Bad input throws
 * a CTextError whose translated message names the field. Numbers print with 0 to 12 fixed
 * decimals, or as nan, inf or -inf.
 */
#include "plot/ValueTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "expr/TextError.h"
#include "plot/FunctionInput.h"
#include "plot/NumberField.h"

namespace {

double Field(std::string_view text, const char* name) {
    const std::optional<double> value = ReadNumberField(text);
    if (!value) {
        throw CTextError(QCoreApplication::translate("ValueTable", "请在“%1”中输入一个数。")
                             .arg(QCoreApplication::translate("ValueTable", name))
                             .toStdString());
    }
    return *value;
}

// "a,b" and a heading with a quote must be quoted in CSV, the quote doubled.
std::string CsvField(const std::string& text) {
    // A field is quoted only when it holds a comma, a quote or a line break: a"b becomes "a""b".
    if (text.find_first_of(",\"\n\r") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace

CValueTable BuildValueTable(std::string_view formula, std::string_view fromText,
                            std::string_view toText, std::string_view stepText) {
    CValueTable table;
    const auto function = BuildFunction(formula, "0");
    table.formula = function->Formula();
    const double from = Field(fromText, QT_TRANSLATE_NOOP("ValueTable", "从"));
    const double to = Field(toText, QT_TRANSLATE_NOOP("ValueTable", "到"));
    const double step = Field(stepText, QT_TRANSLATE_NOOP("ValueTable", "步长"));
    // Field already refuses non-finite values, so this rejects zero and negative steps.
    if (!(step > 0)) {
        throw CTextError(QCoreApplication::translate("ValueTable", "步长应大于 0。").toStdString());
    }
    if (to < from) {
        throw CTextError(
            QCoreApplication::translate("ValueTable", "“到”不能小于“从”。").toStdString());
    }
    // The steps that fit, allowing for rounding: 0 to 0.3 by 0.1 has four rows.
    const double steps = (to - from) / step;
    // (0.3 - 0) / 0.1 is 2.9999999999999996, whose floor is 2; the small relative tolerance makes
    // it 3.
    const double last = std::floor(steps + 1e-9 * std::max(1.0, steps));
    // A huge range over a tiny step can give inf, which is refused here as too many rows.
    if (!std::isfinite(last) || last + 1 > static_cast<double>(kMaxTableRows)) {
        throw CTextError(QCoreApplication::translate(
                             "ValueTable", "行数太多：数值表最多 %1 行，请加大步长或缩小范围。")
                             .arg(kMaxTableRows)
                             .toStdString());
    }
    const auto count = static_cast<std::size_t>(last) + 1;
    table.rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Multiplying by the row number, instead of adding step each row, keeps rounding from
        // piling up. A value within 1e-9 of a step of `to` is written as `to` itself.
        double x = from + static_cast<double>(i) * step;
        if (std::fabs(x - to) <= 1e-9 * step) {
            x = to;
        }
        table.rows.push_back({x, function->Expression().Evaluate(x)});
    }
    return table;
}

std::string TableNumber(double value, int decimals) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    char text[400];  // 309 integer digits, a point and 12 decimals
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                      std::clamp(decimals, 0, 12));
    return std::string(text, result.ptr);
}

std::string TableText(const CValueTable& table, int decimals, TableFormat format) {
    const bool csv = format == TableFormat::Csv;
    const char separator = csv ? ',' : '\t';
    // Only the CSV form quotes the formula in the heading; the tab form writes it unchanged.
    std::string text =
        std::string("x") + separator + (csv ? CsvField(table.formula) : table.formula) + "\n";
    for (const CValueRow& row : table.rows) {
        text += TableNumber(row.x, decimals);
        text += separator;
        text += TableNumber(row.y, decimals);
        text += '\n';
    }
    return text;
}
