#include "shell/TarnwickView.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "games/GameHost.h"
#include "games/GameKeys.h"
#include "plot/GraphEnvironment.h"
#include "shell/CommandIds.h"
#include "shell/Document.h"
#include "shell/DrawingProgress.h"
#include "shell/MessageBox.h"
#include "shell/ModifyPlotObject.h"
#include "shell/ShellGlobals.h"
#include "shell/ViewNavigation.h"
#include "surface/PainterSurface.h"

namespace {

constexpr double kWheelNotch = 120.0;  // angle delta of one wheel notch
constexpr int kScreenDpi = 96;         // the resolution a picture's pixels are made for

ScreenPoint ToScreenPoint(const QPoint& p) {
    return {p.x(), p.y()};
}

}  // namespace

CTarnwickView::CTarnwickView(CTarnwickDoc& doc, CGameHost& host, QWidget* parent)
    : QWidget(parent), document(doc), gameHost(host) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // every paint covers what it repaints
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(1, 1);
    renderTimer.setSingleShot(true);
    renderTimer.setInterval(0);
    connect(&renderTimer, &QTimer::timeout, this, &CTarnwickView::RenderAhead);
    connect(&document, &CTarnwickDoc::ViewsNeedUpdate, this, &CTarnwickView::OnViewsNeedUpdate);
}

void CTarnwickView::OnViewsNeedUpdate() {
    DropHighlight();
    ScheduleRender();  // it repaints when done
}

void CTarnwickView::resizeEvent(QResizeEvent* event) {
    ScheduleRender();
    QWidget::resizeEvent(event);
}

void CTarnwickView::showEvent(QShowEvent* event) {
    ScheduleRender();  // what changed while the view was hidden is drawn ahead too
    QWidget::showEvent(event);
}

void CTarnwickView::ScheduleRender() {
    if (rendering) {
        renderAgain = true;
    } else {
        renderTimer.start();
    }
}

bool CTarnwickView::NeedsFullRender() const {
    return !theEnvironment.IsGameRunning() &&
           !theEnvironment.HasPictureFor(ClientRect(), CurrentViewSettings());
}

bool CTarnwickView::IsHeld() const {
    return held && held->rect == ClientRect() && held->settings == CurrentViewSettings() &&
           !theEnvironment.IsDirty();
}

