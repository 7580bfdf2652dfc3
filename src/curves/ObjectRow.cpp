#include "curves/ObjectRow.h"

#include <cstdio>

#include "curves/Vector.h"
#include "plot/ColorText.h"
#include "plot/FunctionCurve.h"

CObjectRow DescribeObject(const COrvImageObject& object) {
    CObjectRow row;
    row.kind = object.GetTypeName();
    switch (object.GetTypeId()) {
        case TypeFunction: {
            const auto& function = static_cast<const COrvImageFunction&>(object);
            row.color = ColorTextLower(function.Color());
            row.expression = "y = " + function.Formula();
            break;
        }
        case TypeVector: {
            const auto& vector = static_cast<const COrvImageVector&>(object);
            char text[160];
            std::snprintf(text, sizeof text, "(%g, %g) -> (%g, %g)", vector.Start().x,
                          vector.Start().y, vector.End().x, vector.End().y);
            row.expression = text;
            break;
        }
        default:
            break;
    }
    return row;
}
