#pragma once
// Printing a document's layers on a page measured in twips: one layer centred, or the three
// layers in a framed column, the layer sheet. T is the twips one layer pixel takes on the page.
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <array>

class QPagedPaintDevice;

namespace imageout {

// Every place in twips. Index 0 of `pictures` is layer 1 (Template), 1 Texture, 2 Output.
struct LayerSheet {
    QRectF frame;                    // an outline, not filled
    std::array<QPointF, 3> pictures;  // top-left corners; each picture keeps its natural size
    std::array<QLineF, 2> rules;      // the horizontal lines between the pictures
};

// The frame and rules take their width from the Output layer, the upper places from the
// Template layer's height, the lower rule and the last picture from the Output layer's height.
// `layers` holds the pixel sizes of layers 1 to 3 at index 0 to 2.
LayerSheet layerSheetLayout(QSizeF page, const std::array<QSize, 3>& layers, double twipsPerPixel);

// The top-left corner of a layer centred on the page.
QPointF centredLayerPlace(QSizeF page, QSize layer, double twipsPerPixel);

// The scale, at most 1, that keeps `drawn` on the page when the drawing is shrunk about the
// page's centre: 1 when it already lies on the page.
double fitAboutPageCentre(QSizeF page, const QRectF& drawn);

// What went onto the page.
enum class PagePainted { Done, NotStarted };

// Paints one page on the device: the layer `selectedLayer` (1 to 3) of `layers` centred, or
// with `selectedLayer` 0 the layer sheet of layers 1 to 3 (index 0 of `layers` is unused).
// The page is the device's printable area; a drawing larger than the page is shrunk about the
// page's centre until it fits with a margin of six layer pixels. The painter ends when the page
// is done.
PagePainted paintLayersPage(QPagedPaintDevice& device, const std::array<QImage, 4>& layers, int selectedLayer,
                            double twipsPerPixel);

}  // namespace imageout
