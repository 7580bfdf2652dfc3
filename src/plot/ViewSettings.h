// The six view settings: the view window, the sample-count setting and the decimals of
// coordinate texts. The keys and the settings dialog change them, every paint hands them to
// Prepare, and documents and the command line carry them.
#pragma once

struct CViewSettings {
    double xFrom = -5.0;   // world x at the left edge
    double xTo = 5.0;      // world x at the right edge
    double yTop = 3.0;     // world y at the top edge
    double yBottom = -3.0;  // world y at the bottom edge
    int sampleCount = 0;   // samples per function curve; 0: one per pixel column
    int decimals = 4;      // decimals of coordinate texts
    friend bool operator==(const CViewSettings&, const CViewSettings&) = default;
};
