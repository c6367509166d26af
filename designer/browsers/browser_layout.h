#pragma once
// The arithmetic of a thumbnail browser: the grid of cells, the scroll range and the contact
// sheet. Plain functions, in the window's pixels (the sheet in its own units).
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace browsers {

inline constexpr int kMargin = 8;
inline constexpr int kScrollBarWidth = 17;  // VScroll1
inline constexpr int kButtonHeight = 25;    // Command1

// What differs between the browsers' windows.
struct BrowserGeometry {
    QSize thumb{64, 64};      // thumbnail control (the Texture Browser's has a border: 66 x 66)
    QSize captionBox{65, 25};
    int frameWidth = 76;      // Shape1
    QSize sizeWithDescriptions{485, 285};
    QSize sizeWithoutDescriptions{485, 230};
    int thumbnailSize = 64;   // s: the picture itself
};

struct GridInput {
    int lastIndex = 0;
    QSize inner;  // the window's inner size
    bool showDescriptions = true;
    int current = 0;
    bool minimized = false;
    bool visible = true;
    BrowserGeometry geometry;
};

struct GridLayout {
    bool laidOut = false;  // false: the window keeps its design places
    std::vector<QPoint> thumbs;    // top-left of thumbnail i
    std::vector<QPoint> captions;  // top-left of caption i
    bool captionsShown = false;
    int cellWidth = 0;
    int cellHeight = 0;
    QRect frame;      // Shape1
    QRect viewport;   // picBox
    QRect scrollBar;  // VScroll1
    int buttonTop = 0;
    int checkTop = 0;
    int surfaceHeight = 0;  // picScroll
    int scrollMax = 0;
};

// ArrangeIcons. Nothing is laid out with fewer than two items or a window hidden or minimised.
GridLayout arrangeIcons(const GridInput& in);

// ScrollToIcon: the scroll bar's value that brings a thumbnail whose top is at thumbTop near
// the top of the viewport.
int scrollToIconValue(int thumbTop, int scrollMax);

// The printable area of a page, in the sheet's units.
struct SheetArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct SheetCell {
    int item = 0;
    int page = 0;  // 0 for the first page
    QPoint at;     // the thumbnail's top-left; its caption starts at (x, y + s)
};

// The contact sheet of items 0..lastIndex: thumbnails s units wide with gaps of s, rows
// s + 8 apart (plus textHeight with descriptions), a new page when a row would pass the foot.
std::vector<SheetCell> contactSheet(int lastIndex, int s, bool descriptions, SheetArea area, int textHeight);

}  // namespace browsers
