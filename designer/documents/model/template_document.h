#pragma once
// The drawn objects of one template document and the document members that go with them:
// object count, current object, edit rectangle, grid and snap settings, the grid lines.
#include <QImage>
#include <QSize>
#include <vector>

#include "designer/documents/model/caption_layout.h"
#include "designer/documents/model/template_object.h"

namespace documents {

// One grid line, from (x1, y1) to (x2, y2) in canvas pixels; it inverts the pixels under it.
struct GridLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

class TemplateDocument {
public:
    TemplateDocument();

    // Objects in index order, which is the stacking order (a higher index lies above).
    // Index 0 is the prototype that new objects copy; 1 to ObjCnt() are drawn objects,
    // deleted ones included.
    std::vector<TemplateObject> objects;

    int ObjCnt() const { return static_cast<int>(objects.size()) - 1; }
    TemplateObject& object(int i) { return objects.at(static_cast<size_t>(i)); }
    const TemplateObject& object(int i) const { return objects.at(static_cast<size_t>(i)); }
    TemplateObject& prototype() { return objects.front(); }
    const TemplateObject& prototype() const { return objects.front(); }
    bool isLive(int i) const { return i >= 1 && i <= ObjCnt() && object(i).isLive(); }

    int ObjIndex = 0;  // current object; 0 = none, the formatting commands then act on the prototype
    // Edit rectangle: left, right, top, bottom of the object being laid out or edited.
    int FTX1 = 0;
    int FTX2 = 0;
    int FTY1 = 0;
    int FTY2 = 0;
    int TemplateType = 0;  // 0 drawn template, 1 picture imported as the template
    int GridSpac = 0;      // grid spacing stored in the template file
    int SnapGrid = 1;      // 1 = snap to the grid
    int ShowGrid = 0;      // 1 = grid lines shown
    // Words counted on the current caption line; carries between layouts (see wrapCaption).
    int WordsOnLine = 0;

    std::vector<GridLine> gridLines;  // the lines 1 to GridCnt
    int GridCnt() const { return static_cast<int>(gridLines.size()); }

    // Appends an invisible object copied from the prototype, with an empty caption, at (-2, -2)
    // and 1 by 1 pixel, and makes it current. Returns its index. The painter draws grid lines
    // above every object, so no grid rebuild is needed to keep them on top.
    int NewObject();

    // Marks object i deleted and hides it; its index stays taken until the next read.
    void deleteObject(int i);

    // Lays out every object that is not deleted: snaps its geometry to whole pixels, sizes and
    // places its caption, shows it. Leaves the edit rectangle at the last object laid out.
    void DrawAll(const TextMeasurer& measurer = fontMeasurer());

    // Puts the current object on the edit rectangle and lays out its caption; nothing while no
    // object is current. Returns whether it did anything.
    bool TextSize(const TextMeasurer& measurer = fontMeasurer());

    // Puts object i (1 to ObjCnt) on the rectangle (x1, y1)-(x2, y2), sizes its caption label by the line
    // count and centres it vertically, and shows the object. When twice the margin exceeds the
    // width, the label keeps its previous place and width.
    void placeObject(int i, int x1, int x2, int y1, int y2, const TextMeasurer& measurer = fontMeasurer());

    // Removes all grid lines and, when ShowGrid is 1, lays them out anew every `spacing` pixels
    // across the whole screen from the canvas origin (the canvas clips them).
    void GridBreed(int spacing, QSize screenPixels);
};

}  // namespace documents
