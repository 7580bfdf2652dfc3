/*
 * Builds the list-row texts for a plot object by switching on Kind() and casting to the matching
 * class. Fixed mode uses the untranslated source strings. Translated mode passes the kind name (in
 * the "PlotKind" context) and the word for integral (in the "ObjectRow" context) through
 * QCoreApplication::translate. Colours go through ColorTextLower, and range numbers through
 * FormatG.
 */
#include "curves/ObjectRow.h"

#include <QCoreApplication>
#include <cstdio>

#include "curves/AreaObject.h"
#include "curves/ImportData.h"
#include "curves/NumberFormat.h"
#include "curves/ParamCurve3D.h"
#include "curves/PolarCurve.h"
#include "curves/Vector.h"
#include "plot/ColorText.h"
#include "plot/FunctionCurve.h"

namespace {

// QT_TRANSLATE_NOOP only marks the word for extraction and returns it as it is, so Fixed mode
// yields the source text.
std::string IntegralWord(bool translated) {
    const char* word = QT_TRANSLATE_NOOP("ObjectRow", "积分");
    return translated ? QCoreApplication::translate("ObjectRow", word).toStdString() : word;
}

}  // namespace

CObjectRow DescribeObject(const COrvImageObject& object, RowTexts texts) {
    const bool translated = texts == RowTexts::Translated;
    CObjectRow row;
    // GetTypeName returns a string marked in the "PlotKind" context, so it can be translated here.
    row.kind = translated
                   ? QCoreApplication::translate("PlotKind", object.GetTypeName()).toStdString()
                   : object.GetTypeName();
    switch (object.Kind()) {
        case PlotType::Function: {
            const auto& function = static_cast<const COrvImageFunction&>(object);
            row.color = ColorTextLower(function.Color());
            row.expression = "y = " + function.Formula();
            break;
        }
        case PlotType::Param: {
            const auto& param = static_cast<const COrvImageParam&>(object);
            row.color = ColorTextLower(param.Color());
            row.expression = "x = " + param.TextX() + ", y = " + param.TextY();
            break;
        }
        case PlotType::Param3D: {
            const auto& param = static_cast<const COrvImageParam3D&>(object);
            row.color = ColorTextLower(param.Color());
            row.expression =
                "x = " + param.TextX() + ", y = " + param.TextY() + ", z = " + param.TextZ();
            break;
        }
        case PlotType::Polar: {
            const auto& polar = static_cast<const COrvImagePolar&>(object);
            row.color = ColorTextLower(polar.Color());
            // FormatG keeps six significant digits: a range from 0 to 6.28318530718 reads "[0,
            // 6.28319] r = …".
            row.expression = "[" + FormatG(polar.TFrom()) + ", " + FormatG(polar.TTo()) +
                             "] r = " + polar.Formula();
            break;
        }
        case PlotType::ImportData: {
            const auto& data = static_cast<const COrvImageImportData&>(object);
            row.color = ColorTextLower(data.Color());
            row.expression = data.Name();
            break;
        }
        case PlotType::Area: {
            const auto& area = static_cast<const COrvImageArea&>(object);
            row.color = ColorTextLower(area.Color());
            // Only the word for integral follows the language; the number is written by
            // IntegralText.
            row.expression = "[" + FormatG(area.A()) + ", " + FormatG(area.B()) +
                             "] y = " + area.Formula() + ", " + IntegralWord(translated) + " = " +
                             IntegralText(area.Integral());
            break;
        }
        case PlotType::Vector: {
            const auto& vector = static_cast<const COrvImageVector&>(object);
            // 160 bytes is ample: a %g value takes at most 13 characters, as in "-1.79769e+308",
            // so four of them plus the punctuation stay under 80.
            char text[160];
            std::snprintf(text, sizeof text, "(%g, %g) -> (%g, %g)", vector.Start().x,
                          vector.Start().y, vector.End().x, vector.End().y);
            // row.color stays empty, as the header states for vectors.
            row.expression = text;
            break;
        }
        // Any other kind is left with an empty colour and expression, keeping only its kind name.
        default:
            break;
    }
    return row;
}
