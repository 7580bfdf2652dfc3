// Object options of the command line, built through the same code as the dialogs.
#include <string>
#include <vector>

#include "cli/RenderCommand.h"
#include "cli/UsageError.h"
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
    } else {
        throw CUsageError("--" + arg.option + " is not available in this version of Tarnwick");
    }
}
