/*
 * MouseMove records the found entry with its index and point; Entry later looks that point up
 * again in the same index and returns the entry only if its address is still in the chain.
 */
#include "shell/HoverTracker.h"

CHoverTracker::CStep CHoverTracker::MouseMove(const CHitTestIndex* index, ScreenPoint p) {
    CStep step;
    HitEntry* first = index != nullptr ? index->Lookup(p) : nullptr;
    if (first != nullptr) {
        if (!hoverHighlightShown) {
            step.highlight = first->object;
            hoverHighlightShown = true;
        }
        // The remembered entry is the chain's tail, while the highlight takes the head's object: a
        // cell holding entries A then B remembers B and highlights A's object.
        HitEntry* last = first;
        while (last->next) {
            last = last->next.get();
        }
        hoverEntry = last;
        entryIndex = index;
        entryPoint = p;
        return step;
    }
    ForgetEntry();
    if (hoverHighlightShown) {
        step.removeHighlight = true;
        hoverHighlightShown = false;
    }
    return step;
}

HitEntry* CHoverTracker::Entry(const CHitTestIndex* index) const {
    if (hoverEntry == nullptr || index == nullptr || index != entryIndex) {
        return nullptr;
    }
    // Compared by address only: a stale pointer is never followed.
    for (HitEntry* e = index->Lookup(entryPoint); e != nullptr; e = e->next.get()) {
        if (e == hoverEntry) {
            return e;
        }
    }
    return nullptr;
}

void CHoverTracker::ForgetEntry() {
    hoverEntry = nullptr;
    entryIndex = nullptr;
}
