// Turns a point font (face and size in tenths of a point) into the QFont that draws it:
// the named face when installed, otherwise the closest installed face, with CJK fallbacks.
#pragma once

#include <QFont>
#include <QStringList>
#include <string_view>

#include "surface/Gdi.h"

// The families to ask for, best first: the named face, its stand-ins on this system, and
// CJK faces for the characters the earlier ones lack. An empty face stands for the
// application font.
QStringList FontFamiliesFor(std::string_view face);

// The font for a device of `logicalDpiY`: pointSize10 / 10 points at that resolution,
// rounded to whole pixels (9 points at 96 dpi are 12 pixels).
QFont RealizeFont(const CFontSpec& request, int logicalDpiY);
