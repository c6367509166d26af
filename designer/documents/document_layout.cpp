/*
 * Computes a document window's sizes and positions from its canvas size, the main window's
 * document area and whether the template is drawn. It keeps no state.
 */
#include "document_layout.h"

#include <algorithm>

namespace tintforge {

QString canvasSizeText(QSize canvas) {
    return QStringLiteral("Skin: %1 x %2  (Width x Height)").arg(canvas.width()).arg(canvas.height());
}

DocumentLayout computeDocumentLayout(QSize canvas, QPoint canvasPos, QSize client, int templateType,
                                     int scrollBarExtent) {
    DocumentLayout l;
    l.canvas = canvas.expandedTo(QSize(1, 1));
    // The room left for the view is the area less 32 across and 80 down, and never less than one
    // pixel.
    const int maxWidth = std::max(client.width() - 32, 1);
    const int maxHeight = std::max(client.height() - 80, 1);
    // A scroll bar along one side takes room from the other.
    bool across = l.canvas.width() > maxWidth;
    bool down = l.canvas.height() > maxHeight;
    // Example with a 500 x 400 room and 16-pixel bars: a 600 x 390 canvas sets across, then 390 +
    // 16 > 400 sets down too, and the view becomes 500 x 400.
    if (across && !down) down = l.canvas.height() + scrollBarExtent > maxHeight;
    if (down && !across) across = l.canvas.width() + scrollBarExtent > maxWidth;
    const int pw = std::min(l.canvas.width() + (down ? scrollBarExtent : 0), maxWidth);
    const int ph = std::min(l.canvas.height() + (across ? scrollBarExtent : 0), maxHeight);
    l.view = {pw, ph};
    const bool drawn = templateType == 0;

    int tabWidth = 246;
    l.windowWidth = 261;
    // Views up to 230 wide keep the 261-pixel minimum window. A drawn template's tab strip and
    // window are 3 pixels wider than a picture's.
    if (pw > 230) {
        tabWidth = drawn ? pw + 16 : pw + 13;
        l.windowWidth = drawn ? pw + 31 : pw + 28;
    }
    l.borderBox = {pw + 4, ph + 4};
    l.tabStrip = {tabWidth, drawn ? ph + 41 : ph + 38};
    l.resizeBars = drawn;
    if (drawn) {
        const int pl = canvasPos.x();
        const int pt = canvasPos.y();
        l.barRight = QRect(pl + pw + 3, pt, 4, ph - 1);
        l.barBottom = QRect(pl, pt + ph + 3, pw - 1, 4);
        l.grip = QPoint(l.barRight.left() - 8, l.barBottom.top() - 8);
    }
    l.windowHeightBase = ph + 50;
    l.coordText = canvasSizeText(l.canvas);
    return l;
}

}  // namespace tintforge
