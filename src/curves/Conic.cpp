/*
 * Reads the three conic coefficients as formulas, checks them in field order, and writes the conic
 * as a parametric curve with amplitudes sqrt(C/|A|) and sqrt(C/|B|). For A=1, B=4, C=4 the
 * amplitudes are 2 and 1, which gives x = 2*cos(t) and y = 1*sin(t).
 */
#include "curves/Conic.h"

#include <QCoreApplication>

#include <cmath>

#include "curves/NumberFormat.h"
#include "expr/TextError.h"
#include "plot/FunctionInput.h"
#include "base/Text.h"

namespace {

double Coefficient(std::string_view field) {
    try {
        // Each field is cut to what its dialog field takes and evaluated at 0. A parser error is
        // rewrapped in the formula-error message, so an empty field is refused there too.
        return CExpression(CutUtf8(field, kConicFieldBytes)).Evaluate(0);
    } catch (const CTextError& e) {
        throw CTextError(FormulaErrorMessage(e.Text()));
    }
}

}  // namespace

std::string AmplitudeText(double amplitude) {
    std::string text = FormatG(amplitude);
    // The formula language has no exponent notation.
    if (text.find('e') != std::string::npos) {
        text = FormatRoundTripDecimal(amplitude);
    }
    return text;
}

std::unique_ptr<COrvImageParam> BuildConic(const CConicFields& fields) {
    const double a = Coefficient(fields.a);
    if (a == 0) {
        throw CTextError(QCoreApplication::translate("Conic", "X的系数不能为0！").toStdString());
    }
    const double b = Coefficient(fields.b);
    if (b == 0) {
        throw CTextError(QCoreApplication::translate("Conic", "Y的系数不能为0！").toStdString());
    }
    const double c = Coefficient(fields.c);
    if (c == 0 || c < 0) {
        throw CTextError(QCoreApplication::translate("Conic", "常数项必须大于0！").toStdString());
    }
    const double ampX = std::sqrt(c / std::fabs(a));
    const double ampY = std::sqrt(c / std::fabs(b));
    // Infinite or NaN coefficients pass the checks above but have no formula to show.
    if (!std::isfinite(ampX) || !std::isfinite(ampY)) {
        throw CTextError(QCoreApplication::translate("Conic", "未知错误！").toStdString());
    }
    const std::string x = AmplitudeText(ampX);
    const std::string y = AmplitudeText(ampY);
    // A*B > 0 by the signs, so that a product that underflows still gives the ellipse.
    if ((a > 0) == (b > 0)) {
        return std::make_unique<COrvImageParam>(0, x + "*cos(t)", y + "*sin(t)", kConicTFrom,
                                                kConicTTo);
    }
    // The signs differ here. When B is negative the curve opens along x: A=1, B=-4, C=4 gives x =
    // 2/cos(t) and y = 1*tan(t), since 4/cos²(t) - 4tan²(t) = 4.
    if (b < 0) {
        return std::make_unique<COrvImageParam>(0, x + "/cos(t)", y + "*tan(t)", kConicTFrom,
                                                kConicTTo);
    }
    return std::make_unique<COrvImageParam>(0, x + "*tan(t)", y + "/cos(t)", kConicTFrom,
                                            kConicTTo);
}
