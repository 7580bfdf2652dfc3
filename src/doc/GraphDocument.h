// The graph document: the plot objects in list order and the view settings, as the UTF-8
// JSON of a .tarnwick file. The format names itself and carries its version; see
// kFormatNote for how versions evolve.
#pragma once

#include <QByteArray>
#include <memory>
#include <vector>

#include "plot/DisplayOptions.h"
#include "plot/GraphEnvironment.h"
#include "plot/ViewSettings.h"

inline constexpr const char* kGraphFormatName = "tarnwick-graph";
inline constexpr int kGraphFormatVersion = 1;
// Written into every document, so that a reader of the file knows the rule.
inline constexpr const char* kFormatNote =
    "A Tarnwick graph. Every later version of Tarnwick opens this version. A version adds "
    "members and object kinds; a reader ignores members it does not know and refuses a "
    "version newer than its own.";

// At most this many objects; more are not a graph anybody drew.
inline constexpr int kMaxGraphObjects = 10000;

// What a document holds.
struct CGraphContent {
    std::vector<std::unique_ptr<COrvImageObject>> objects;  // in list order: newest first
    CViewSettings settings;
    CDisplayOptions display;  // documents from before it existed: everything off
};

QByteArray WriteGraph(const CGraphEnvironment::ObjectList& objects, const CViewSettings& settings,
                      const CDisplayOptions& display = {});

// The content of a document's bytes; the empty document (no bytes at all) is the empty graph
// with the start settings. Throws CTextError saying what is wrong; nothing is half read.
CGraphContent ReadGraph(const QByteArray& bytes);

// Makes `content` the environment's objects, in the same list order.
void ReplaceObjects(CGraphEnvironment& env, CGraphContent& content);
