/*
 * Draws the toolbar and window icons with QPainter at run time. Each drawing function paints one
 * picture in grid coordinates; IconFrom renders it into a transparent pixmap at every requested
 * size, scaling the grid to pixels, and gathers the pixmaps into one QIcon so Qt can pick the
 * closest size. ToolbarIcon maps a command id to its drawing, and ApplicationIcon uses a 64-unit
 * grid.
 */
#include "shell/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "shell/CommandIds.h"

namespace {

// Every image is drawn on a 16 x 16 grid and scaled to the pixmap's size.
using GridPainter = std::function<void(QPainter&)>;

const QColor kOutline(64, 64, 64);

QIcon IconFrom(const GridPainter& draw, std::initializer_list<int> sizes, qreal grid = 16.0) {
    QIcon icon;
    for (const int size : sizes) {
        QPixmap pixmap(size, size);
        // A new QPixmap's contents are undefined, so it is cleared first; what no shape covers
        // stays see-through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The scale maps grid units to pixels: size 24 on the 16 grid gives 1.5, so the point (8,
        // 8) lands at (12, 12).
        painter.scale(size / grid, size / grid);
        draw(painter);
        // The painter is ended before the pixmap is handed to the icon, so the drawing is
        // complete.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPen Outline(qreal width = 1.0) {
    // Round caps and joins keep the thin outlines smooth at small sizes.
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The sheet's top-right corner is cut by `fold`: for r (3.5, 1.5, 9, 13) and fold 3 the cut runs
// from (9.5, 1.5) to (12.5, 4.5); fold 0 gives a plain rectangle and no corner.
void Page(QPainter& p, const QRectF& r, qreal fold) {
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setPen(Outline());
    // The white brush stays set on return; callers that need another fill set their own.
    p.setBrush(Qt::white);
    p.drawPath(page);
    if (fold > 0) {
        QPainterPath corner;
        corner.moveTo(r.right() - fold, r.top());
        corner.lineTo(r.right() - fold, r.top() + fold);
        corner.lineTo(r.right(), r.top() + fold);
        p.setBrush(QColor(220, 220, 220));
        // The corner path is open: it is filled as a closed triangle, but only its two drawn edges
        // are stroked, with the outline pen still set.
        p.drawPath(corner);
    }
}

void TextLines(QPainter& p, qreal left, qreal right, qreal top, int count) {
    p.setPen(QPen(QColor(140, 160, 200), 1.0));
    for (int i = 0; i < count; ++i) {
        // Lines are two grid units apart from `top`: count 3 at top 4 gives y = 4, 6 and 8.
        p.drawLine(QPointF(left, top + 2 * i), QPointF(right, top + 2 * i));
    }
}

void DrawNew(QPainter& p) {
    Page(p, QRectF(3.5, 1.5, 9, 13), 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(QPointF(12.5, 12.5), 2.5, 2.5);
}

void DrawOpen(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(QColor(222, 170, 60));
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(5.5, 3.5);
    back.lineTo(7, 5);
    back.lineTo(13.5, 5);
    back.lineTo(13.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(250, 210, 100));
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(4, 7.5);
    front.lineTo(15.5, 7.5);
    front.lineTo(13.5, 13.5);
    front.closeSubpath();
    p.drawPath(front);
}

void DrawSavePicture(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(QColor(70, 115, 190));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1.5, 8, 5.5));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 115, 190));
    p.drawRect(QRectF(9.5, 2.5, 1.5, 3.5));
}

void DrawCut(QPainter& p) {
    p.setPen(QPen(QColor(120, 120, 130), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 10), QPointF(11, 1.5));
    p.drawLine(QPointF(10.5, 10), QPointF(5, 1.5));
    p.setPen(QPen(QColor(200, 40, 40), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12.2), 2.3, 2.3);
    p.drawEllipse(QPointF(11.5, 12.2), 2.3, 2.3);
}

void DrawCopy(QPainter& p) {
    Page(p, QRectF(1.5, 1.5, 8, 10), 0);
    TextLines(p, 3, 8, 4, 3);
    // The second sheet is drawn later, so it covers part of the first.
    Page(p, QRectF(6.5, 4.5, 8, 10), 0);
    TextLines(p, 8, 13, 7, 3);
}

void DrawPaste(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
    p.setBrush(QColor(200, 200, 205));
    p.drawRoundedRect(QRectF(4, 1, 5, 3), 0.8, 0.8);
    Page(p, QRectF(6.5, 6.5, 8, 8), 0);
    TextLines(p, 8, 13, 9, 3);
}

void DrawPrint(QPainter& p) {
    Page(p, QRectF(4.5, 1.5, 7, 5), 0);
    p.setPen(Outline());
    p.setBrush(QColor(175, 178, 185));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
    // The printed sheet is drawn after the printer body, so it covers the body's lower edge.
    Page(p, QRectF(4.5, 10.5, 7, 4), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 180, 75));
    p.drawEllipse(QPointF(12.3, 8.5), 0.8, 0.8);
}

void DrawAbout(QPainter& p) {
    p.setPen(QPen(QColor(35, 80, 160), 1.0));
    p.setBrush(QColor(60, 120, 210));
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 4.6), 1.2, 1.2);
    p.drawRoundedRect(QRectF(6.9, 6.8, 2.2, 5.8), 0.6, 0.6);
}

// The window icon, on a 64 x 64 grid.
void DrawApplication(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 100), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 8, 8);
    p.setPen(QPen(QColor(204, 204, 255), 1.5));
    // Six lines each way, at 12, 20, 28, 36, 44 and 52.
    for (int i = 12; i < 56; i += 8) {
        p.drawLine(QPointF(i, 6), QPointF(i, 58));
        p.drawLine(QPointF(6, i), QPointF(58, i));
    }
    p.setPen(QPen(Qt::black, 2.5));
    // The axes lie on grid lines: the horizontal one at y = 36, the vertical one at x = 28.
    p.drawLine(QPointF(8, 36), QPointF(56, 36));
    p.drawLine(QPointF(28, 56), QPointF(28, 8));
    QPainterPath curve;
    curve.moveTo(8, 36);
    // The two cubic segments form one wave that meets the horizontal axis at x = 8, 32 and 56,
    // bulging above it and then below.
    curve.cubicTo(QPointF(16, 6), QPointF(24, 6), QPointF(32, 36));
    curve.cubicTo(QPointF(40, 66), QPointF(48, 66), QPointF(56, 36));
    p.setPen(QPen(QColor(220, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

}  // namespace

QIcon ToolbarIcon(int id) {
    GridPainter draw;
    switch (id) {
        case ID_FILE_NEW:
            draw = DrawNew;
            break;
        case ID_FILE_OPEN:
            draw = DrawOpen;
            break;
        case ID_SAVE_PICTURE:
            draw = DrawSavePicture;
            break;
        case ID_EDIT_CUT:
            draw = DrawCut;
            break;
        case ID_EDIT_COPY:
            draw = DrawCopy;
            break;
        case ID_EDIT_PASTE:
            draw = DrawPaste;
            break;
        case ID_FILE_PRINT:
            draw = DrawPrint;
            break;
        case ID_APP_ABOUT:
            draw = DrawAbout;
            break;
        default:
            // An unknown id gives a null QIcon.
            return {};
    }
    return IconFrom(draw, {16, 20, 24, 32, 40, 48});
}

QIcon ApplicationIcon() {
    // On the 64 grid the 16-pixel icon is drawn at a quarter scale.
    return IconFrom(DrawApplication, {16, 24, 32, 48, 64, 128}, 64.0);
}
