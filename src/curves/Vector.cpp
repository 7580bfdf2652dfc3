/*
 * Keeps a named arrow and draws it through DrawArrow. The name is cut to kMaxNameBytes, and the z
 * of both points is set to 0.
 */
#include "curves/Vector.h"

#include "base/Text.h"
#include "plot/Arrow.h"

COrvImageVector::COrvImageVector(std::string_view vectorName, const WorldPoint& from,
                                 const WorldPoint& to)
    : name(CutUtf8(vectorName, kMaxNameBytes)),
      start{from.x, from.y, 0.0},
      end{to.x, to.y, 0.0} {}

bool COrvImageVector::IsSameAs(const COrvImageObject& other) const {
    if (other.Kind() != PlotType::Vector) {
        return false;
    }
    const auto& v = static_cast<const COrvImageVector&>(other);
    // Names compare exactly, letter case included. z is left out because the constructor makes it
    // 0 on both points.
    return v.name == name && v.start.x == start.x && v.start.y == start.y && v.end.x == end.x &&
           v.end.y == end.y;
}

int COrvImageVector::Draw(CGraphEnvironment& env, CDrawSurface& dc, bool /*highlight*/) {
    DrawArrow(env, dc, name, start, end);
    return 0;
}
