// Fuzzes the formula parser and evaluator: any bytes are either refused with a message or
// parsed into a formula whose fast evaluation agrees bit for bit with the plain tree walk,
// and whose derivative, written as text (when it fits a formula), parses back into the same
// values.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "expr/Derivative.h"
#include "expr/Expression.h"
#include "expr/FormulaText.h"
#include "expr/TextError.h"

namespace {

// Equal when the bits match or both values are NaN, whatever their sign or payload. Comparing bits
// keeps 0.0 and -0.0 apart, which == would not.
bool SameResult(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view formula(reinterpret_cast<const char*>(data), size);
    try {
        const CExpression expression(formula);
        constexpr double kInf = std::numeric_limits<double>::infinity();
        // The points include signed zero, values near underflow and overflow, both infinities and
        // NaN, so the two evaluations must agree on these edge cases too.
        static constexpr double kXs[] = {
            0.0,    -0.0,  1.0,    -1.0,  0.5,  2.0,   3.14159,
            1e-300, 1e300, -1e308, 1e308, kInf, -kInf, std::numeric_limits<double>::quiet_NaN()};
        for (const double x : kXs) {
            const double fast = expression.Evaluate(x);
            // The plain tree walk from Root() serves as the reference for Evaluate.
            const double reference = CExpression::EvaluateNode(expression.Root(), x);
            if (!SameResult(fast, reference)) {
                std::fprintf(stderr, "Evaluate(%.17g) = %.17g but EvaluateNode gives %.17g\n", x,
                             fast, reference);
                std::abort();
            }
        }
        const std::unique_ptr<ExprNode> derivative = Differentiate(*expression.Root());
        const std::string text = FormulaText(*derivative, 'x');
        // Only texts of at most 255 bytes are parsed back; longer derivatives skip this check.
        if (text.size() <= 255) {
            std::unique_ptr<CExpression> parsed;
            try {
                // Refusing the derivative's own text is a fault, unlike refusing the fuzzed input,
                // so it is caught here and not by the outer handler.
                parsed = std::make_unique<CExpression>(text);
            } catch (const CTextError& refused) {
                std::fprintf(stderr, "the derivative %s is refused: %s\n", text.c_str(),
                             refused.what());
                std::abort();
            }
            const CExpression& back = *parsed;
            for (const double x : kXs) {
                // The reparsed text must match the derivative tree at every sample point under the
                // same NaN-aware bit comparison.
                if (!SameResult(back.Evaluate(x), CExpression::EvaluateNode(derivative.get(), x))) {
                    std::fprintf(stderr, "the derivative %s reads back differently at %.17g\n",
                                 text.c_str(), x);
                    std::abort();
                }
            }
        }
    } catch (const CTextError& error) {
        // A CTextError that escapes from parsing, Differentiate or FormulaText ends the input
        // normally, as long as it carries text.
        if (error.Text().empty()) {
            std::fprintf(stderr, "a formula was refused without a message\n");
            std::abort();
        }
    }
    return 0;
}
