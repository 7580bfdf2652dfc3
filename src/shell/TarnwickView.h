// The view: the drawing area of the main window. It paints only through the graph
// environment, draws the hover highlight over the copied picture, and turns keys, the mouse
// and its context menus into changes of the view window and of the plot objects, which it
// hands to the document; while a game runs, its keys go to the game.
#pragma once

#include <QPoint>
#include <QWidget>

#include "plot/ViewSettings.h"
#include "plot/ViewWindow.h"
#include "shell/HoverTracker.h"
#include "shell/TraceTool.h"

class CDrawSurface;
class CGameHost;
class COrvImageObject;
class CTarnwickDoc;
class QMenu;
class QPrinter;

class CTarnwickView : public QWidget, public IViewWindow {
    Q_OBJECT

public:
    CTarnwickView(CTarnwickDoc& doc, CGameHost& gameHost, QWidget* parent = nullptr);

    bool IsWindowVisible() const override { return isVisible(); }

    // Prepares the environment for this view's client rectangle and the view settings, then
    // renders onto dc.
    void OnDraw(CDrawSurface& dc);
    ScreenRect ClientRect() const;

    // The context menus: `objectMenu` for the object under the mouse, `viewMenu` otherwise.
    void SetContextMenus(QMenu* objectMenu, QMenu* viewMenu);
    // Which one a right click shows now: 141 with an object under the mouse, else 145.
    int ContextMenuId() const;

    // The entry of the object under the mouse, when it still exists; else nullptr.
    HitEntry* HoverEntry() const;
    // The object drawn highlighted over the picture, if any.
    COrvImageObject* HighlightedObject() const { return highlighted; }

    // Delete and modify of the object under the mouse; nothing without one.
    void OnDeleteObject();
    void OnModifyObject();
    // Tracing (the tools menu's "跟踪"): the read-out follows the nearest function curve.
    void SetTracing(bool on);
    const CTraceTool& Trace() const { return trace; }

    // The print dialog, then one page.
    void OnFilePrint();
    // One page: the picture, scaled to fit the printable area.
    void PrintPage(QPrinter& printer);

Q_SIGNALS:
    // The mouse read-out for the status bar.
    void StatusText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void DrawHighlight(QPainter& painter);
    void HoverAndReadout(ScreenPoint p);
    void DropHighlight() { highlighted = nullptr; }
    // A full redraw: the highlight goes with it.
    void OnViewsNeedUpdate();

    CTarnwickDoc& document;
    CGameHost& gameHost;
    CHoverTracker hover;
    CTraceTool trace;
    COrvImageObject* highlighted = nullptr;  // not owned; checked against the list at paint
    QMenu* objectMenu = nullptr;
    QMenu* viewMenu = nullptr;

    bool dragging = false;
    QPoint dragStart;
    CViewSettings dragStartSettings;
};
