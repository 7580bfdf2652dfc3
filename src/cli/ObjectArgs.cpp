// Object options of the command line, built through the same code as the dialogs.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/RenderCommand.h"
#include "cli/UsageError.h"
#include "curves/Conic.h"
#include "curves/ImportData.h"
#include "curves/ParamInput.h"
#include "curves/PolarInput.h"
#include "curves/VectorInput.h"
#include "plot/ColorText.h"
#include "plot/FunctionInput.h"
#include "plot/GraphEnvironment.h"

namespace {

std::vector<std::string> SplitFields(const std::string& value) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const auto semicolon = value.find(';', start);
        fields.push_back(value.substr(start, semicolon - start));
        if (semicolon == std::string::npos) {
            return fields;
        }
        start = semicolon + 1;
    }
}

void RequireFieldCount(const CObjectArg& arg, const std::vector<std::string>& fields,
                       std::size_t most) {
    if (fields.size() > most) {
        throw CUsageError("--" + arg.option + " takes at most " + std::to_string(most) +
                          " fields separated by ';': " + arg.value);
    }
}

// Omitted trailing fields take what the dialog shows when it opens; a field the dialog leaves
// empty stays empty and gets the dialog's message.
void FillDefaults(std::vector<std::string>& fields, const std::vector<std::string>& defaults) {
    for (std::size_t i = fields.size(); i < defaults.size(); ++i) {
        fields.push_back(defaults[i]);
    }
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

}  // namespace

void AddObjectArg(CGraphEnvironment& env, const CObjectArg& arg) {
    auto fields = SplitFields(arg.value);
    if (arg.option == "function") {
        RequireFieldCount(arg, fields, 2);
        const std::string color = fields.size() > 1 ? fields[1] : kDefaultColorText;
        env.AddObject(BuildFunction(fields[0], color));
    } else if (arg.option == "vector") {
        RequireFieldCount(arg, fields, 5);
        fields.resize(5);  // a missing field is an empty one, which the dialog refuses
        env.AddObject(BuildVector({fields[0], fields[1], fields[2], fields[3], fields[4]}));
    } else if (arg.option == "param" || arg.option == "param3d") {
        const bool threeD = arg.option == "param3d";
        RequireFieldCount(arg, fields, threeD ? 6 : 5);
        if (threeD) {
            FillDefaults(fields,
                         {"", "", "", kParamDefaultTFrom, kParamDefaultTTo, kDefaultColorText});
            env.AddObject(BuildParam(
                PlotType::Param3D, {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]}));
        } else {
            FillDefaults(fields, {"", "", kParamDefaultTFrom, kParamDefaultTTo, kDefaultColorText});
            env.AddObject(
                BuildParam(PlotType::Param, {fields[0], fields[1], "", fields[2], fields[3], fields[4]}));
        }
    } else if (arg.option == "polar") {
        RequireFieldCount(arg, fields, 4);
        FillDefaults(fields, {"", kPolarDefaultTFrom, kPolarDefaultTTo, kDefaultColorText});
        env.AddObject(BuildPolar({fields[0], fields[1], fields[2], fields[3]}));
    } else if (arg.option == "conic") {
        RequireFieldCount(arg, fields, 3);
        fields.resize(3);  // the conic dialog's fields start empty
        env.AddObject(BuildConic({fields[0], fields[1], fields[2]}));
    } else if (arg.option == "data") {
        // A file name may hold ';': the value is the path as it is.
        env.AddObject(BuildImportData(AbsolutePath(arg.value)));
    } else {
        throw CUsageError("--" + arg.option + " is not available in this version of Tarnwick");
    }
}
