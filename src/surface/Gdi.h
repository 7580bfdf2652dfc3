// Value types of the drawing surface: colours in the 0x00BBGGRR layout, points, rectangles,
// pens, brushes and point fonts.
#pragma once

#include <cstdint>
#include <string>

using COLORREF = std::uint32_t;  // 0x00BBGGRR: red in the lowest byte

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// A solid pen.
struct CPen {
    COLORREF color = 0;
    int width = 1;
    friend bool operator==(const CPen&, const CPen&) = default;
};

// A solid brush.
struct CBrush {
    COLORREF color = RGB(255, 255, 255);
    friend bool operator==(const CBrush&, const CBrush&) = default;
};

// A point font: `pointSize10` is in tenths of a point (90 is 9 points).
struct CFontSpec {
    std::string face;
    int pointSize10 = 90;
    friend bool operator==(const CFontSpec&, const CFontSpec&) = default;
};

enum class BkMode { Transparent, Opaque };
