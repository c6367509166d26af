#pragma once
// Arranging the menu windows in the main window's work area.
#include <QList>
#include <QRect>

namespace menuloom {

// Tiling horizontally: `count` bands, each as wide as the area, stacked from the top and filling
// its height; the first bands take the pixels left over by an uneven division.
QList<QRect> horizontalTiles(QSize area, int count);

}  // namespace menuloom
