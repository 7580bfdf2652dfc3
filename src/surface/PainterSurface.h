// The drawing surface over a QPainter: serves the window, off-screen QImages, SVG, PDF and
// the printer. Maps the GDI conventions (pixel-exact one-pixel lines, text placed by the
// top-left of its cell, opaque text background, point fonts with CJK fallbacks) onto Qt.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <memory>
#include <optional>

#include "surface/DrawSurface.h"

class CPainterSurface : public CDrawSurface {
public:
    // Draws with `painter`, which stays owned by the caller and must outlive the surface.
    // The surface sets the painter's pen, brush, font and render hints as it draws.
    // Point fonts and compatible pictures are made for `logicalDpi`, 0 meaning the device's
    // own; give 96 when the painter is scaled so that one unit is a 96-dpi pixel, as for
    // printing a picture at its screen size.
    explicit CPainterSurface(QPainter& painter, int logicalDpi = 0);
    ~CPainterSurface() override;
    CPainterSurface(const CPainterSurface&) = delete;
    CPainterSurface& operator=(const CPainterSurface&) = delete;

    void GridLines(std::span<const int> rows, std::span<const int> columns, int width,
                   int height) override;
    void Polyline(std::span<const ScreenPoint> points) override;
    void Polygon(std::span<const ScreenPoint> points) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, std::string_view text) override;
    ScreenPoint TextExtent(std::string_view text) override;
    void BitBlt(const ScreenRect& source, const QImage& picture) override;
    // The returned surface paints into `picture` with a painter of its own, which ends when
    // the surface is destroyed: destroy it before `picture` is used, copied or destroyed.
    // A width or height below 1 is taken as 1.
    std::unique_ptr<CDrawSurface> CreateCompatible(QImage& picture, int width, int height) override;
    std::optional<int> ColumnMergeWidth() const override;

    // Makes `picture` a white picture of width x height logical pixels (at least 1 x 1) at
    // `ratio` device pixels each and the given resolution, and returns a surface drawing into
    // it, as CreateCompatible does.
    static std::unique_ptr<CDrawSurface> DrawInto(QImage& picture, int width, int height,
                                                  qreal ratio, int dpiX, int dpiY);

    // The QFont that TextOut draws the selected font with on this painter's device.
    QFont SelectedQFont();

protected:
    void DrawLine(ScreenPoint from, ScreenPoint to) override;

private:
    CPainterSurface(std::unique_ptr<QPainter> own, int dpi);

    int LogicalDpiX() const;
    int LogicalDpiY() const;

    void FillPixels(const QRect& pixels, COLORREF color);
    // The picture the painter draws on when its pixels may be written directly: a 32-bit
    // picture of its own (not shared), one device pixel per unit, nothing clipped, plain
    // painting. Null otherwise.
    QImage* DirectPicture() const;
    // Something other than a fill of the colour it has everywhere goes onto the picture.
    void Touch() {
        if (pendingFill) {
            Materialize();
        }
        uniform.reset();
    }
    // Writes the uniform colour a fresh picture has into its pixels, which were left unwritten
    // so that the grid can write them in the same pass.
    void Materialize();
    void StrokeThroughPixelCentres(std::span<const ScreenPoint> points, bool closed);

    std::unique_ptr<QPainter> ownedPainter;  // for the surfaces CreateCompatible makes
    QPainter& painter;
    int logicalDpi = 0;
    // The last font realised, so that a run of labels in one font realises it once.
    CFontSpec realizedSpec;
    QFont realizedFont;
    bool hasRealizedFont = false;
    // The metrics TextExtent measures with, of the realized font; made anew with it.
    std::optional<QFontMetrics> realizedMetrics;
    // The one colour of every pixel while nothing has been drawn on a fresh picture: filling
    // with it again changes nothing.
    std::optional<COLORREF> uniform;
    // The picture's pixels are not written yet; they are `uniform` as far as anyone can tell.
    bool pendingFill = false;
};
