#pragma once
// Where the child windows go when the Window menu arranges them.
#include <QRect>
#include <QSize>
#include <vector>

namespace tintforge {

enum class ArrangeMode { Cascade = 0, TileHorizontal = 1, TileVertical = 2, ArrangeIcons = 3 };

// The places of `count` windows in an area: tiled horizontally they lie one above the other,
// each as wide as the area; tiled vertically side by side, each as high as the area.
std::vector<QRect> tiledPlaces(ArrangeMode mode, int count, QSize area);

}  // namespace tintforge
