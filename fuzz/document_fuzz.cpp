// Fuzzes the graph document reader: any bytes are refused with a message, or read into a
// graph that, written and read again, is the same graph (the same list, the same settings).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QByteArray>

#include "curves/ObjectRow.h"
#include "doc/GraphDocument.h"
#include "expr/TextError.h"

namespace {

// Makes one "kind\tcolor\texpression" string per object, in list order, so two environments
// compare as string vectors; a change in order, kind, colour or expression text makes them
// unequal.
std::vector<std::string> Rows(const CGraphEnvironment& env) {
    std::vector<std::string> rows;
    for (const auto& object : env.Objects()) {
        const CObjectRow row = DescribeObject(*object);
        rows.push_back(row.kind + "\t" + row.color + "\t" + row.expression);
    }
    return rows;
}

// Aborting is what makes the fuzzer keep the input as a crash.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CGraphEnvironment env;
    CViewSettings settings;
    try {
        CGraphContent content = ReadGraph(bytes);
        settings = content.settings;
        ReplaceObjects(env, content);
    } catch (const CTextError& error) {
        // Any refusal that has a message ends this input normally; only an empty message counts as
        // a fault.
        if (error.Text().empty()) {
            Fail("a document was refused without a message");
        }
        return 0;
    }
    CGraphEnvironment again;
    try {
        // The first read's objects and settings are written and read again. A refusal here aborts,
        // because a document the reader has once accepted must survive being saved.
        CGraphContent content = ReadGraph(WriteGraph(env.Objects(), settings));
        if (!(content.settings == settings)) {
            Fail("the settings changed in a save and an open");
        }
        ReplaceObjects(again, content);
    } catch (const CTextError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Fail("a graph that was read could not be read again after saving it");
    }
    // Object equality is judged only through the kind, colour and expression of each row.
    if (Rows(again) != Rows(env)) {
        Fail("the objects changed in a save and an open");
    }
    return 0;
}
