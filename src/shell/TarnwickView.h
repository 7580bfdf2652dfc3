// The view: the drawing area of the main window. It paints only through the graph
// environment, draws the hover highlight over the copied picture, and turns keys, the mouse
// and its context menus into changes of the view window and of the plot objects, which it
// hands to the document; while a game runs, its keys go to the game. A full rendering runs
// ahead of the paint that needs it, where a long one shows its progress and Esc cancels it.
#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <optional>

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
    // How far a long drawing is, for the status bar; empty when it ended.
    void DrawingProgress(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void DrawHighlight(QPainter& painter);
    void HoverAndReadout(ScreenPoint p);
    void DropHighlight() { highlighted = nullptr; }
    // A full redraw: the highlight goes with it.
    void OnViewsNeedUpdate();

    // The full rendering, when one is needed, happens outside the paint, soon: there it may
    // handle events, show its progress and be cancelled.
    void ScheduleRender();
    void RenderAhead();
    // The cached picture is not the one the view needs now.
    bool NeedsFullRender() const;
    // A drawing for the view as it is now was cancelled, and nothing changed since: the last
    // complete picture stands.
    bool IsHeld() const;
    // The last complete picture as it is, and white beside it.
    void PaintLastPicture(QPainter& painter, const QRect& area);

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

    QTimer renderTimer;
    bool rendering = false;    // a full rendering runs (and handles events meanwhile)
    bool renderAgain = false;  // something changed while it ran
    struct CRequest {
        ScreenRect rect;
        CViewSettings settings;
    };
    std::optional<CRequest> held;  // what the last cancelled drawing was for
};
