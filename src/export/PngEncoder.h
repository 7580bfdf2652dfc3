// PNG bytes of a 32-bit RGB picture written straight through libpng, tuned for drawings: no
// filter and light compression, which for large plain areas cost a fraction of the
// general-purpose settings and decode to the very same pixels.
#pragma once

#include <QByteArray>
#include <QImage>

// True for the pictures EncodePng takes: opaque 32-bit RGB, as every rendering makes them.
bool IsPlainRgbPicture(const QImage& image);

// The PNG file of `image` (IsPlainRgbPicture) as 8-bit RGB, with its resolution; empty when
// libpng fails.
QByteArray EncodePng(const QImage& image);
