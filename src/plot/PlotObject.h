// The interface every kind of drawn object implements: functions, parametric, 3D and polar
// curves, vectors and imported data. The environment, the paint, the hover index and the
// shell handle objects only through it.
#pragma once

#include <optional>
#include <string>

#include "surface/Gdi.h"

class CGraphEnvironment;
class CDrawSurface;

// The kinds of plot object with their type ids, which choose the dialog that modifies an
// object and never change.
enum class PlotType : int {
    Function = 1,
    Param = 2,
    Param3D = 3,
    Polar = 4,
    Vector = 5,
    ImportData = 6,
    Area = 7,
};

// One line of the legend: the colour of the object's curve and its expression.
struct CLegendEntry {
    COLORREF color = 0;
    std::string text;
};

constexpr int TypeId(PlotType type) {
    return static_cast<int>(type);
}

class COrvImageObject {
public:
    virtual ~COrvImageObject() = default;

    // Draws the object; `highlight` is set when it is drawn as the object under the mouse.
    virtual int Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) = 0;
    // Draws what lies under the grid, the axes and every curve (a shaded area); most kinds
    // have nothing there.
    virtual void DrawUnderlay(CGraphEnvironment& /*env*/, CDrawSurface& /*dc*/) {}
    // Works out ahead, without drawing, what the next Draw for the paint `env` is prepared for
    // will need, so that a full rendering can do that for several objects at once on several
    // threads. It may read `env` and change nothing but this object.
    virtual void PrepareDraw(const CGraphEnvironment&) {}
    virtual int GetObjectSize() const = 0;
    // True when `other` counts as the same curve, so that adding it again is refused.
    virtual bool IsSameAs(const COrvImageObject& other) const = 0;
    // The kind's type id (TypeId of a PlotType).
    virtual int GetTypeId() const = 0;
    // The kind's name shown in the expression list.
    virtual const char* GetTypeName() const = 0;

    // The object's line in the legend; none for kinds without a colour of their own.
    virtual std::optional<CLegendEntry> LegendEntry() const { return std::nullopt; }

    PlotType Kind() const { return static_cast<PlotType>(GetTypeId()); }

protected:
    COrvImageObject() = default;
    COrvImageObject(const COrvImageObject&) = default;
    COrvImageObject& operator=(const COrvImageObject&) = default;
};
