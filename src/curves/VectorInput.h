// Building a vector from the five fields of the vector dialog: the checks and messages
// shared by the dialog and the command line.
#pragma once

#include <memory>
#include <string_view>

#include "curves/Vector.h"

struct CVectorFields {
    std::string_view name;
    std::string_view startX;
    std::string_view startY;
    std::string_view endX;
    std::string_view endY;
};

// What the dialog's fields take, in UTF-8 bytes: what is read of each.
inline constexpr int kVectorNameFieldBytes = 254;
inline constexpr int kVectorCoordinateFieldBytes = 30;

// Throws CTextError with the message of the first empty field, in the dialog's order.
// Coordinates that are not numbers read as 0.
std::unique_ptr<COrvImageVector> BuildVector(const CVectorFields& fields);
