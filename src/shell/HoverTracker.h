// The object under the mouse: the hover entry that the last mouse move found in the hover
// index, and whether a highlight is showing. The entry is handed out only while it is still
// in the index, so an entry freed by a delete, a removal or a new index is never used.
#pragma once

#include "plot/HitTestIndex.h"
#include "surface/Gdi.h"

class COrvImageObject;

class CHoverTracker {
public:
    struct CStep {
        COrvImageObject* highlight = nullptr;  // the object to draw highlighted, if any
        bool removeHighlight = false;          // the highlight must go: ask for a full redraw
    };

    // The hover part of a mouse move to p over the picture whose index is `index` (nullptr
    // before the first paint). With entries under p: highlights the first entry's object
    // unless a highlight shows already, and remembers the last entry of the cell. Without:
    // forgets the entry and ends a showing highlight.
    CStep MouseMove(const CHitTestIndex* index, ScreenPoint p);

    // The remembered entry if it is still listed in `index`, the current index; else nullptr.
    HitEntry* Entry(const CHitTestIndex* index) const;

    // Forgets the remembered entry: its index was replaced.
    void ForgetEntry();

    bool HighlightShown() const { return hoverHighlightShown; }

private:
    HitEntry* hoverEntry = nullptr;
    const CHitTestIndex* entryIndex = nullptr;  // the index hoverEntry was found in
    ScreenPoint entryPoint{};                   // the point it was found under
    bool hoverHighlightShown = false;
};
