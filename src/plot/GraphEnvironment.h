// The hub of the plotting core: the view window and settings of the current paint, the
// world <-> screen mapping, the owned list of plot objects, the hover index and the cached
// picture of the last full rendering.
#pragma once

#include <QImage>
#include <atomic>
#include <cstddef>
#include <cmath>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "plot/DisplayOptions.h"
#include "plot/HitTestIndex.h"
#include "plot/PlotObject.h"
#include "plot/ViewSettings.h"
#include "plot/ScreenMath.h"
#include "plot/WorldPoint.h"
#include "surface/Gdi.h"

class CDrawSurface;
class COrvGameTemplate;
class IViewWindow;

// Thrown out of a full rendering whose progress callback said to stop; the rendering catches it.
struct CDrawingCancelled {};
// Everything the samples and the coordinate labels of a function curve follow from, besides
// the formula: equal settings give equal samples and labels.
struct CSampleSettings {
    ScreenRect clientRect;
    int sampleCount = 0;
    int decimals = 0;
    double xFrom = 0.0;
    double xStep = 0.0;
    double yTop = 0.0;
    double xPerPixel = 0.0;
    double yPerPixel = 0.0;
    double rootTolerance = 0.0;
    double extremumTolerance = 0.0;
    friend bool operator==(const CSampleSettings&, const CSampleSettings&) = default;
};

// A coordinate label: its text, where its top-left corner goes, and the point it labels.
struct CPlotLabel {
    int x = 0;
    int y = 0;
    std::string text;
    ScreenPoint at{};
};

// The cell of a drawn label, right and bottom excluded.
struct CLabelBox {
    ScreenRect box;
    std::string text;
};

// Which strokes of the highlighted look a drawing puts down: all of them, or one layer, so
// that every layer of an object drawn in many runs lies over the layer below of every run.
enum class HighlightLayer { All, Halo, Light, Own };

class CGraphEnvironment {
public:
    // The oblique angle of the 3D mapping, a little below pi/4.
    static constexpr double kObliqueAngle = 0.78539815;
    // More samples than this per curve show nothing more and would only exhaust memory.
    static constexpr int kMaxSampleCount = 200000;
    // Coordinate texts have at most this many decimals: the settings dialog and the command
    // line store no more, and the texts clamp what they are given to 0 ... this.
    static constexpr int kMaxDecimals = 12;

    using LabelObserver = std::function<void(int x, int y, const std::string& text)>;
    using LabelBoxObserver = std::function<void(const CLabelBox& label)>;
    // Asked now and then during a full rendering with the share done so far (0 ... 1); false
    // cancels the rendering.
    using ProgressCallback = std::function<bool(double done)>;
    // The long loops of the drawings report every this many steps.
    static constexpr std::size_t kProgressStride = 1 << 16;
    using ObjectList = std::list<std::unique_ptr<COrvImageObject>>;

    CGraphEnvironment();
    ~CGraphEnvironment();
    CGraphEnvironment(const CGraphEnvironment&) = delete;
    CGraphEnvironment& operator=(const CGraphEnvironment&) = delete;

    // --- the paint ---
    void SetPaintRect(const ScreenRect& rect) { paintRect = rect; }
    // Takes the window, the surface and the settings of this paint. The view and the surface
    // are this paint's only: Render forgets them when it returns.
    void Prepare(IViewWindow* view, CDrawSurface* dc, const ScreenRect& rect, double xFrom,
                 double xTo, double yTop, double yBottom, int samples, int decimals);
    // Copies the update rectangle from the cached picture, or renders everything anew into a
    // fresh picture and copies it to the surface of the current paint.
    void Render();
    // The frame (background, grid, axes) and every object, onto any surface: the full
    // rendering draws it into the cached picture; SVG and PDF export draw it directly.
    void DrawScene(CDrawSurface& dc);
    void DrawGrid(CDrawSurface& dc);
    // The picture's style, from the display options.
    bool IsClearStyle() const { return display.style == PictureStyle::Clear; }
    const QImage& CachedPicture() const { return cachedPicture; }
    // Draws a whole picture of the client size off-screen with `draw`, keeps it as the cached
    // picture and copies it to the surface of the current paint. A running game composes its
    // picture here too, so that its picture is the one saved.
    void ComposePicture(const std::function<void(CDrawSurface&)>& draw);
    // The next paint renders in full (the object list or the game changed).
    void MarkDirty() { dirty = true; }
    // What the picture shows beyond the objects; a change renders the picture anew.
    const CDisplayOptions& DisplayOptions() const { return display; }
    void SetDisplayOptions(const CDisplayOptions& options);

