#include "shell/FieldNumbers.h"

#include <clocale>
#include <cstdio>

QString FormatFieldDouble(double value) {
    // The application runs in the user's locale, whose decimal point may be a comma.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    const locale_t previous = uselocale(cLocale);
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    uselocale(previous);
    return QString::fromLatin1(text);
}

QString FormatFieldInt(int value) {
    return QString::number(value);
}
