/*
 * Places each tool palette on the palette bar and lists the etched lines to draw. It also holds
 * helpers for dragging the horizontal bar's height and stepping a title blink. layoutPalettes
 * walks the display order, starting a new column when the next palette would pass the bar's lower
 * margin.
 */
#include "palette_layout.h"

#include <algorithm>

namespace tintforge {

PaletteLayout layoutPalettes(const PaletteLayoutInput& in) {
    PaletteLayout out;
    out.places.assign(in.heights.size(), QPoint(-1, -1));
    const bool vertical = in.orientation == BarOrientation::Vertical;
    const int SW = in.screen.width();
    const int SH = in.screen.height();
    const int H = in.barHeight;
    const int W0 = in.paletteWidth;
    // A horizontal bar keeps its top rule at y 5 and palettes from y 9; a vertical bar uses 0 and
    // 3.
    const int ruleY = vertical ? 0 : 5;
    const int T = vertical ? 3 : 9;
    const int F = H - 3;
    int x = 1;

    auto line = [&out](int x1, int y1, int x2, int y2, bool highlight) {
        out.lines.push_back({QPoint(x1, y1), QPoint(x2, y2), highlight});
    };
    auto rule = [&](int left, int y, int right) {
        line(left - 2, y, right, y, false);
        line(left - 1, y + 1, right, y + 1, true);
    };
    auto columnSeparator = [&] {
        line(x + W0 + 1, T - 3, x + W0 + 1, vertical ? F : SH, false);
        line(x + W0 + 2, T - 2, x + W0 + 2, vertical ? F - 1 : SH, true);
    };

    rule(x, ruleY, SW);
    if (vertical) {
        line(0, H - 3, SW, H - 3, false);
        line(1, H - 2, SW, H - 2, true);
    }

    int y = T;
    out.columns = 1;
    for (std::size_t p = 0; p < in.order.size(); ++p) {
        const int i = in.order[p];
        if (i < 0 || static_cast<std::size_t>(i) >= in.heights.size()) continue;
        const int h = in.heights[static_cast<std::size_t>(i)];
        // A palette wraps when its bottom would pass H - 7. For example, with H = 400 and two
        // palettes 200 high, the second would end at 405 > 393, so it starts again at x = 1 + 113
        // + 4 = 118, y = 3. Display position 0 never wraps.
        if (y + h > H - 7 && p != 0) {
            y = T;
            columnSeparator();
            x += W0 + 4;
            ++out.columns;
        }
        out.places[static_cast<std::size_t>(i)] = QPoint(x, y);
        y += h;
        rule(x, y, x + W0 + 1);
        y += 2;
    }
    // The last column gets its separator too. With one column, right is 114 and a vertical bar
    // becomes 117 wide.
    columnSeparator();
    x += W0;
    out.right = x;
    if (vertical) out.barWidth = x + 3;
    return out;
}

std::optional<int> draggedBarHeight(int currentTwips, int mouseYTwips, int clientAreaHeightTwips) {
    // For example, current 1000 with the mouse at -300 gives 1302. Shrinking is never refused.
    const int wanted = std::max(kMinBarHeightTwips, currentTwips + 2 - mouseYTwips);
    if (clientAreaHeightTwips < 100 && wanted > currentTwips) return std::nullopt;
    return wanted;
}

BlinkStep blinkTick(int& count) {
    ++count;
    BlinkStep step;
    step.titleVisible = count % 2 == 0;
    // Ticks 1 to 6 alternate hidden and shown. Tick 6 resets count to 0 and finishes with the
    // title shown.
    if (count > 5) {
        count = 0;
        step.finished = true;
    }
    return step;
}

}  // namespace tintforge
