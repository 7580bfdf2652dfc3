// The table of values of a function: x from a start to an end in equal steps, each with f(x),
// and its texts: shown at the program's decimals, copied as tab-separated text, saved as CSV.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CExpression;

inline constexpr long long kMaxTableRows = 100000;

struct CValueRow {
    double x = 0.0;
    double y = 0.0;
};

struct CValueTable {
    std::string formula;  // the column heading of f(x)
    std::vector<CValueRow> rows;
};

// The table of `formula` (read as the function dialog reads it) with the three number fields
// as ReadNumberField reads them. x_i = from + i * step while x_i <= to (an end that a step
// reaches within rounding is taken exactly). Throws CTextError with the message to show for a
// refused formula, a field that is not a number, a step that is not positive, an end before
// the start, or more than kMaxTableRows rows.
CValueTable BuildValueTable(std::string_view formula, std::string_view from, std::string_view to,
                            std::string_view step);

// A number of the table with `decimals` decimals (0 ... 12), "." as the point; "nan", "inf"
// and "-inf" where f(x) is not a number.
std::string TableNumber(double value, int decimals);

enum class TableFormat {
    Tabs,  // for the clipboard and the command line
    Csv,   // comma-separated, the heading quoted when it must be
};

// The heading "x" and the formula, then one line per row; every line ends with "\n".
std::string TableText(const CValueTable& table, int decimals, TableFormat format);
