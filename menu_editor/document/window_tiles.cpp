/*
 * Computes window rectangles in the work area: equal horizontal bands for tiling, and a cascade
 * position offset from the previous window.
 */
#include "window_tiles.h"

namespace menuloom {

QList<QRect> horizontalTiles(QSize area, int count) {
    QList<QRect> bands;
    if (count <= 0) return bands;
    // For example, a height of 100 and 3 bands gives base 33 and extra 1, so the bands are 34, 33
    // and 33 high at tops 0, 34 and 67.
    const int base = area.height() / count, extra = area.height() % count;
    int top = 0;
    for (int k = 0; k < count; ++k) {
        const int h = base + (k < extra ? 1 : 0);
        bands << QRect(0, top, area.width(), h);
        top += h;
    }
    return bands;
}

QPoint cascadePlace(std::optional<QPoint> previous, QSize window, QSize area, int step) {
    // With no earlier window, the position is the default point (0, 0).
    if (!previous) return {};
    const QRect placed(*previous + QPoint(step, step), window);
    // A window that would stick out of the area at any edge goes back to (0, 0).
    return QRect(QPoint(0, 0), area).contains(placed) ? placed.topLeft() : QPoint();
}

}  // namespace menuloom
