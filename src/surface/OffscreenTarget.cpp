#include "surface/OffscreenTarget.h"

#include <QImage>

#include "surface/PainterSurface.h"

COffscreenTarget::COffscreenTarget(double pixelRatio) : ratio(pixelRatio) {
    // The resolution a window picture made by the caller would have had.
    const QImage probe(1, 1, QImage::Format_RGB32);
    dpiX = probe.logicalDpiX();
    dpiY = probe.logicalDpiY();
}

std::unique_ptr<CDrawSurface> COffscreenTarget::CreateCompatible(QImage& picture, int width,
                                                                 int height) {
    return CPainterSurface::DrawInto(picture, width, height, ratio, dpiX, dpiY);
}
