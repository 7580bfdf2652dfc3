// Fuzzes the command line: the input, split at line breaks, is the argument list. Whatever it
// holds ends in a usage error, a refused object with its message, or a small picture drawn
// onto a recording surface.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/RenderCommand.h"
#include "cli/UsageError.h"
#include "expr/TextError.h"
#include "plot/GraphEnvironment.h"
#include "surface/RecordingSurface.h"

namespace {

std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty()) {
        args.push_back(current);
    }
    return args;
}

void RequireMessage(const char* what) {
    if (*what == '\0') {
        std::fprintf(stderr, "an object was refused without a message\n");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CParsedCommandLine parsed = ParseCommandLine(SplitLines(data, size));
    if (parsed.action != CliAction::Render || !parsed.error.empty()) {
        return 0;
    }
    const CRenderRequest& r = parsed.request;
    CGraphEnvironment env;
    for (const CObjectArg& arg : r.objects) {
        // The data reader has its own fuzzer; a path from here could name any file at all.
        if (arg.option == "data") {
            continue;
        }
        try {
            AddObjectArg(env, arg);
        } catch (const CTextError& error) {
            RequireMessage(error.what());
        } catch (const CUsageError& error) {
            RequireMessage(error.what());
        }
    }
    // A small picture keeps every run short; the window, the decimals and the objects are
    // the request's, the sample count is bounded to keep the fuzzer fast.
    CRecordingSurface surface;
    const ScreenRect rect{0, 0, std::min(r.width, 96), std::min(r.height, 72)};
    env.SetPaintRect(rect);
    env.Prepare(nullptr, &surface, rect, r.xFrom, r.xTo, r.yTop, r.yBottom,
                std::clamp(r.samples, -4096, 4096), r.decimals);
    env.DrawScene(surface);
    return 0;
}