    // --- long renderings ---
    // Set, a full rendering reports its progress to `callback` and stops when it says so.
    // A cancelled rendering leaves the picture, the hover index and the view window as the
    // last complete rendering left them, and nothing dirty: that picture stands until
    // something changes.
    void SetProgressCallback(ProgressCallback callback) { progress = std::move(callback); }
    // True when the last full rendering was cancelled.
    bool WasCancelled() const { return cancelled; }
    // The long loops of the drawings call this with how far they are, `done` of `total`
    // steps: cheap unless a callback is set, and the callback is asked every kProgressStride
    // steps. Throws CDrawingCancelled when it says to stop. Work shared with the helper
    // thread calls it too: only the rendering thread asks the callback, the helper stops once
    // it has said to.
    void Progress(std::size_t done, std::size_t total) const {
        if (reporting && done % kProgressStride == 0 && done != 0) {
            ReportProgress(done, total);
        }
    }
    // Whether the cached picture is a full rendering for this client rectangle and these
    // settings with nothing changed since: then a paint only copies it.
    bool HasPictureFor(const ScreenRect& rect, const CViewSettings& settings) const;
    // The view settings of the last Prepare (after a cancelled rendering: of the picture).
    CViewSettings Settings() const { return {xFrom, xTo, yTop, yBottom, sampleSetting, decimals}; }

    // --- the game that may own the view ---
    COrvGameTemplate* Game() const { return game.get(); }
    // Destroys the current game, if any (a running game stops), then makes `newGame` current.
    void SetGame(std::unique_ptr<COrvGameTemplate> newGame);
    // True while the current game runs: it then draws the view instead of the graph.
    bool IsGameRunning() const;

    // --- mapping ---
    bool WorldToScreen(ScreenPoint& p, const WorldPoint& w, bool oblique) const;
    // The plane mapping of WorldToScreen, for the loops over millions of points.
    ScreenPoint PlaneToScreen(double x, double y) const {
        return {xScale.Trunc(x - xFrom), yScale.Trunc(yTop - y)};
    }
    bool ScreenToWorld(double& x, double& y, ScreenPoint p) const;
    static bool IsValidNumber(double v) { return std::isfinite(v); }
    bool IsInVerticalRange(ScreenPoint p) const {
        return clientRect.top <= p.y && p.y <= clientRect.bottom;
    }

    // --- objects ---
    // Takes `obj` into the list unless it, or an equal object, is listed already; returns the
    // listed object. A refused object is destroyed.
    COrvImageObject* AddObject(std::unique_ptr<COrvImageObject> obj);
    // Unlinks and destroys `obj` if it is listed; marks the picture dirty in every case.
    void RemoveObject(COrvImageObject* obj);
    void ClearObjects();
    const ObjectList& Objects() const { return objects; }  // newest first
    bool IsListed(const COrvImageObject* obj) const;
    // Undo keeps objects out of the list without destroying them:
    // unlinks `obj` and hands it back (null when it is not listed); marks the picture dirty.
    std::unique_ptr<COrvImageObject> TakeObject(COrvImageObject* obj);
    // Puts `obj` back at `position` of the list (0: newest first; past the end: last), with
    // no duplicate check; marks the picture dirty.
    COrvImageObject* InsertObject(std::size_t position, std::unique_ptr<COrvImageObject> obj);
    // Where `obj` stands in the list (0: the newest), or the list's size when not listed.
    std::size_t PositionOf(const COrvImageObject* obj) const;

    // --- shared drawing of sampled points ---
    // Draws the samples as polylines broken at undrawable samples, registers them in the
    // hover index, and draws the highlighted look when asked. `s` and `w` are parallel.
    void DrawSamples(COrvImageObject* obj, CDrawSurface& dc, std::span<const ScreenPoint> s,
                     std::span<const WorldPoint> w, COLORREF color, bool highlight);
    void DrawRun(COrvImageObject* obj, CDrawSurface& dc, std::span<const ScreenPoint> s,
                 std::span<const WorldPoint> w);
    // Draws a coordinate label of the point `at` with its top-left corner at (x, y) and tells
    // the label observers about it. In the clear style the label is only noted here: the
    // scene places all of them at its end, where none covers another.
    void DrawLabel(CDrawSurface& dc, int x, int y, const std::string& text, ScreenPoint at);
    // Draws `object` highlighted: every layer of the look over the whole object in turn.
    void DrawHighlighted(COrvImageObject* object, CDrawSurface& dc);
    // The width of curve strokes in the current style.
    int CurveWidth() const { return IsClearStyle() ? 2 : 1; }
    // The coordinate text of a pair, "(x, y)" with `decimals` decimals.
    std::string FormatReadout(double x, double y) const;

    CHitTestIndex* HitIndex() const { return hitIndex.get(); }
    // The index drawn samples go into now: none while registration is off.
    CHitTestIndex* RegistrationIndex() const { return registering ? hitIndex.get() : nullptr; }
    // While one lives, drawings register nothing in the hover index: the highlight and the
    // export draw objects again whose samples the full rendering registered once already.
    class CNoHoverRegistration {
    public:
        explicit CNoHoverRegistration(CGraphEnvironment& env)
            : env(env), previous(env.registering) {
            env.registering = false;
        }
        ~CNoHoverRegistration() { env.registering = previous; }
        CNoHoverRegistration(const CNoHoverRegistration&) = delete;
        CNoHoverRegistration& operator=(const CNoHoverRegistration&) = delete;

