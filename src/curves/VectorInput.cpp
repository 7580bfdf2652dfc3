/*
 * Builds a vector from the dialog's five fields, checked in dialog order: name, start x, start y,
 * end x, end y. The first empty field throws its own message. Non-empty coordinate text is cut and
 * read as a number.
 */
#include "curves/VectorInput.h"

#include <QCoreApplication>

#include "expr/TextError.h"
#include "plot/NumberText.h"
#include "base/Text.h"

namespace {

// Emptiness is tested before cutting. Text that is not a number is never refused; ReadDouble gives
// 0.
double Coordinate(std::string_view field, const char* emptyMessage) {
    if (field.empty()) {
        throw CTextError(QCoreApplication::translate("VectorInput", emptyMessage).toStdString());
    }
    return ReadDouble(CutUtf8(field, kVectorCoordinateFieldBytes));
}

}  // namespace

std::unique_ptr<COrvImageVector> BuildVector(const CVectorFields& fields) {
    if (fields.name.empty()) {
        throw CTextError(
            QCoreApplication::translate("VectorInput", "向量名不能为空！").toStdString());
    }
    const std::string name = CutUtf8(fields.name, kVectorNameFieldBytes);
    WorldPoint start;
    WorldPoint end;
    // The messages are only marked for translation here. Coordinate translates one only when its
    // field is empty.
    start.x = Coordinate(fields.startX, QT_TRANSLATE_NOOP("VectorInput", "起始点横坐标不能为空！"));
    start.y = Coordinate(fields.startY, QT_TRANSLATE_NOOP("VectorInput", "起始点纵坐标不能为空！"));
    end.x = Coordinate(fields.endX, QT_TRANSLATE_NOOP("VectorInput", "终止点横坐标不能为空！"));
    end.y = Coordinate(fields.endY, QT_TRANSLATE_NOOP("VectorInput", "终止点纵坐标不能为空！"));
    return std::make_unique<COrvImageVector>(name, start, end);
}
