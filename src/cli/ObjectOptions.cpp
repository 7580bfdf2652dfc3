// Object options of the command line, built through the same code as the dialogs.
#include "cli/ObjectOptions.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/UsageError.h"
#include "curves/AreaInput.h"
#include "curves/Conic.h"
#include "curves/FieldLimits.h"
#include "curves/ImportData.h"
#include "curves/ParamInput.h"
#include "curves/PolarInput.h"
#include "curves/VectorInput.h"
#include "plot/ColorText.h"
#include "plot/DerivativeInput.h"
#include "plot/FunctionInput.h"

namespace {

using Fields = std::vector<std::string>;

// The fields of `value`, separated by ';'; at most `most` of them, and omitted trailing ones
// take `defaults` (what the dialog shows when it opens; a field the dialog leaves empty
// stays empty and gets the dialog's message).
Fields SplitFields(const char* option, const std::string& value, std::size_t most,
                   const Fields& defaults) {
    Fields fields;
    std::size_t start = 0;
    while (true) {
        const auto semicolon = value.find(';', start);
        fields.push_back(value.substr(start, semicolon - start));
        if (semicolon == std::string::npos) {
            break;
        }
        start = semicolon + 1;
    }
    if (fields.size() > most) {
        throw CUsageError(std::string("--") + option + " takes at most " +
                          std::to_string(most) + " fields separated by ';': " + value);
    }
    for (std::size_t i = fields.size(); i < defaults.size(); ++i) {
        fields.push_back(defaults[i]);
    }
    fields.resize(most);
    return fields;
}

// The path as the file chooser hands it over: absolute, so that the object is named after
// the file.
std::string AbsolutePath(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

std::unique_ptr<COrvImageObject> Function(const std::string& value) {
    const Fields f = SplitFields("function", value, 2, {"", kDefaultColorText});
    CheckFunctionFields(f[0], f[1]);
    return BuildFunction(f[0], f[1]);
}

std::unique_ptr<COrvImageObject> Derivative(const std::string& value) {
    const Fields f = SplitFields("derivative", value, 2, {"", kDerivativeColorText});
    CheckFunctionFields(f[0], f[1]);
    return BuildDerivative(f[0], f[1]);
}

std::unique_ptr<COrvImageObject> Area(const std::string& value) {
    // A missing bound is an empty one, which is refused with the dialog's message.
    const Fields f = SplitFields("area", value, 4, {"", "", "", kDefaultColorText});
    const CAreaFields fields{f[0], f[1], f[2], f[3]};
    CheckAreaFields(fields);
    return BuildArea(fields);
}

std::unique_ptr<COrvImageObject> Param(const std::string& value) {
    const Fields f = SplitFields("param", value, 5,
                                 {"", "", kParamDefaultTFrom, kParamDefaultTTo, kDefaultColorText});
    const CParamFields fields{f[0], f[1], "", f[2], f[3], f[4]};
    CheckParamFields(PlotType::Param, fields);
    return BuildParam(PlotType::Param, fields);
}

std::unique_ptr<COrvImageObject> Param3D(const std::string& value) {
    const Fields f = SplitFields(
        "param3d", value, 6, {"", "", "", kParamDefaultTFrom, kParamDefaultTTo, kDefaultColorText});
    const CParamFields fields{f[0], f[1], f[2], f[3], f[4], f[5]};
    CheckParamFields(PlotType::Param3D, fields);
    return BuildParam(PlotType::Param3D, fields);
}

std::unique_ptr<COrvImageObject> Polar(const std::string& value) {
    const Fields f = SplitFields("polar", value, 4,
                                 {"", kPolarDefaultTFrom, kPolarDefaultTTo, kDefaultColorText});
    const CPolarFields fields{f[0], f[1], f[2], f[3]};
    CheckPolarFields(fields);
    return BuildPolar(fields);
}

std::unique_ptr<COrvImageObject> Conic(const std::string& value) {
    // The conic dialog's fields start empty.
    const Fields f = SplitFields("conic", value, 3, {});
    const CConicFields fields{f[0], f[1], f[2]};
    CheckConicFields(fields);
    return BuildConic(fields);
}

std::unique_ptr<COrvImageObject> Vector(const std::string& value) {
    // A missing field is an empty one, which the dialog refuses.
    const Fields f = SplitFields("vector", value, 5, {});
    const CVectorFields fields{f[0], f[1], f[2], f[3], f[4]};
    CheckVectorFields(fields);
    return BuildVector(fields);
}

std::unique_ptr<COrvImageObject> Data(const std::string& value) {
    // A file name may hold ';': the value is the path as it is.
    return BuildImportData(AbsolutePath(value));
}

}  // namespace

const std::vector<CObjectOption>& ObjectOptions() {
    static const std::vector<CObjectOption> options = {
        {"function", "F[;COLOR]", Function},
        {"derivative", "F[;COLOR]", Derivative},
        {"area", "F;A;B[;COLOR]", Area},
        {"param", "X;Y[;TFROM;TTO[;COLOR]]", Param},
        {"param3d", "X;Y;Z[;TFROM;TTO[;COLOR]]", Param3D},
        {"polar", "R[;TFROM;TTO[;COLOR]]", Polar},
        {"conic", "A;B;C", Conic},
        {"vector", "NAME;X1;Y1;X2;Y2", Vector},
        {"data", "FILE", Data},
    };
    return options;
}

const CObjectOption* FindObjectOption(std::string_view name) {
    for (const CObjectOption& option : ObjectOptions()) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}
