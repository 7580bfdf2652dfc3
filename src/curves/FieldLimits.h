// What the input dialogs' fields take, checked for texts that come from elsewhere (the command
// line, paste; graph documents hold their texts to the same limits with messages of their
// own): a text longer than its dialog field takes is refused with a message
// that says so, rather than cut, so that nothing is ever drawn from a cut text. The dialogs
// need no check: their fields take no more.
#pragma once

#include <cstddef>
#include <string_view>

#include "curves/AreaInput.h"
#include "curves/Conic.h"
#include "curves/ParamInput.h"
#include "curves/PolarInput.h"
#include "curves/VectorInput.h"

// Throws CTextError "<what>太长了，最多 <maxBytes> 个字节！" (translated) when `text` has more
// than `maxBytes` bytes; `what` is a field's name marked in the context "FieldLimits".
void CheckFieldLength(std::string_view text, std::size_t maxBytes, const char* what);

// Each field of a kind, in the order of its dialog; the first that is too long is refused.
void CheckFunctionFields(std::string_view formula, std::string_view color);
// `kind` is PlotType::Param or PlotType::Param3D; z is checked for the 3D kind only.
void CheckParamFields(PlotType kind, const CParamFields& fields);
void CheckPolarFields(const CPolarFields& fields);
void CheckConicFields(const CConicFields& fields);
void CheckVectorFields(const CVectorFields& fields);
void CheckAreaFields(const CAreaFields& fields);
// The function and the three numbers of a table of values.
void CheckTableFields(std::string_view formula, std::string_view from, std::string_view to,
                      std::string_view step);
