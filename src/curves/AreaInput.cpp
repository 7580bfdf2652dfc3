#include "curves/AreaInput.h"

#include "curves/NumberFormat.h"
#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "plot/FunctionInput.h"
#include "plot/NumberField.h"

namespace {

double Bound(std::string_view text, const char* name) {
    const std::optional<double> value = ReadNumberField(text);
    if (!value) {
        throw CTextError(std::string("积分") + name + "应为一个数。");
    }
    return *value;
}

}  // namespace

std::unique_ptr<COrvImageArea> BuildArea(const CAreaFields& fields) {
    // The function dialog's checks and messages for the formula.
    const std::string formula = BuildFunction(fields.formula, fields.color)->Formula();
    const double a = Bound(fields.a, "下限 a ");
    const double b = Bound(fields.b, "上限 b ");
    auto area = std::make_unique<COrvImageArea>(ParseColorText(fields.color), formula, a, b);
    const CIntegral& integral = area->Integral();
    switch (integral.fault) {
        case QuadratureFault::None:
            break;
        case QuadratureFault::NotFinite:
            throw CTextError("函数在 x = " + FormatG(integral.at) +
                             " 处没有定义或为无穷大，求不出积分。");
        case QuadratureFault::NoConvergence:
            throw CTextError("积分不收敛：函数在 x = " + FormatG(integral.at) +
                             " 附近可能有奇点。");
    }
    return area;
}
