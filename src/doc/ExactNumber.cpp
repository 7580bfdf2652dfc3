/*
 * Converts doubles to and from JSON values without loss. Finite values other than -0 become JSON
 * numbers and the rest become short strings. Reading accepts a number or exactly one of those
 * strings.
 */
#include "doc/ExactNumber.h"

#include <cmath>

#include "plot/NumberField.h"

QJsonValue ExactNumber(double value) {
    // -0 compares equal to 0, so signbit is needed to tell it apart.
    if (std::isfinite(value) && !(value == 0 && std::signbit(value))) {
        return value;  // Qt writes the shortest text that reads back exactly
    }
    return QString::fromStdString(ShortestText(value));
}

std::optional<double> ReadExactNumber(const QJsonValue& value) {
    if (value.isDouble()) {
        return value.toDouble();
    }
    if (!value.isString()) {
        return std::nullopt;
    }
    const QString text = value.toString();
    if (text == u"-0") {
        return -0.0;
    }
    if (text == u"inf") {
        return HUGE_VAL;
    }
    if (text == u"-inf") {
        return -HUGE_VAL;
    }
    if (text == u"nan") {
        return std::nan("");
    }
    return std::nullopt;
}

// NaN is spelled here; every other value, -0 and the infinities included, goes to
// ShortestNumberText.
std::string ShortestText(double value) {
    return std::isnan(value) ? "nan" : ShortestNumberText(value);
}
