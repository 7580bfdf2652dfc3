// What the picture shows beyond the objects themselves, chosen by the user for the whole
// graph and kept in its document. Everything is off by default, so a graph looks as it
// always did unless asked.
#pragma once

struct CDisplayOptions {
    bool intersections = false;  // label where two function curves cross or touch
    friend bool operator==(const CDisplayOptions&, const CDisplayOptions&) = default;
};
