#pragma once
// Drawing a picture from the clipboard into a layer: tiled over it, stretched to it, or once at
// its top-left corner in its own size.
#include <QImage>
#include <QPoint>
#include <vector>

namespace tintforge {

enum class PasteMode {
    Tile,        // Option1(0) "Tile Image"
    Scale,       // Option1(1) "Scale Image to Fit"
    NoOperation  // Option1(2) "No Operation"
};

// Where the tiles of a w x h picture go on a layer: rows 0 to Int(H / h) + 1, and in each row
// columns 0 to Int(W / w) + 1, row by row. Tiles that fall outside the layer are clipped.
std::vector<QPoint> tileOrigins(QSize layer, QSize picture);

// The layer with the picture drawn into it; the layer keeps its size and format. A null picture
// leaves the layer as it is.
QImage pastedIntoLayer(const QImage& layer, const QImage& picture, PasteMode mode);

}  // namespace tintforge
