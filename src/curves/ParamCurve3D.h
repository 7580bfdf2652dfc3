// The 3D parametric curve (x(t), y(t), z(t)), sampled evenly over its range and drawn into
// the plane view through the oblique projection.
#pragma once

#include <QtGlobal>
#include "curves/ParamCurve.h"

class COrvImageParam3D : public COrvImageParam {
public:
    // Parses x(t), y(t), then z(t), each cut to 255 bytes; a bad formula throws CTextError.
    COrvImageParam3D(COLORREF color, std::string_view x, std::string_view y, std::string_view z,
                     double tFrom, double tTo);

    int Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) override;
    int GetObjectSize() const override { return sizeof(*this); }
    bool IsSameAs(const COrvImageObject& other) const override;
    int GetTypeId() const override { return TypeId(PlotType::Param3D); }
    const char* GetTypeName() const override {
        return QT_TRANSLATE_NOOP("PlotKind", "三维一元参数方程");
    }

    double GetZ(double t) const { return exprZ.Evaluate(t); }
    const std::string& TextZ() const { return textZ; }

private:
    std::string textZ;
    CExpression exprZ;
};
