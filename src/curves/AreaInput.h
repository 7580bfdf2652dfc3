// Building an area object from the fields of the area dialog: the reading and messages shared
// by the dialog, the command line and graph documents.
#pragma once

#include <memory>
#include <string_view>

#include "curves/AreaObject.h"

struct CAreaFields {
    std::string_view formula;
    std::string_view a;
    std::string_view b;
    std::string_view color;
};

// What the bound fields take, in UTF-8 bytes.
inline constexpr int kAreaBoundFieldBytes = 62;

// The formula as the function dialog reads it (with its messages), the bounds as whole
// numbers, the colour as hexadecimal text. Throws CTextError with the message to show for a
// refused formula, a bound that is not a number, or an integral that has no value: the
// function is not a finite number somewhere in [a, b], or the integral does not converge
// (a pole).
std::unique_ptr<COrvImageArea> BuildArea(const CAreaFields& fields);
