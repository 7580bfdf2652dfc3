// The interface every kind of drawn object implements: functions, parametric, 3D and polar
// curves, vectors and imported data. The environment, the paint, the hover index and the
// shell handle objects only through it.
#pragma once

class CGraphEnvironment;
class CDrawSurface;

// The per-kind constants: they choose the dialog that modifies an object and never change.
enum PlotTypeId {
    TypeFunction = 1,
    TypeParam = 2,
    TypeParam3D = 3,
    TypePolar = 4,
    TypeVector = 5,
    TypeImportData = 6,
};

class COrvImageObject {
public:
    virtual ~COrvImageObject() = default;

    // Draws the object; `highlight` is set when it is drawn as the object under the mouse.
    virtual int Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) = 0;
    virtual int GetObjectSize() const = 0;
    // True when `other` counts as the same curve, so that adding it again is refused.
    virtual bool IsSameAs(const COrvImageObject& other) const = 0;
    virtual int GetTypeId() const = 0;
    // The kind's name shown in the expression list.
    virtual const char* GetTypeName() const = 0;

protected:
    COrvImageObject() = default;
    COrvImageObject(const COrvImageObject&) = default;
    COrvImageObject& operator=(const COrvImageObject&) = default;
};
