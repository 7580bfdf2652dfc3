// The target of a rendering that nobody looks at: the command line keeps only the picture the
// full rendering draws into, so this surface makes such pictures as a plain picture of the
// platform's resolution would, and drops whatever is drawn or copied onto itself.
#pragma once

#include "surface/DrawSurface.h"

class COffscreenTarget : public CDrawSurface {
public:
    // Pictures get `pixelRatio` device pixels per pixel: the same picture at that many times
    // the pixels, its drawing in pixels unchanged.
    explicit COffscreenTarget(double pixelRatio = 1.0);

    void Polyline(std::span<const ScreenPoint>) override {}
    void Polygon(std::span<const ScreenPoint>) override {}
    void Rectangle(int, int, int, int) override {}
    void TextOut(int, int, std::string_view) override {}
    void BitBlt(const ScreenRect&, const QImage&) override {}
    // A white picture of `ratio` device pixels per pixel at the resolution of a new QImage, drawn
    // on as CPainterSurface draws.
    std::unique_ptr<CDrawSurface> CreateCompatible(QImage& picture, int width, int height) override;

protected:
    void DrawLine(ScreenPoint, ScreenPoint) override {}

private:
    int dpiX = 96;
    int dpiY = 96;
    double ratio = 1.0;
};
