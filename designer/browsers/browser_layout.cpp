/*
 * Computes where a thumbnail browser's cells, selection frame, viewport, scroll bar and buttons go
 * for a given window size. It also gives the scroll value that brings a thumbnail into view and
 * how items fall onto printed contact-sheet pages. Each function only takes sizes and indices and
 * returns positions, leaving the widgets to the caller.
 */
#include "browser_layout.h"

#include <algorithm>

namespace browsers {

GridLayout arrangeIcons(const GridInput& in) {
    GridLayout out;
    // One item, or none, is laid out too: the controls follow the window's size whatever the
    // number of items.
    if (in.minimized || !in.visible) return out;
    const BrowserGeometry& g = in.geometry;
    out.laidOut = true;
    const int m = kMargin;
    int x = m;
    int y = m;
    // With the default 64-pixel thumbnail, cells are 72 wide; a 485-wide window leaves aw = 452,
    // so x runs 8, 80, ... 368 and the seventh item wraps, giving six per row.
    const int cw = g.thumb.width() + m;
    const int aw = std::max(0, in.inner.width() - kScrollBarWidth - 16);
    const int ah = std::max(0, in.inner.height() - 24 - kButtonHeight);
    out.captionsShown = in.showDescriptions;
    // With descriptions the cell also holds the caption box: 64 + 9 + 25 = 98 high by default.
    const int ch = in.showDescriptions ? g.thumb.height() + 9 + g.captionBox.height() : g.thumb.height() + m;
    out.cellWidth = cw;
    out.cellHeight = ch;
    out.buttonTop = ah + 16;
    out.checkTop = ah + 18;
    out.viewport = QRect(m, m, aw, ah);
    out.scrollBar = QRect(in.inner.width() - kScrollBarWidth - 8, m, kScrollBarWidth, ah);
    // Captions sit at the foot of the cell, one margin above it: with ch = 98 and the default box,
    // at y + 65.
    const auto captionAt = [&](int cx, int cy) { return QPoint(cx, cy + ch - m - g.captionBox.height()); };
    if (in.lastIndex < 0) {
        // No items: no cells and no frame.
        out.surfaceHeight = 0;
        out.scrollMax = 0;
        return out;
    }
    out.thumbs.push_back(QPoint(x, y));
    out.captions.push_back(captionAt(x, y));
    for (int i = 1; i <= in.lastIndex; ++i) {
        x += cw;
        if (x + cw > aw) {
            x = m;
            y += ch;
        }
        out.thumbs.push_back(QPoint(x, y));
        out.captions.push_back(captionAt(x, y));
    }
    // An out-of-range current index is clamped so the frame still lands on a real cell.
    const int current = std::clamp(in.current, 0, in.lastIndex);
    const QPoint at = out.thumbs[std::size_t(current)];
    out.frame = QRect(at.x() - 6, at.y() - 6, g.frameWidth, ch + 4);
    // y is the top of the last row, so adding one row height gives the whole surface height.
    out.surfaceHeight = ch + y;
    out.scrollMax = std::max(0, out.surfaceHeight - ah);
    return out;
}

// Aims one margin above the thumbnail, clamped to 0..scrollMax: a top of 300 with a maximum of 200
// gives 200, and a top of 5 gives 0.
int scrollToIconValue(int thumbTop, int scrollMax) { return std::max(0, std::min(thumbTop - kMargin, scrollMax)); }

std::vector<SheetCell> contactSheet(int lastIndex, int s, bool descriptions, SheetArea area, int textHeight) {
    std::vector<SheetCell> cells;
    int x = area.left + s;
    int y = area.top + s;
    int page = 0;
    bool pageEnded = false;
    for (int i = 0; i <= lastIndex; ++i) {
        // The page advances only when another item is placed, so items ending exactly at a page
        // foot add no empty page.
        if (pageEnded) {
            ++page;
            pageEnded = false;
        }
        cells.push_back({i, page, QPoint(x, y)});
        x += 2 * s;
        // Columns step by 2s: with s = 100, left 0 and width 500, items land at 100 and 300, and
        // the next would be 500 > 400, so two fit per row.
        if (x > area.width - s) {
            x = area.left + s;
            y += s + 8 + (descriptions ? textHeight : 0);
            if (y > area.height - s) {
                y = area.top + s;
                pageEnded = true;
            }
        }
    }
    return cells;
}

}  // namespace browsers
