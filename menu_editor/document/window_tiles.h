#pragma once
// Arranging the menu windows in the main window's work area.
#include <QList>
#include <QRect>
#include <optional>

namespace menuloom {

// Tiling horizontally: `count` bands, each as wide as the area, stacked from the top and filling
// its height; the first bands take the pixels left over by an uneven division.
QList<QRect> horizontalTiles(QSize area, int count);

// Where a new window of size `window` opens: `step` pixels right of and below the window opened
// before it, at the area's top-left corner when it is the first; where it would not lie wholly
// inside the area, at the top-left corner again.
QPoint cascadePlace(std::optional<QPoint> previous, QSize window, QSize area, int step);

}  // namespace menuloom
