/*
 * Computes where layers go on a printed page and paints them with QPainter, with every measure in
 * twips. layerSheetLayout and centredLayerPlace are pure arithmetic on the page size and the layer
 * pixel sizes, and fitAboutPageCentre finds a shrink factor. paintLayersPage ties them together:
 * it scales the painter to twips and chooses one centred layer or the sheet. It then shrinks the
 * drawing about the page centre when it would leave the page, and draws.
 */
#include "designer/export/layer_print.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace imageout {

LayerSheet layerSheetLayout(QSizeF page, const std::array<QSize, 3>& layers, double twipsPerPixel) {
    const double T = twipsPerPixel;
    const double PW = page.width(), PH = page.height();
    const double W1 = layers[0].width(), H1 = layers[0].height();
    const double W2 = layers[1].width(), H2 = layers[1].height();
    const double W3 = layers[2].width(), H3 = layers[2].height();
    // The frame is the Output layer's width plus six pixels on each side, centred. Example: with T
    // 15, W3 100 and page width 12000, left = (12000 - 1500) / 2 - 90 = 5160 and width = 1680.
    const double left = (PW - W3 * T) / 2 - 6 * T;
    const double width = W3 * T + 12 * T;
    LayerSheet sheet;
    // The frame starts three pixels above the first picture. It is as tall as three Template
    // heights plus 18 pixels.
    sheet.frame = QRectF(left, (PH - H1 * T) / 2 - H1 * T - 9 * T, width, 3 * H1 * T + 18 * T);
    // The middle picture is centred. The first sits a Template height plus six pixels above a
    // centred place, and the third the same distance below its own centred place.
    sheet.pictures[0] = QPointF((PW - W1 * T) / 2, (PH - H1 * T) / 2 - H1 * T - 6 * T);
    sheet.pictures[1] = QPointF((PW - W2 * T) / 2, (PH - H2 * T) / 2);
    sheet.pictures[2] = QPointF((PW - W3 * T) / 2, (PH - H3 * T) / 2 + H1 * T + 6 * T);
    // With all three heights equal, the rules fall three pixels above and below the middle
    // picture, halfway across the six-pixel gaps.
    const double upperRule = (PH - H3 * T) / 2 - 3 * T;
    const double lowerRule = (PH - H3 * T) / 2 + H1 * T + 3 * T;
    sheet.rules[0] = QLineF(left, upperRule, left + width, upperRule);
    sheet.rules[1] = QLineF(left, lowerRule, left + width, lowerRule);
    return sheet;
}

QPointF centredLayerPlace(QSizeF page, QSize layer, double twipsPerPixel) {
    return {(page.width() - twipsPerPixel * layer.width()) / 2, (page.height() - twipsPerPixel * layer.height()) / 2};
}

// Compares how far the drawing reaches from the centre on each side with the half page on that
// side, and the smallest ratio wins. Example: a page 1000 wide with the drawing from -250 to 1250
// has a reach of 750 against a half of 500, giving a scale of 2/3.
double fitAboutPageCentre(QSizeF page, const QRectF& drawn) {
    const QPointF centre(page.width() / 2, page.height() / 2);
    double scale = 1;
    const auto keep = [&scale](double half, double reach) {
        // Only a side that passes the page edge lowers the scale.
        if (reach > half && reach > 0) scale = std::min(scale, half / reach);
    };
    keep(centre.x(), centre.x() - drawn.left());
    keep(page.width() - centre.x(), drawn.right() - centre.x());
    keep(centre.y(), centre.y() - drawn.top());
    keep(page.height() - centre.y(), drawn.bottom() - centre.y());
    return scale;
}

PagePainted paintLayersPage(QPagedPaintDevice& device, const std::array<QImage, 4>& layers, int selectedLayer,
                            double twipsPerPixel) {
    QPainter painter;
    // If the device cannot start a page, nothing is drawn and the caller gets NotStarted.
    if (!painter.begin(&device)) return PagePainted::NotStarted;
    // A PDF keeps the layers' exact colours rather than a JPEG of them.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // From here on the painter's units are twips.
    const double perTwipX = device.logicalDpiX() / 1440.0, perTwipY = device.logicalDpiY() / 1440.0;
    // There are 1440 twips per inch, so a 600 dpi device gets 600/1440 device units per twip.
    painter.scale(perTwipX, perTwipY);
    // The page size in twips is the device's size divided by the same factors.
    const QSizeF page(device.width() / perTwipX, device.height() / perTwipY);
    const auto placeOf = [&](int index, QPointF at) {
        return QRectF(at, QSizeF(layers[static_cast<std::size_t>(index)].size()) * twipsPerPixel);
    };
    const auto paintLayer = [&](int index, QPointF at) {
        painter.drawImage(placeOf(index, at), layers[static_cast<std::size_t>(index)]);
    };
    // Shrinks what is about to be drawn within `drawn` about the page's centre when it is
    // larger than the page, keeping a margin of six layer pixels on the page.
    const auto fitOnPage = [&](const QRectF& drawn) {
        const double margin = 6 * twipsPerPixel;
        const double scale = fitAboutPageCentre(page, drawn.adjusted(-margin, -margin, margin, margin));
        if (scale >= 1) return;
        // Translate, scale and translate back shrink the drawing about the page centre: the centre
        // stays put and all else moves toward it. These transforms apply to every later drawing
        // call.
        painter.translate(page.width() / 2, page.height() / 2);
        painter.scale(scale, scale);
        painter.translate(-page.width() / 2, -page.height() / 2);
    };
    // Any other selectedLayer, 0 included, prints the sheet.
    if (selectedLayer >= 1 && selectedLayer <= 3) {
        const QPointF at =
            centredLayerPlace(page, layers[static_cast<std::size_t>(selectedLayer)].size(), twipsPerPixel);
        fitOnPage(placeOf(selectedLayer, at));
        paintLayer(selectedLayer, at);
    } else {
        const LayerSheet sheet =
            layerSheetLayout(page, {layers[1].size(), layers[2].size(), layers[3].size()}, twipsPerPixel);
        QRectF drawn = sheet.frame;
        // The fit uses the union of the frame and the pictures, since a picture wider than Output
        // reaches past the frame.
        for (int k = 1; k <= 3; ++k) drawn |= placeOf(k, sheet.pictures[static_cast<std::size_t>(k - 1)]);
        fitOnPage(drawn);
        // A zero-width pen is cosmetic: one device pixel wide whatever the scale.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(sheet.frame);
        paintLayer(1, sheet.pictures[0]);
        painter.drawLine(sheet.rules[0]);
        paintLayer(2, sheet.pictures[1]);
        painter.drawLine(sheet.rules[1]);
        paintLayer(3, sheet.pictures[2]);
    }
    painter.end();
    return PagePainted::Done;
}

}  // namespace imageout
