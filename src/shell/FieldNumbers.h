// Numbers written into dialog fields as the C library's "%g" and "%d" write them, always
// with "." as the decimal point whatever the user's locale.
#pragma once

#include <QString>

QString FormatFieldDouble(double value);  // "%g"
QString FormatFieldInt(int value);        // "%d"
