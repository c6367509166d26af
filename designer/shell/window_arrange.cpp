/*
 * Splits an area into equal strips, one per child window, for the two tiling modes; any other
 * mode, or a count of zero or less, gets no places.
 */
#include "window_arrange.h"

namespace tintforge {

std::vector<QRect> tiledPlaces(ArrangeMode mode, int count, QSize area) {
    std::vector<QRect> places;
    if (count <= 0 || (mode != ArrangeMode::TileHorizontal && mode != ArrangeMode::TileVertical)) return places;
    const bool stacked = mode == ArrangeMode::TileHorizontal;
    const int total = stacked ? area.height() : area.width();
    for (int i = 0; i < count; ++i) {
        // The first windows take the pixels a division leaves over.
        const int from = total * i / count;
        // For 10 pixels and 3 windows the edges fall at 0, 3, 6 and 10, so the strips are 3, 3 and
        // 4 wide and meet without gaps.
        const int to = total * (i + 1) / count;
        places.push_back(stacked ? QRect(0, from, area.width(), to - from) : QRect(from, 0, to - from, area.height()));
    }
    return places;
}

}  // namespace tintforge
