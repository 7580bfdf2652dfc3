// The hub of the plotting core: the view window and settings of the current paint, the
// world <-> screen mapping, the owned list of plot objects, the hover index and the cached
// picture of the last full rendering.
#pragma once

#include <QImage>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "plot/HitTestIndex.h"
#include "plot/PlotObject.h"
#include "plot/WorldPoint.h"
#include "surface/Gdi.h"

class CDrawSurface;
class COrvGameTemplate;
class IViewWindow;

class CGraphEnvironment {
public:
    // The oblique angle of the 3D mapping, a little below pi/4.
    static constexpr double kObliqueAngle = 0.78539815;
    // More samples than this per curve show nothing more and would only exhaust memory.
    static constexpr int kMaxSampleCount = 200000;
    // Decimals of coordinate texts are clamped to this range where they are used.
    static constexpr int kMaxDecimals = 12;

    using LabelObserver = std::function<void(int x, int y, const std::string& text)>;
    using ObjectList = std::list<std::unique_ptr<COrvImageObject>>;

    CGraphEnvironment();
    ~CGraphEnvironment();
    CGraphEnvironment(const CGraphEnvironment&) = delete;
    CGraphEnvironment& operator=(const CGraphEnvironment&) = delete;

    // --- the paint ---
    void SetPaintRect(const ScreenRect& rect) { paintRect = rect; }
    void Prepare(IViewWindow* view, CDrawSurface* dc, const ScreenRect& rect, double xFrom,
                 double xTo, double yTop, double yBottom, int samples, int decimals);
    // Copies the update rectangle from the cached picture, or renders everything anew into a
    // fresh picture and copies it to the surface of the current paint.
    void Render();
    // The frame (background, grid, axes) and every object, onto any surface: the full
    // rendering draws it into the cached picture; SVG and PDF export draw it directly.
    void DrawScene(CDrawSurface& dc);
    void DrawGrid(CDrawSurface& dc);
    const QImage& CachedPicture() const { return cachedPicture; }
    // Draws a whole picture of the client size off-screen with `draw`, keeps it as the cached
    // picture and copies it to the surface of the current paint. A running game composes its
    // picture here too, so that its picture is the one saved.
    void ComposePicture(const std::function<void(CDrawSurface&)>& draw);

    // --- the game that may own the view ---
    COrvGameTemplate* Game() const { return game.get(); }
    // Destroys the current game, if any (a running game stops), then makes `newGame` current.
    void SetGame(std::unique_ptr<COrvGameTemplate> newGame);
    // True while the current game runs: it then draws the view instead of the graph.
    bool IsGameRunning() const;

    // --- mapping ---
    bool WorldToScreen(ScreenPoint& p, const WorldPoint& w, bool oblique) const;
    bool ScreenToWorld(double& x, double& y, ScreenPoint p) const;
    static bool IsValidNumber(double v);
    bool IsInVerticalRange(ScreenPoint p) const;

    // --- objects ---
    // Takes `obj` into the list unless it, or an equal object, is listed already; returns the
    // listed object. A refused object is destroyed.
    COrvImageObject* AddObject(std::unique_ptr<COrvImageObject> obj);
    // Unlinks and destroys `obj` if it is listed; marks the picture dirty in every case.
    void RemoveObject(COrvImageObject* obj);
    void ClearObjects();
    const ObjectList& Objects() const { return objects; }  // newest first
    bool IsListed(const COrvImageObject* obj) const;

    // --- shared drawing of sampled points ---
    // Draws `count` samples (0: the sample count) as polylines broken at undrawable samples,
    // registers them in the hover index, and draws the highlighted look when asked.
    void DrawSamples(COrvImageObject* obj, CDrawSurface& dc, const ScreenPoint* s,
                     const WorldPoint* w, COLORREF color, bool highlight, int count);
    void DrawRun(COrvImageObject* obj, CDrawSurface& dc, const ScreenPoint* s,
                 const WorldPoint* w, int count);
    // Draws a coordinate label and tells the label observer about it.
    void DrawLabel(CDrawSurface& dc, int x, int y, const std::string& text);
    // The coordinate text of a pair, "(x, y)" with `decimals` decimals.
    std::string FormatReadout(double x, double y) const;

    CHitTestIndex* HitIndex() const { return hitIndex.get(); }
    void SetLabelObserver(LabelObserver observer) { labelObserver = std::move(observer); }

    // --- state of the last Prepare (read by the curves) ---
    int decimals = 0;
    int sampleCount = 0;
    CDrawSurface* targetDC = nullptr;
    IViewWindow* view = nullptr;
    ScreenRect clientRect{};
    ScreenRect paintRect{};
    bool unchanged = false;
    bool dirty = true;
    double xFrom = 0.0;
    double xTo = 0.0;
    double xStep = 0.0;
    double yTop = 0.0;
    double yBottom = 0.0;
    double xPerPixel = 0.0;
    double yPerPixel = 0.0;
    double rootTolerance = 0.0;
    double extremumTolerance = 0.0;

private:
    void RenderFull();

    QImage cachedPicture;
    ObjectList objects;
    std::unique_ptr<CHitTestIndex> hitIndex;
    std::unique_ptr<COrvGameTemplate> game;
    LabelObserver labelObserver;
    int sampleSetting = 0;  // the sample-count setting of the last Prepare, as given
};
