// How the reading of a graph document gives up: a message for the user, naming what is wrong.
#pragma once

#include <QString>

#include "expr/TextError.h"

[[noreturn]] inline void Refuse(const QString& what) {
    throw CTextError(what.toStdString());
}
