#pragma once
// The button image browser's layout: pictures in columns that scroll sideways.
#include <QPoint>
#include <QSize>
#include <vector>

namespace menuloom {

// The window keeps an outer width of 260 and an inner height of 100 at least.
inline constexpr int kBrowserMinOuterWidth = 260;
inline constexpr int kBrowserMinInnerHeight = 100;

struct BrowserColumns {
    std::vector<QPoint> places;  // each picture's top-left on the scroll surface
    QSize surface;               // picScrollBox
};

// Lays the pictures out top to bottom, 8 pixels apart, in columns as wide as their widest
// picture; a column ends when the next step would pass the viewport's inner height less 21.
BrowserColumns layoutColumns(const std::vector<QSize>& pictures, int viewportInnerHeight);

struct BrowserScroll {
    int value = 0;
    int maximum = 0;
    bool enabled = false;
    bool operator==(const BrowserScroll&) const = default;
};

// The scroll bar after a layout: it scrolls by the surface's excess over the viewport; a value
// past a smaller excess is pulled back.
BrowserScroll clampBrowserScroll(int surfaceWidth, int viewportWidth, int value);

}  // namespace menuloom