void CTarnwickView::RenderAhead() {
    if (rendering || !isVisible() || !NeedsFullRender() || IsHeld()) {
        update();
        return;
    }
    // Rendered through a surface like the window's (pixel ratio and resolution), into the
    // cached picture; the paint that follows copies it.
    QImage scratch(1, 1, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(devicePixelRatio());
    scratch.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
    scratch.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
    {
        QPainter painter(&scratch);
        CPainterSurface surface(painter);
        CDrawingProgress progress;
        connect(&progress, &CDrawingProgress::Text, this, &CTarnwickView::DrawingProgress);
        struct CRendering {
            bool& flag;
            ~CRendering() {
                flag = false;
                theEnvironment.SetProgressCallback(nullptr);
            }
        } renderingEnds{rendering};
        rendering = true;
        theEnvironment.SetProgressCallback(
            [&progress](double done) { return progress.Report(done); });
        theEnvironment.SetPaintRect(ClientRect());
        OnDraw(surface);
    }
    if (theEnvironment.WasCancelled()) {
        // The view goes back to the window of the last complete picture, and stays there
        // until something changes.
        const CViewSettings shown = theEnvironment.Settings();
        held = CRequest{ClientRect(), shown};
        if (!(shown == CurrentViewSettings())) {
            document.SetViewWindow(shown);  // as a pan or zoom: nothing to undo
        }
    } else {
        held.reset();
    }
    if (renderAgain) {
        renderAgain = false;
        renderTimer.start();
    }
    update();
}

void CTarnwickView::PaintLastPicture(QPainter& painter, const QRect& area) {
    painter.fillRect(area, Qt::white);
    const QImage& picture = theEnvironment.CachedPicture();
    if (!picture.isNull()) {
        painter.drawImage(QPointF(0, 0), picture);
    }
}

ScreenRect CTarnwickView::ClientRect() const {
    return {0, 0, width(), height()};
}

void CTarnwickView::OnDraw(CDrawSurface& dc) {
    dc.SetBkMode(BkMode::Transparent);
    theEnvironment.Prepare(this, &dc, ClientRect(), g_xFrom, g_xTo, g_yTop, g_yBottom,
                           g_sampleCount, g_decimals);
    theEnvironment.Render();
    if (!theEnvironment.IsUnchanged()) {
        // A new index: the remembered entry is gone, and the picture is new, without the
        // highlight.
        hover.ForgetEntry();
        DropHighlight();
    }
}

void CTarnwickView::paintEvent(QPaintEvent* event) {
    const QRect r = event->rect();
    QPainter painter(this);
    // While a rendering runs, until one that is due has run, and after one was cancelled,
    // the last complete picture is what there is to show.
    if (rendering || (NeedsFullRender() && (renderTimer.isActive() || IsHeld()))) {
        PaintLastPicture(painter, r);
        if (!rendering && IsHeld()) {
            DrawHighlight(painter);
        }
        return;
    }
    theEnvironment.SetPaintRect({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    {
        CPainterSurface surface(painter);
        OnDraw(surface);
    }
    DrawHighlight(painter);
    if (!gameHost.OwnsView()) {
        trace.Draw(painter);  // the traced point of the graph, not over a game
    }
}

void CTarnwickView::DrawHighlight(QPainter& painter) {
    CHitTestIndex* index = theEnvironment.HitIndex();
    if (highlighted == nullptr || index == nullptr) {
        return;
    }
    if (!theEnvironment.IsListed(highlighted)) {
        DropHighlight();
        return;
    }
    // Drawn as onto a device context freshly taken for the window: default font, opaque
    // text background; never into the cached picture.
    CPainterSurface window(painter);
    index->Highlight(theEnvironment, window, highlighted);
}

void CTarnwickView::keyPressEvent(QKeyEvent* event) {
    if (gameHost.OwnsView()) {
        // The key belongs to the game; the view window stays where it is.
        const CGameReply r = gameHost.Key(GameKeyFromQtKey(event->key()));
        if (r.redraw) {
            document.UpdateAllViews();
        }
        if (!r.message.empty()) {
            ShowMessage(this, QString::fromStdString(r.message));
        }
        QWidget::keyPressEvent(event);
        return;
    }
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    const int key = event->key();
    if (trace.IsEnabled() && ctrl && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        const QRect before = trace.CrossRect();
        if (const auto text = trace.Step(key == Qt::Key_Right ? 1 : -1, ClientRect())) {
            Q_EMIT StatusText(*text);
        }
        update(before.united(trace.CrossRect()));  // only the cross moves
        event->accept();
        return;
    }
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    if (const auto stepped = SteppedWindow(CurrentViewSettings(), event->key(), shift)) {
        document.SetViewWindow(*stepped);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CTarnwickView::HoverAndReadout(ScreenPoint p) {
    const CHoverTracker::CStep step = hover.MouseMove(theEnvironment.HitIndex(), p);
    if (step.highlight != nullptr) {
        highlighted = step.highlight;
        update();
    }
    if (step.removeHighlight) {
        document.UpdateAllViews();
    }
    if (trace.IsEnabled()) {
        const QRect before = trace.CrossRect();
        const auto traced = trace.MouseMove(p);
        update(before.united(trace.CrossRect()));  // only the cross moves
        if (traced) {
            Q_EMIT StatusText(*traced);
            return;
        }
    }
    double x = 0;
    double y = 0;
    theEnvironment.ScreenToWorld(x, y, p);
    Q_EMIT StatusText(QString::fromStdString(theEnvironment.FormatReadout(x, y)));
}

void CTarnwickView::SetTracing(bool on) {
    trace.SetEnabled(on);
    update();
}

void CTarnwickView::mouseMoveEvent(QMouseEvent* event) {
    if (gameHost.OwnsView()) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (dragging) {
        const QPoint moved = pos - dragStart;
        if (const auto dragged =
                DraggedWindow(dragStartSettings, moved.x(), moved.y(), width(), height())) {
            document.SetViewWindow(*dragged);
        }
        return;
    }
    HoverAndReadout(ToScreenPoint(pos));
}

void CTarnwickView::leaveEvent(QEvent* event) {
    // The pointer went to a menu or another window: the highlight goes with it. The object
    // stays remembered for the context menu that may have taken the pointer, and is
    // highlighted again once the pointer has been over empty space, as after a key.
    if (highlighted != nullptr) {
        DropHighlight();
        update();
    }
    QWidget::leaveEvent(event);
}

void CTarnwickView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        QMenu* menu = ContextMenuId() == IDR_OBJECT_MENU ? objectMenu : viewMenu;
        if (menu != nullptr) {
            menu->exec(QCursor::pos());
        }
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && !gameHost.OwnsView()) {
        dragging = true;
        dragStart = event->position().toPoint();
        dragStartSettings = CurrentViewSettings();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CTarnwickView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragging) {
        dragging = false;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void CTarnwickView::wheelEvent(QWheelEvent* event) {
    if (gameHost.OwnsView()) {
        event->ignore();
        return;
    }
    const double notches = event->angleDelta().y() / kWheelNotch;
    if (notches != 0) {
        if (const auto zoomed = ZoomedWindow(CurrentViewSettings(), notches,
                                             ToScreenPoint(event->position().toPoint()), width(),
                                             height())) {
            document.SetViewWindow(*zoomed);
        }
    }
    event->accept();
}

void CTarnwickView::SetContextMenus(QMenu* objectMenuToUse, QMenu* viewMenuToUse) {
    objectMenu = objectMenuToUse;
    viewMenu = viewMenuToUse;
}

int CTarnwickView::ContextMenuId() const {
    return HoverEntry() != nullptr ? IDR_OBJECT_MENU : IDR_VIEW_MENU;
}

HitEntry* CTarnwickView::HoverEntry() const {
    return hover.Entry(theEnvironment.HitIndex());
}

void CTarnwickView::OnDeleteObject() {
    HitEntry* entry = HoverEntry();
    if (entry == nullptr) {
        return;
    }
    COrvImageObject* object = entry->object;
    hover.ForgetEntry();
    // Removing the object drops all its entries from the index, this one included.
    document.RemoveObject(object);
}

void CTarnwickView::OnModifyObject() {
    HitEntry* entry = HoverEntry();
    if (entry == nullptr) {
        return;
    }
    ModifyPlotObject(document, entry->object, window());
}

void CTarnwickView::OnFilePrint() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    PrintPage(printer);
}

void CTarnwickView::PrintPage(QPrinter& printer) {
    const ScreenRect client = ClientRect();
    QPainter painter;
    if (client.right <= 0 || client.bottom <= 0 || !painter.begin(&printer)) {
        ShowMessage(window(), tr("无法打印：打印机未能开始打印。"));
        return;
    }
    // One unit of the picture is one screen pixel, scaled so the client rectangle fills the
    // printable area; fonts are made for 96 dpi to keep their size within the picture.
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(static_cast<double>(area.width()) / client.right,
                                  static_cast<double>(area.height()) / client.bottom);
    painter.scale(scale, scale);
    {
        CPainterSurface surface(painter, kScreenDpi);
        theEnvironment.SetPaintRect(client);
        OnDraw(surface);
    }
    painter.end();
}
