/*
 * Checks the byte length of texts bound for each kind of input dialog before anything is built
 * from them. Each Check*Fields function hands its fields, in dialog order, to CheckFieldLength
 * with that field's limit and a name marked by QT_TRANSLATE_NOOP. The first text that is too long
 * throws CTextError, so later fields go unchecked. The marked names stay untranslated source
 * strings until CheckFieldLength translates them in the "FieldLimits" context while it builds the
 * message.
 */
#include "curves/FieldLimits.h"

#include <QCoreApplication>

#include <string>

#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "plot/FunctionCurve.h"

// Counts bytes, not characters: string_view::size of a UTF-8 text counts each byte, so a text of
// three-byte characters reaches the limit a third as soon. A text of exactly maxBytes passes: with
// 255, 255 bytes pass and 256 throw.
void CheckFieldLength(std::string_view text, std::size_t maxBytes, const char* what) {
    if (text.size() > maxBytes) {
        // Both the template and the field name are translated in the "FieldLimits" context; %1
        // takes the name and %2 the limit in decimal, and the whole message goes out as a
        // std::string.
        throw CTextError(
            QCoreApplication::translate("FieldLimits", "%1太长了，最多 %2 个字节！")
                .arg(QCoreApplication::translate("FieldLimits", what), QString::number(maxBytes))
                .toStdString());
    }
}

// The colour text is held to the shared colour limit after the formula.
void CheckFunctionFields(std::string_view formula, std::string_view color) {
    CheckFieldLength(formula, COrvImageFunction::kMaxFormulaBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "函数表达式"));
    CheckFieldLength(color, kColorFieldBytes, QT_TRANSLATE_NOOP("FieldLimits", "图像颜色"));
}

// All four text fields and the colour are checked for both kinds.
void CheckParamFields(PlotType kind, const CParamFields& fields) {
    CheckFieldLength(fields.tFrom, kParamRangeFieldBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "t的起始值"));
    CheckFieldLength(fields.tTo, kParamRangeFieldBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "t的终止值"));
    CheckFieldLength(fields.x, kParamFormulaFieldBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "X的表达式"));
    CheckFieldLength(fields.y, kParamFormulaFieldBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "Y的表达式"));
    // For PlotType::Param, z is never looked at, however long it is.
    if (kind == PlotType::Param3D) {
        CheckFieldLength(fields.z, kParamFormulaFieldBytes,
                         QT_TRANSLATE_NOOP("FieldLimits", "Z的表达式"));
    }
    CheckFieldLength(fields.color, kColorFieldBytes, QT_TRANSLATE_NOOP("FieldLimits", "图像颜色"));
}

// The two range fields share one limit, and the formula has its own.
void CheckPolarFields(const CPolarFields& fields) {
    CheckFieldLength(fields.tFrom, kPolarRangeFieldBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "x的起始值"));
    CheckFieldLength(fields.tTo, kPolarRangeFieldBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "x的终止值"));
    CheckFieldLength(fields.formula, kPolarFormulaFieldBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "R的表达式"));
    CheckFieldLength(fields.color, kColorFieldBytes, QT_TRANSLATE_NOOP("FieldLimits", "图像颜色"));
}

// Each of the three coefficient texts is held to the same limit.
void CheckConicFields(const CConicFields& fields) {
    CheckFieldLength(fields.a, kConicFieldBytes, QT_TRANSLATE_NOOP("FieldLimits", "X的系数"));
    CheckFieldLength(fields.b, kConicFieldBytes, QT_TRANSLATE_NOOP("FieldLimits", "Y的系数"));
    CheckFieldLength(fields.c, kConicFieldBytes, QT_TRANSLATE_NOOP("FieldLimits", "常数项"));
}

// The formula takes the same limit as a function's formula, and the two bounds take their own.
void CheckAreaFields(const CAreaFields& fields) {
    CheckFieldLength(fields.formula, COrvImageFunction::kMaxFormulaBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "函数表达式"));
    CheckFieldLength(fields.a, kAreaBoundFieldBytes, QT_TRANSLATE_NOOP("FieldLimits", "积分下限"));
    CheckFieldLength(fields.b, kAreaBoundFieldBytes, QT_TRANSLATE_NOOP("FieldLimits", "积分上限"));
    CheckFieldLength(fields.color, kColorFieldBytes, QT_TRANSLATE_NOOP("FieldLimits", "图像颜色"));
}

// The three numbers of a table take the area bounds' limit.
void CheckTableFields(std::string_view formula, std::string_view from, std::string_view to,
                      std::string_view step) {
    CheckFieldLength(formula, COrvImageFunction::kMaxFormulaBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "函数表达式"));
    CheckFieldLength(from, kAreaBoundFieldBytes, QT_TRANSLATE_NOOP("FieldLimits", "起始值"));
    CheckFieldLength(to, kAreaBoundFieldBytes, QT_TRANSLATE_NOOP("FieldLimits", "终止值"));
    CheckFieldLength(step, kAreaBoundFieldBytes, QT_TRANSLATE_NOOP("FieldLimits", "步长"));
}

// A vector has no colour, so only its name and four coordinates are checked.
void CheckVectorFields(const CVectorFields& fields) {
    CheckFieldLength(fields.name, kVectorNameFieldBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "向量名"));
    CheckFieldLength(fields.startX, kVectorCoordinateFieldBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "起始点横坐标"));
    CheckFieldLength(fields.startY, kVectorCoordinateFieldBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "起始点纵坐标"));
    CheckFieldLength(fields.endX, kVectorCoordinateFieldBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "终止点横坐标"));
    CheckFieldLength(fields.endY, kVectorCoordinateFieldBytes,
                     QT_TRANSLATE_NOOP("FieldLimits", "终止点纵坐标"));
}
