// Encodes pictures into the bytes of a picture file: a QImage through Qt's image writers, or
// a scene drawn through a drawing surface onto an SVG generator or a PDF writer.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

#include "export/PictureFormat.h"

class CDrawSurface;

// Draws a whole picture onto the surface it is given.
using SceneDrawer = std::function<void(CDrawSurface&)>;

struct CEncodedPicture {
    bool ok = false;
    QByteArray bytes;
    QString error;  // why encoding failed, for the user
};

inline constexpr int kJpegQuality = 90;  // well above the encoder's default of 75: sharp lines

// JPEG, PNG or BMP bytes of `image`, pixel for pixel (a HiDPI picture keeps all its pixels).
CEncodedPicture EncodeRaster(const QImage& image, PictureFormat format);

// SVG or PDF bytes of the scene on a page of width x height pixels at 96 dpi, so that one
// pixel of the scene is one pixel (CSS pixel, 1/96 inch) of the file.
CEncodedPicture EncodeVector(PictureFormat format, int width, int height,
                             const SceneDrawer& drawScene);

// A white picture of width x height pixels at 96 dpi with the scene drawn on it.
QImage RenderScene(int width, int height, const SceneDrawer& drawScene);
