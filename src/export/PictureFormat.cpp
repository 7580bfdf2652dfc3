/*
 * Maps a path's extension, ignoring letter case, to a picture format, and tells the vector formats
 * from the raster ones.
 */
#include "export/PictureFormat.h"

#include <QFileInfo>

PictureFormat FormatOf(const QString& path) {
    // suffix() is the text after the last dot, so "plot.tar.PNG" gives "png".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"jpg" || suffix == u"jpeg") {
        return PictureFormat::Jpeg;
    }
    if (suffix == u"png") {
        return PictureFormat::Png;
    }
    if (suffix == u"bmp") {
        return PictureFormat::Bmp;
    }
    if (suffix == u"svg") {
        return PictureFormat::Svg;
    }
    if (suffix == u"pdf") {
        return PictureFormat::Pdf;
    }
    return PictureFormat::Unknown;
}

bool IsVectorFormat(PictureFormat format) {
    return format == PictureFormat::Svg || format == PictureFormat::Pdf;
}
