#pragma once
// Where a document window's parts go around its Template canvas. All sizes in pixels.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace tintforge {

struct DocumentLayout {
    QSize canvas;        // the canvas size; a layout never changes it
    QSize view;          // the part of the canvas the window shows; the rest scrolls into it
    QSize tabStrip;      // the tab strip holding the canvas
    QSize borderBox;     // the sunken frame around the canvas
    bool resizeBars = false;  // shown for a drawn template only
    QRect barRight;      // right resize bar
    QRect barBottom;     // bottom resize bar
    QPoint grip;         // corner grip
    int windowWidth = 0;     // outer width of the window
    int windowHeightBase = 0;  // PH + 50: the outer height before the frame's share is added
    QString coordText;   // status text
};

// canvasPos is the canvas's left and top; client is the main window's document area.
// templateType 0 is a drawn template, 1 a picture. A canvas wider than the area less 32 pixels,
// or higher than it less 80, is shown in a view of that size with scroll bars scrollBarExtent
// thick; the window is laid out around the view.
DocumentLayout computeDocumentLayout(QSize canvas, QPoint canvasPos, QSize client, int templateType,
                                     int scrollBarExtent = 0);

// "Skin: 400 x 300  (Width x Height)"
QString canvasSizeText(QSize canvas);

}  // namespace tintforge
