/*
 * Turns the area dialog's text fields into an area object, checking them in order: the formula,
 * then a, then b, then the integral that the constructor computes. The first fault throws a
 * CTextError with the message to show, so a bad formula is reported before a bad bound.
 */
#include "curves/AreaInput.h"

#include <QCoreApplication>

#include "curves/NumberFormat.h"
#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "plot/FunctionInput.h"
#include "plot/NumberField.h"

namespace {

// A field that ReadNumberField cannot read becomes a CTextError carrying the caller's message for
// that bound.
double Bound(std::string_view text, const std::string& message) {
    const std::optional<double> value = ReadNumberField(text);
    if (!value) {
        throw CTextError(message);
    }
    return *value;
}

}  // namespace

std::unique_ptr<COrvImageArea> BuildArea(const CAreaFields& fields) {
    // The function dialog's checks and messages for the formula.
    const std::string formula = BuildFunction(fields.formula, fields.color)->Formula();
    const double a =
        Bound(fields.a,
              QCoreApplication::translate("AreaInput", "积分下限 a 应为一个数。").toStdString());
    const double b =
        Bound(fields.b,
              QCoreApplication::translate("AreaInput", "积分上限 b 应为一个数。").toStdString());
    auto area = std::make_unique<COrvImageArea>(ParseColorText(fields.color), formula, a, b);
    const CIntegral& integral = area->Integral();
    // The constructor keeps the integral even when it failed. A fault becomes a refusal that names
    // the x where it arose, written with FormatG.
    switch (integral.fault) {
        case QuadratureFault::None:
            break;
        case QuadratureFault::NotFinite:
            throw CTextError(QCoreApplication::translate(
                                 "AreaInput", "函数在 x = %1 处没有定义或为无穷大，求不出积分。")
                                 .arg(QString::fromStdString(FormatG(integral.at)))
                                 .toStdString());
        case QuadratureFault::NoConvergence:
            throw CTextError(QCoreApplication::translate(
                                 "AreaInput", "积分不收敛：函数在 x = %1 附近可能有奇点。")
                                 .arg(QString::fromStdString(FormatG(integral.at)))
                                 .toStdString());
    }
    return area;
}
