#pragma once
// The drawing toolbar's commands over a template document: the canvas tool, the shape, border,
// fill, text styles and alignment of the current object (the prototype while none is current),
// deleting objects and the stacking-order moves. No widgets: the main window reads its buttons,
// calls these and does what the result asks.
#include <QString>
#include <QStringList>

#include "designer/documents/model/canvas_controller.h"
#include "designer/documents/model/canvas_keys.h"

namespace documents {

// The main window's tool settings the commands read and write.
struct DrawingTools {
    int drawTool = ToolPointer;  // DrawTool
    int shapeKind = 0;           // NewShapeKind
    int fillStyle = 1;           // NewFillStyle
    int borderStyle = 1;         // NewBorderStyle
    bool operator==(const DrawingTools&) const = default;
};

struct DrawingCommandInput {
    QString key;              // the clicked button's key
    bool objectLayer = true;  // a drawn template showing its Template layer
    bool pressed = false;     // the clicked check button's state after the click
    QStringList fontNames;    // what an object line may name as its font (stacking-order moves)
};

struct DrawingCommandResult {
    bool changed = false;  // the template changed: it is unsaved and drawn again
    bool beep = false;
};

// A click on a drawing toolbar button. `snapshot` is called before the first change of a
// template object; on an image template, where objects are only the settings of new boxes, no
// snapshot is taken and nothing is marked changed. TextDown and ReTemplate are the window's.
DrawingCommandResult drawingToolbarCommand(CanvasController& canvas, DrawingTools& tools,
                                           const DrawingCommandInput& in, const SnapshotRecorder& snapshot);

// Entry n (1 "No Border" to 6 "Dash-Dot-Dot") of the border button's list.
DrawingCommandResult borderStyleChosen(CanvasController& canvas, DrawingTools& tools, int entry,
                                       const SnapshotRecorder& snapshot);

}  // namespace documents
