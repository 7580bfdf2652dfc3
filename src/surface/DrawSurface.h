// The GDI-like drawing surface every picture is drawn through: a selected pen, brush and
// font, a current position, and the few drawing operations the plot objects use.
// CPainterSurface draws with QPainter; CRecordingSurface lists the operations for tests.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "surface/Gdi.h"

class QImage;

class CDrawSurface {
public:
    virtual ~CDrawSurface() = default;

    // Selection returns what was selected before, so that it can be selected back.
    CPen SelectPen(const CPen& pen);
    CBrush SelectBrush(const CBrush& brush);
    CFontSpec SelectFont(const CFontSpec& font);
    BkMode SetBkMode(BkMode mode);

    const CPen& Pen() const { return pen; }
    const CBrush& Brush() const { return brush; }
    const CFontSpec& Font() const { return font; }
    BkMode GetBkMode() const { return bkMode; }
    ScreenPoint CurrentPosition() const { return position; }

    void MoveTo(int x, int y) { position = {x, y}; }
    // A line from the current position to (x, y) in the selected pen; (x, y) becomes the
    // current position.
    void LineTo(int x, int y);
    // Lines across the whole of a width x height picture in the selected pen: first every row
    // of `rows` from (0, y) to (width, y), then every column of `columns` from (x, 0) to
    // (x, height), each as MoveTo and LineTo draw it.
    virtual void GridLines(std::span<const int> rows, std::span<const int> columns, int width,
                           int height);
    // Connected lines through the points in the selected pen; the current position stays.
    virtual void Polyline(std::span<const ScreenPoint> points) = 0;
    // A closed polygon outlined with the pen and filled with the brush.
    virtual void Polygon(std::span<const ScreenPoint> points) = 0;
    // The rectangle from (left, top) to (right, bottom), the right and bottom edges excluded,
    // outlined with the pen and filled with the brush.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // UTF-8 text in the selected font, black, with (x, y) the top-left corner of its cell;
    // in opaque mode the cell is first filled with white.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // The width and height of the cell TextOut fills for `text` in the selected font. A
    // surface without fonts estimates it from the point size.
    virtual ScreenPoint TextExtent(std::string_view text);
    // Copies the part `source` of `picture` to the same place of this surface.
    virtual void BitBlt(const ScreenRect& source, const QImage& picture) = 0;

    // When a polyline drawn now in the selected pen may first be shortened by CPolylineMerger
    // without changing a pixel: the width of the picture in pixels. Nothing elsewhere.
    virtual std::optional<int> ColumnMergeWidth() const { return std::nullopt; }

    // Makes `picture` an off-screen picture of width x height pixels suited to this surface
    // (the same device pixel ratio) and returns a surface drawing into it, with fresh default
    // attributes: black pen, white brush, default font, opaque text background.
    virtual std::unique_ptr<CDrawSurface> CreateCompatible(QImage& picture, int width,
                                                           int height) = 0;

protected:
    virtual void DrawLine(ScreenPoint from, ScreenPoint to) = 0;

private:
    CPen pen{};
    CBrush brush{};
    CFontSpec font{};
    BkMode bkMode = BkMode::Opaque;
    ScreenPoint position{};
};

// Selects a pen, brush or font for a scope and selects the previous one back at its end.
template <typename Value, Value (CDrawSurface::*Select)(const Value&)>
class CScopedSelection {
public:
    CScopedSelection(CDrawSurface& dc, const Value& value)
        : dc(dc), previous((dc.*Select)(value)) {}
    ~CScopedSelection() { (dc.*Select)(previous); }
    CScopedSelection(const CScopedSelection&) = delete;
    CScopedSelection& operator=(const CScopedSelection&) = delete;

private:
    CDrawSurface& dc;
    Value previous;
};

using CScopedPen = CScopedSelection<CPen, &CDrawSurface::SelectPen>;
using CScopedBrush = CScopedSelection<CBrush, &CDrawSurface::SelectBrush>;
using CScopedFont = CScopedSelection<CFontSpec, &CDrawSurface::SelectFont>;
