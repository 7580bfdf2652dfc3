// What the picture shows beyond the objects themselves, chosen by the user for the whole
// graph and kept in its document. Everything is off by default, so a graph looks as it
// always did unless asked.
#pragma once

// How the frame, the labels and the curves look. Classic is the picture the program always
// drew; clear adds numbered axes, a finer grid, placed labels and smooth wider curves.
enum class PictureStyle { Classic, Clear };

struct CDisplayOptions {
    bool intersections = false;  // label where two function curves cross or touch
    PictureStyle style = PictureStyle::Classic;
    bool legend = false;  // a key of colours and expressions in a corner
    friend bool operator==(const CDisplayOptions&, const CDisplayOptions&) = default;
};
