#pragma once
// Pixel rules of the canvas: snapping to the guides, drag limits, the text box's handles,
// the tab-order overlay's placement and the reordering it makes.
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "menufile/menu_model.h"

namespace menuloom {

// How near, in pixels, a guide catches an object.
inline constexpr int kSnapDistance = 8;

struct Guides {
    bool shown = false;
    int x = 17;  // the vertical guide
    int y = 17;  // the horizontal guide
};

// The position of an object of the given size moved to target, snapped to the shown guides:
// centre, then far edge, then near edge, each test on the result of the one before.
QPoint snapToGuides(QPoint target, QSize size, const Guides& guides, int distance = kSnapDistance);

// Where a dragged object lands: snapped, and never at a negative position.
QPoint dragPosition(QPoint target, QSize size, const Guides& guides);

// A button moved one pixel by an arrow key (dx, dy of -1, 0 or 1), never below 0.
QPoint nudged(QPoint topLeft, int dx, int dy);

// The accessory text box while it is moved or resized, as edges.
struct EditRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    QRect rect() const { return QRect(left, top, right - left, bottom - top); }
    static EditRect of(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
    bool operator==(const EditRect&) const = default;
};

// Handles by number: 0 top left, 1 top, 2 top right, 3 right, 4 bottom right, 5 bottom,
// 6 bottom left, 7 left. Each is 5 x 5 pixels, centred on its point.
inline constexpr int kHandleCount = 8;
inline constexpr int kHandleSize = 5;
QPoint handleTopLeft(const EditRect& r, int handle);

// The box after handle k was dragged to p: each edge stays more than 2 pixels from the opposite
// one, and the left and top edges never go below 0.
EditRect moveHandle(EditRect r, int handle, QPoint p);

// One numbered box of the tab-order overlay and its leader line.
inline constexpr QSize kOverlayBox{32, 17};
struct OverlayPlacement {
    QRect box;
    QLine leader;  // the shadow line is this one moved one pixel down
};
OverlayPlacement overlayPlacement(const QRect& button, int canvasWidth, QSize box = kOverlayBox);
// The caption of box i: at least two digits.
QString overlayCaption(int i);

// Gives button k (1-based) the next place of the sequence that has placed tabNext buttons;
// a k not above tabNext starts the sequence again. Returns the new count.
int giveNextTabPlace(std::vector<menufile::ButtonRecord>& buttons, int k, int tabNext);

// Where a pasted button goes: from `from`, 8 down and right as long as a button is there.
QPoint pastePosition(QPoint from, const std::vector<menufile::ButtonRecord>& buttons);

}  // namespace menuloom
