#include "curves/FieldLimits.h"

#include <string>

#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "plot/FunctionCurve.h"

void CheckFieldLength(std::string_view text, std::size_t maxBytes, std::string_view what) {
    if (text.size() > maxBytes) {
        throw CTextError(std::string(what) + "太长了，最多 " + std::to_string(maxBytes) +
                         " 个字节！");
    }
}

void CheckFunctionFields(std::string_view formula, std::string_view color) {
    CheckFieldLength(formula, COrvImageFunction::kMaxFormulaBytes, "函数表达式");
    CheckFieldLength(color, kColorFieldBytes, "图像颜色");
}

void CheckParamFields(PlotType kind, const CParamFields& fields) {
    CheckFieldLength(fields.tFrom, kParamRangeFieldBytes, "t的起始值");
    CheckFieldLength(fields.tTo, kParamRangeFieldBytes, "t的终止值");
    CheckFieldLength(fields.x, kParamFormulaFieldBytes, "X的表达式");
    CheckFieldLength(fields.y, kParamFormulaFieldBytes, "Y的表达式");
    if (kind == PlotType::Param3D) {
        CheckFieldLength(fields.z, kParamFormulaFieldBytes, "Z的表达式");
    }
    CheckFieldLength(fields.color, kColorFieldBytes, "图像颜色");
}

void CheckPolarFields(const CPolarFields& fields) {
    CheckFieldLength(fields.tFrom, kPolarRangeFieldBytes, "x的起始值");
    CheckFieldLength(fields.tTo, kPolarRangeFieldBytes, "x的终止值");
    CheckFieldLength(fields.formula, kPolarFormulaFieldBytes, "R的表达式");
    CheckFieldLength(fields.color, kColorFieldBytes, "图像颜色");
}

void CheckConicFields(const CConicFields& fields) {
    CheckFieldLength(fields.a, kConicFieldBytes, "X的系数");
    CheckFieldLength(fields.b, kConicFieldBytes, "Y的系数");
    CheckFieldLength(fields.c, kConicFieldBytes, "常数项");
}

void CheckAreaFields(const CAreaFields& fields) {
    CheckFieldLength(fields.formula, COrvImageFunction::kMaxFormulaBytes, "函数表达式");
    CheckFieldLength(fields.a, kAreaBoundFieldBytes, "积分下限");
    CheckFieldLength(fields.b, kAreaBoundFieldBytes, "积分上限");
    CheckFieldLength(fields.color, kColorFieldBytes, "图像颜色");
}

void CheckTableFields(std::string_view formula, std::string_view from, std::string_view to,
                      std::string_view step) {
    CheckFieldLength(formula, COrvImageFunction::kMaxFormulaBytes, "函数表达式");
    CheckFieldLength(from, kAreaBoundFieldBytes, "起始值");
    CheckFieldLength(to, kAreaBoundFieldBytes, "终止值");
    CheckFieldLength(step, kAreaBoundFieldBytes, "步长");
}

void CheckVectorFields(const CVectorFields& fields) {
    CheckFieldLength(fields.name, kVectorNameFieldBytes, "向量名");
    CheckFieldLength(fields.startX, kVectorCoordinateFieldBytes, "起始点横坐标");
    CheckFieldLength(fields.startY, kVectorCoordinateFieldBytes, "起始点纵坐标");
    CheckFieldLength(fields.endX, kVectorCoordinateFieldBytes, "终止点横坐标");
    CheckFieldLength(fields.endY, kVectorCoordinateFieldBytes, "终止点纵坐标");
}
