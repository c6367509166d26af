/*
 * Holds the canvas's pixel arithmetic as free functions with no shared state. It covers guide
 * snapping and the zero floor for drags and arrow nudges, and the accessory box's eight handles
 * and their resizing. It also places the tab-order overlay's box and leader line, reorders buttons
 * on tab-order clicks, and slides a pasted button off taken spots.
 */
#include "canvas_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/numeric.h"

namespace menuloom {
namespace {

// Example: size 20, guide 100, distance 8, pos 85. The centre at 95 is within 8, so v becomes 90.
// The far edge at 110 and the near edge at 90 are both outside the distance, so the result is 90.
int snapAxis(int pos, int size, int guide, int distance) {
    const double half = size / 2.0;
    double v = pos;
    if (std::abs(v + half - guide) < distance) v = platform::roundHalfEven(guide - half);
    if (std::abs(v + size - guide) < distance) v = guide - size;
    if (std::abs(v - guide) < distance) v = guide;
    return static_cast<int>(v);
}

// The half-way point less 2 puts a 5-pixel handle's top-left so that the handle is centred. Halves
// round to even: middle(0, 9) is round(2.5), which is 2.
int middle(int a, int b) { return static_cast<int>(platform::roundHalfEven(a + (b - a) / 2.0 - 2)); }

}  // namespace

// While the guides are hidden, the target is returned unchanged.
QPoint snapToGuides(QPoint target, QSize size, const Guides& guides, int distance) {
    if (!guides.shown) return target;
    return {snapAxis(target.x(), size.width(), guides.x, distance),
            snapAxis(target.y(), size.height(), guides.y, distance)};
}

QPoint dragPosition(QPoint target, QSize size, const Guides& guides) {
    const QPoint p = snapToGuides(target, size, guides);
    return {std::max(0, p.x()), std::max(0, p.y())};
}

QPoint nudged(QPoint topLeft, int dx, int dy) {
    return {std::max(0, topLeft.x() + dx), std::max(0, topLeft.y() + dy)};
}

QPoint handleTopLeft(const EditRect& r, int handle) {
    const int mx = middle(r.left, r.right);
    const int my = middle(r.top, r.bottom);
    switch (handle) {
        case 0: return {r.left - 2, r.top - 2};
        case 1: return {mx, r.top - 2};
        case 2: return {r.right - 2, r.top - 2};
        case 3: return {r.right - 2, my};
        case 4: return {r.right - 2, r.bottom - 2};
        case 5: return {mx, r.bottom - 2};
        case 6: return {r.left - 2, r.bottom - 2};
        default: return {r.left - 2, my};
    }
}

// An edge moves only if it stays more than 2 pixels from the opposite edge, otherwise it is kept.
// Corner handles test their two edges separately, so one may move while the other stays.
EditRect moveHandle(EditRect r, int handle, QPoint p) {
    const int x = std::max(0, p.x());
    const int y = std::max(0, p.y());
    const bool leftSide = handle == 0 || handle == 6 || handle == 7;
    const bool rightSide = handle == 2 || handle == 3 || handle == 4;
    const bool topSide = handle == 0 || handle == 1 || handle == 2;
    const bool bottomSide = handle == 4 || handle == 5 || handle == 6;
    if (leftSide && x < r.right - 2) r.left = x;
    if (rightSide && x > r.left + 2) r.right = x;
    if (topSide && y < r.bottom - 2) r.top = y;
    if (bottomSide && y > r.top + 2) r.bottom = y;
    return r;
}

// Example: button (10,10) of 40 x 20 on a 200-wide canvas gives R = 50. Since 50 < 200 - 32 - 6 =
// 162, the box goes right. T = 10 is not above 23, so it goes below, giving a box at (55, 35). The
// leader runs 6 pixels diagonally from the button's corner toward the box.
OverlayPlacement overlayPlacement(const QRect& button, int canvasWidth, QSize box) {
    const int bw = box.width(), bh = box.height();
    const int L = button.left(), T = button.top();
    const int R = L + button.width(), B = T + button.height();
    const bool right = R < canvasWidth - bw - 6;
    const bool above = T > bh + 6;
    OverlayPlacement o;
    const int boxX = right ? R + 5 : L - bw - 5;
    const int boxY = above ? T - bh - 5 : B + 5;
    o.box = QRect(boxX, boxY, bw, bh);
    const QPoint from(right ? R : L, above ? T : B);
    o.leader = QLine(from, from + QPoint(right ? 6 : -6, above ? -6 : 6));
    return o;
}

QString overlayCaption(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }

// std::rotate moves button k to index tabNext and shifts those between one place later, keeping
// their order. Example: tabNext 2 and k 5 move index 4 to 2 and indices 2 and 3 to 3 and 4, then
// return 3. A k out of range changes nothing.
int giveNextTabPlace(std::vector<menufile::ButtonRecord>& buttons, int k, int tabNext) {
    if (k < 1 || k > static_cast<int>(buttons.size())) return tabNext;
    if (k <= tabNext) tabNext = 0;
    const auto from = buttons.begin() + (k - 1);
    std::rotate(buttons.begin() + tabNext, from, from + 1);
    return tabNext + 1;
}

// Only an exact top-left match counts as taken; a button overlapping p from another point does not
// move it.
QPoint pastePosition(QPoint from, const std::vector<menufile::ButtonRecord>& buttons) {
    QPoint p = from;
    auto taken = [&](QPoint q) {
        return std::any_of(buttons.begin(), buttons.end(),
                           [&](const menufile::ButtonRecord& b) { return b.left == q.x() && b.top == q.y(); });
    };
    while (taken(p)) p += QPoint(8, 8);
    return p;
}

}  // namespace menuloom