    private:
        CGraphEnvironment& env;
        bool previous;
    };
    void SetLabelObserver(LabelObserver observer) { labelObserver = std::move(observer); }
    // Told the cell of every label drawn, in either style.
    void SetLabelBoxObserver(LabelBoxObserver observer) { boxObserver = std::move(observer); }
    // The legend texts of the listed objects, newest first, as the legend shows them.
    std::vector<CLegendEntry> LegendEntries() const;

    // --- the state of the last Prepare, read by the curves ---
    int Decimals() const { return decimals; }
    // N: the samples of a function curve in this paint.
    int SampleCount() const { return sampleCount; }
    const ScreenRect& ClientRect() const { return clientRect; }
    const ScreenRect& PaintRect() const { return paintRect; }
    // True when Prepare found nothing changed since the Prepare before.
    bool IsUnchanged() const { return unchanged; }
    // True when the next paint must render in full.
    bool IsDirty() const { return dirty; }
    double XFrom() const { return xFrom; }
    double XTo() const { return xTo; }
    double XStep() const { return xStep; }
    double YTop() const { return yTop; }
    double YBottom() const { return yBottom; }
    double XPerPixel() const { return xPerPixel; }
    double YPerPixel() const { return yPerPixel; }
    double RootTolerance() const { return rootTolerance; }
    CSampleSettings SampleSettings() const {
        return {clientRect, sampleCount, decimals, xFrom,     xStep,
                yTop,       xPerPixel,   yPerPixel, rootTolerance, extremumTolerance};
    }
    double ExtremumTolerance() const { return extremumTolerance; }
    // The surface of the paint in progress; null outside a paint.
    CDrawSurface* TargetDC() const { return targetDC; }

private:
    // Drops an object's entries from the hover index and from that of the last complete
    // picture.
    void ForgetEverywhere(const COrvImageObject* obj);

    // What a rendering depends on besides the objects: kept from the last complete rendering,
    // so that a cancelled one can go back to it.
    struct CPaintState {
        int decimals;
        int sampleCount;
        int sampleSetting;
        ScreenRect clientRect;
        double xFrom, xTo, xStep, yTop, yBottom, xPerPixel, yPerPixel;
        double rootTolerance, extremumTolerance;
    };
    CPaintState PaintState() const;
    void RestorePaintState(const CPaintState& state);

    void RenderFull();
    // The clear style's frame: minor and major grid, axes with numbered ticks. Notes the cells
    // of the tick texts as taken for the labels.
    void DrawClearFrame(CDrawSurface& dc);
    // Places and draws the labels noted during the scene, then the legend when asked.
    void PlaceLabels(CDrawSurface& dc);
    void DrawLegend(CDrawSurface& dc);
    void NotifyLabel(const CLabelBox& label, int x, int y);
    void ReportProgress(std::size_t done, std::size_t total) const;
    // The drawing of samples is the second half of an object's progress, the sampling (or
    // mapping) before it the first.
    class CDrawingSamples {
    public:
        explicit CDrawingSamples(CGraphEnvironment& env) : env(env) { env.drawingSamples = true; }
        ~CDrawingSamples() { env.drawingSamples = false; }
        CDrawingSamples(const CDrawingSamples&) = delete;
        CDrawingSamples& operator=(const CDrawingSamples&) = delete;

    private:
        CGraphEnvironment& env;
    };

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
    CScreenScale xScale;  // division by xPerPixel
    CScreenScale yScale;  // division by yPerPixel
    double rootTolerance = 0.0;
    double extremumTolerance = 0.0;
    int sampleSetting = 0;  // the sample-count setting of the last Prepare, as given

    CDisplayOptions display;
    QImage cachedPicture;
    ObjectList objects;
    std::unique_ptr<CHitTestIndex> hitIndex;
    // The index of the last complete rendering while a new one is being filled, and its state.
    std::unique_ptr<CHitTestIndex> completeIndex;
    std::optional<CPaintState> completeState;
    ProgressCallback progress;
    double progressBase = 0.0;  // the share of the rendering before the object being drawn
    double progressSpan = 1.0;  // the share of the object being drawn
    mutable double progressShown = 0.0;
    mutable std::atomic<bool> stopAsked{false};
    std::thread::id renderingThread;
    bool reporting = false;  // a full rendering with a progress callback runs
    bool drawingSamples = false;
    bool cancelled = false;
    bool registering = true;  // drawn samples go into the hover index
    std::unique_ptr<COrvGameTemplate> game;
    LabelObserver labelObserver;
    LabelBoxObserver boxObserver;
    HighlightLayer highlightLayer = HighlightLayer::All;
    // The clear style's labels waiting to be placed, and the cells taken so far.
    std::vector<CPlotLabel> pendingLabels;
    bool collectingLabels = false;
    std::vector<ScreenRect> takenCells;
};
