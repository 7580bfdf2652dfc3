// Doubles in a graph document, exactly: a finite number is a JSON number in its shortest
// round-trip form; -0, the infinities and NaN, which JSON numbers cannot carry, are the
// strings "-0", "inf", "-inf" and "nan".
#pragma once

#include <QJsonValue>
#include <optional>
#include <string>

QJsonValue ExactNumber(double value);

// The double `value` holds (a number or one of the four strings); nothing for any other value.
std::optional<double> ReadExactNumber(const QJsonValue& value);

// The shortest text that reads back as exactly `value` ("-5", "1e+308", "-0", "inf", "nan"),
// as the dialogs' number fields take it.
std::string ShortestText(double value);
