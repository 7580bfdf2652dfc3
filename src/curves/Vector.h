// A named plane vector: an arrow from a start point to an end point in world coordinates.
// The axes of the frame are drawn as vectors too.
#pragma once

#include <QtGlobal>
#include <string>
#include <string_view>

#include "plot/PlotObject.h"
#include "plot/WorldPoint.h"
#include "surface/Gdi.h"

class COrvImageVector : public COrvImageObject {
public:
    static constexpr std::size_t kMaxNameBytes = 255;

    COrvImageVector(std::string_view name, const WorldPoint& start, const WorldPoint& end);

    int Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) override;
    int GetObjectSize() const override { return sizeof(*this); }
    bool IsSameAs(const COrvImageObject& other) const override;
    int GetTypeId() const override { return TypeId(PlotType::Vector); }
    const char* GetTypeName() const override { return QT_TRANSLATE_NOOP("PlotKind", "向量"); }

    const std::string& Name() const { return name; }
    const WorldPoint& Start() const { return start; }
    const WorldPoint& End() const { return end; }

private:
    std::string name;
    WorldPoint start;
    WorldPoint end;
};
