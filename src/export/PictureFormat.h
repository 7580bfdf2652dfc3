// The picture file formats, chosen by a file's extension as the image encoder does.
#pragma once

#include <QString>

enum class PictureFormat { Unknown, Jpeg, Png, Bmp, Svg, Pdf };

// jpg/jpeg, png, bmp, svg and pdf, in any letter case; anything else is Unknown.
PictureFormat FormatOf(const QString& path);

// SVG and PDF keep lines and text as drawing operations; the others store pixels.
bool IsVectorFormat(PictureFormat format);
