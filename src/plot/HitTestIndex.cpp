/*
 * Keeps one singly linked list of entries per 10-pixel cell, numbered row by row over the client
 * rectangle, with each entry owning its successor. Register pushes onto the front of a cell, so
 * Lookup hands back the newest entry first. Forget and DeleteEntry unlink entries from any cell.
 */
#include "plot/HitTestIndex.h"

#include <algorithm>

#include "plot/GraphEnvironment.h"
#include "plot/PlotObject.h"

// A width of 95 gives 95 / 10 + 1 = 10 columns; a negative width still gives one.
CHitTestIndex::CHitTestIndex(const ScreenRect& rect)
    : bounds(rect),
      columns(std::max(rect.right - rect.left, 0) / kCellSize + 1),
      rows(std::max(rect.bottom - rect.top, 0) / kCellSize + 1),
      cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

CHitTestIndex::~CHitTestIndex() {
    // Release long cell lists iteratively rather than through a deep chain of destructors.
    for (auto& head : cells) {
        // Moving next into head frees the old head once its own next is empty, so each destructor
        // stays shallow.
        while (head) {
            head = std::move(head->next);
        }
    }
}

int CHitTestIndex::CellIndex(ScreenPoint p) const {
    // Division toward zero: x from -9 to -1 still lands in column 0.
    const int cx = p.x / kCellSize;
    const int cy = p.y / kCellSize;
    if (cx < 0 || cx >= columns || cy < 0 || cy >= rows) {
        return -1;
    }
    // With 10 columns, p = (25, 13) lands in cell 2 + 10 * 1 = 12.
    return cx + columns * cy;
}

bool CHitTestIndex::Register(COrvImageObject* object, ScreenPoint p) {
    const int i = CellIndex(p);
    if (i < 0) {
        return false;
    }
    auto& head = cells[static_cast<std::size_t>(i)];
    // Only the head is compared: successive samples of one object in a cell add one entry, but the
    // object is added again if another object drew there in between.
    if (head && head->object == object) {
        return false;
    }
    auto entry = std::make_unique<HitEntry>();
    entry->object = object;
    entry->next = std::move(head);
    head = std::move(entry);
    return true;
}

HitEntry* CHitTestIndex::Lookup(ScreenPoint p) const {
    const int i = CellIndex(p);
    if (i < 0) {
        return nullptr;
    }
    return cells[static_cast<std::size_t>(i)].get();
}

bool CHitTestIndex::Highlight(CGraphEnvironment& env, CDrawSurface& dc, COrvImageObject* object) {
    env.DrawHighlighted(object, dc);
    return true;
}

void CHitTestIndex::DeleteEntry(CGraphEnvironment& env, HitEntry* entry) {
    for (auto& head : cells) {
        for (std::unique_ptr<HitEntry>* link = &head; *link; link = &(*link)->next) {
            if (link->get() == entry) {
                // The object is read before the move below frees the entry.
                COrvImageObject* object = entry->object;
                *link = std::move(entry->next);  // releases the entry
                // Removing the object makes the environment drop its other entries too.
                env.RemoveObject(object);
                return;
            }
        }
    }
}

void CHitTestIndex::Forget(const COrvImageObject* object) {
    for (auto& head : cells) {
        std::unique_ptr<HitEntry>* link = &head;
        while (*link) {
            // After an unlink, link stays put so that the entry moved up is tested as well.
            if ((*link)->object == object) {
                *link = std::move((*link)->next);
            } else {
                link = &(*link)->next;
            }
        }
    }
}
