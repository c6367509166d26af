/*
 * Holds a template's objects with the prototype at index 0, and lays them out. NewObject and
 * deleteObject add objects and retire them without ever reusing or shifting an index. DrawAll and
 * TextSize both go through placeObject, which also writes the edit rectangle FTX1..FTY2 and wraps
 * the caption through wrapCaption and the given measurer. GridBreed builds the grid lines on its
 * own, using only ShowGrid.
 */
#include "designer/documents/model/template_document.h"

#include "platform/numeric.h"
#include "designer/documents/model/template_painter.h"

namespace documents {
namespace {

// Whole pixels of a coordinate: nearest, halves to even; never beyond 16 bits.
int wholePixels(double v) { return platform::roundClamped<int>(v, -32768, 32767); }

}  // namespace

// Index 0 is filled at once, so ObjCnt() starts at 0 and prototype() always has an element.
TemplateDocument::TemplateDocument() { objects.push_back(designPrototype()); }

int TemplateDocument::NewObject() {
    TemplateObject o = prototype();
    o.imgObject.visible = false;
    o.imgObject.deleted = false;
    o.lblText.caption.clear();
    // A placeholder off the canvas until the object is placed.
    o.imgObject.left = -2;
    o.imgObject.top = -2;
    o.imgObject.width = 1;
    o.imgObject.height = 1;
    o.lblText.left = -2;
    o.lblText.top = -2;
    o.lblText.width = 1;
    o.lblText.height = 1;
    objects.push_back(o);
    // After the push_back, ObjCnt() is the new object's index.
    ObjIndex = ObjCnt();
    return ObjIndex;
}

void TemplateDocument::deleteObject(int i) {
    // Index 0 is the prototype and is never deleted.
    if (i < 1 || i > ObjCnt()) return;
    object(i).imgObject.deleted = true;
    object(i).imgObject.visible = false;
}

void TemplateDocument::DrawAll(const TextMeasurer& measurer) {
    // Reset so that each full layout starts counting words afresh; wrapCaption carries the count
    // from one object to the next within the pass.
    WordsOnLine = 0;
    for (int i = 1; i <= ObjCnt(); ++i) {
        const ImgObject& img = object(i).imgObject;
        if (img.deleted) continue;
        const int x1 = wholePixels(img.left);
        const int y1 = wholePixels(img.top);
        // With left 10.4 and width 5.5: x1 is 10 and x2 is round(15.5) = 16, so the object ends up
        // 6 pixels wide.
        const int x2 = wholePixels(x1 + img.width);
        const int y2 = wholePixels(y1 + img.height);
        placeObject(i, x1, x2, y1, y2, measurer);
    }
}

bool TemplateDocument::TextSize(const TextMeasurer& measurer) {
    if (ObjIndex < 1 || ObjIndex > ObjCnt()) return false;
    placeObject(ObjIndex, FTX1, FTX2, FTY1, FTY2, measurer);
    return true;
}

void TemplateDocument::placeObject(int i, int x1, int x2, int y1, int y2, const TextMeasurer& measurer) {
    if (i < 1 || i > ObjCnt()) return;
    FTX1 = x1;
    FTX2 = x2;
    FTY1 = y1;
    FTY2 = y2;
    TemplateObject& o = object(i);
    o.imgObject.left = x1;
    o.imgObject.top = y1;
    o.imgObject.width = x2 - x1;
    o.imgObject.height = y2 - y1;

    LblText& label = o.lblText;
    const int margin = label.margin;
    // For x1 0, x2 100 and margin 4 the caption wraps in 94 pixels, while the label gets a width
    // of 92.
    const int available = x2 - x1 - 2 * margin + 2;
    const CaptionLines wrapped = wrapCaption(
        label.caption, available, [&](const QString& t) { return measurer.textWidth(t, label); }, WordsOnLine);
    label.height = static_cast<double>(wrapped.count) * measurer.lineHeight(label);
    const int labelWidth = x2 - x1 - 2 * margin;
    if (labelWidth >= 0) {
        label.left = x1 + margin;
        // Centres the label in the box: for a box 40 high and a label 20 high, the top is y1 +
        // 9.5.
        label.top = y1 + ((y2 - y1) - label.height) / 2.0 - 0.5;
        label.width = labelWidth;
    }
    o.imgObject.visible = true;
}

void TemplateDocument::GridBreed(int spacing, QSize screenPixels) {
    gridLines.clear();
    // The old lines are cleared first, so a hidden grid leaves none. A spacing below 1 would never
    // move the loops forward.
    if (ShowGrid != 1 || spacing < 1) return;
    // The loop includes 0 and every multiple up to the edge: width 10 with spacing 4 gives x = 0,
    // 4 and 8.
    for (int x = 0; x <= screenPixels.width(); x += spacing)
        gridLines.push_back({x, 0, x, screenPixels.height()});
    for (int y = 0; y <= screenPixels.height(); y += spacing)
        gridLines.push_back({0, y, screenPixels.width(), y});
}

}  // namespace documents
