/*
 * Carries out the drawing toolbar's buttons and the border-style list on the controller's document
 * and the caller's DrawingTools, reporting a beep or a change through DrawingCommandResult.
 * drawingToolbarCommand sorts by button key. Tool buttons only set tools.drawTool, while the
 * style, alignment and font buttons edit the current object, or the prototype (object 0) when none
 * is current, through one edit path. That path takes a snapshot labelled with the key, and reports
 * a change, only for a drawn template (TemplateType 0). KillShape goes to killShape, and the four
 * z-order keys go through MoveObjectZOrder, with the snapshot passed as a callback and selList
 * kept following the moved object.
 */
#include "designer/documents/model/drawing_commands.h"

#include <algorithm>
#include <cstdlib>

#include "designer/documents/model/z_order.h"

namespace documents {
namespace {

// Any ObjIndex from 0 to ObjCnt counts, 0 being the prototype; anything else falls back to 0.
int currentOrPrototype(const TemplateDocument& doc) {
    return doc.ObjIndex >= 0 && doc.ObjIndex <= doc.ObjCnt() ? doc.ObjIndex : 0;
}

// Deletes the current object, or with none current the selected objects; never the prototype.
// No object is current afterwards.
DrawingCommandResult killShape(CanvasController& canvas, const SnapshotRecorder& snapshot) {
    TemplateDocument& doc = canvas.document();
    DrawingCommandResult r;
    std::vector<int> doomed;
    // A live current object is deleted alone. Otherwise the live selected objects are collected,
    // each only once, even if selList repeats it.
    if (doc.isLive(doc.ObjIndex)) {
        doomed.push_back(doc.ObjIndex);
    } else {
        for (int k : canvas.selList)
            if (doc.isLive(k) && std::find(doomed.begin(), doomed.end(), k) == doomed.end()) doomed.push_back(k);
    }
    // Nothing live to delete: no snapshot is taken and the result reports no change.
    if (doomed.empty()) return r;
    snapshot(QStringLiteral("KillShape"));
    for (int k : doomed) doc.deleteObject(k);
    // The handles are hidden before ObjIndex is reset, while they still belong to the deleted
    // object.
    canvas.ShowSelBox(false);
    doc.ObjIndex = 0;
    // Drops the selection entries that are no longer live, then shows markers only for what
    // remains, with no current object.
    std::erase_if(canvas.selList, [&](int k) { return !doc.isLive(k); });
    canvas.HideSels();
    canvas.ShowSels(false);
    r.changed = true;
    return r;
}

int moveCode(const QString& key) {
    if (key == QLatin1String("BringForward")) return BringForward;
    if (key == QLatin1String("BringToFront")) return BringToFront;
    if (key == QLatin1String("SendBackward")) return SendBackward;
    if (key == QLatin1String("SendToBack")) return SendToBack;
    // 0 makes the else-if chain in drawingToolbarCommand fall through, leaving the result
    // unchanged for an unknown key.
    return 0;
}

DrawingCommandResult zOrder(CanvasController& canvas, int code, const DrawingCommandInput& in,
                            const SnapshotRecorder& snapshot) {
    TemplateDocument& doc = canvas.document();
    DrawingCommandResult r;
    // Setting CapDrag to -1 clears the mark of a handle gesture before the objects are reordered.
    canvas.CapDrag = -1;
    const ZOrderResult move =
        MoveObjectZOrder(doc, doc.ObjIndex, code, in.fontNames, [&] { snapshot(in.key); });
    followMove(canvas.selList, move);
    // Any other outcome of MoveObjectZOrder gives neither a beep nor a change.
    r.beep = move.outcome == ZOrderResult::Beep;
    r.changed = move.outcome == ZOrderResult::Moved;
    return r;
}

}  // namespace

DrawingCommandResult drawingToolbarCommand(CanvasController& canvas, DrawingTools& tools,
                                           const DrawingCommandInput& in, const SnapshotRecorder& snapshot) {
    TemplateDocument& doc = canvas.document();
    DrawingCommandResult r;
    const QString& key = in.key;
    const bool drawn = doc.TemplateType == 0;
    TemplateObject& o = doc.object(currentOrPrototype(doc));
    // An edit of object k (or the prototype), after its snapshot.
    auto edit = [&](auto&& change) {
        if (drawn) snapshot(key);
        change();
        r.changed = drawn;
    };
    auto setShape = [&](int shape) {
        // The object's fill and border take the shape only on the object layer, but the tool's
        // shape kind follows either way.
        if (in.objectLayer)
            edit([&] { o.shpFill.shape = o.shpBorder.shape = shape; });
        tools.shapeKind = shape;
    };
    if (key == QLatin1String("Pointer")) tools.drawTool = ToolPointer;
    else if (key == QLatin1String("SamplePixel")) tools.drawTool = ToolSamplePixel;
    else if (key == QLatin1String("DrawBox")) {
        if (in.objectLayer) {
            // Clearing the current object first means the box tool's next drag makes a new object
            // instead of acting on the old one.
            doc.ObjIndex = 0;
            tools.drawTool = ToolNewObject;
        } else {
            tools.drawTool = ToolPaintBox;
        }
    } else if (key == QLatin1String("DrawLine")) tools.drawTool = ToolLine;
    else if (key == QLatin1String("DrawPixel")) tools.drawTool = ToolPixel;
    else if (key == QLatin1String("KillShape")) r = killShape(canvas, snapshot);
    else if (key == QLatin1String("TextLeft")) edit([&] { o.lblText.alignment = AlignLeft; });
    else if (key == QLatin1String("TextCenter")) edit([&] { o.lblText.alignment = AlignCentre; });
    else if (key == QLatin1String("TextRight")) edit([&] { o.lblText.alignment = AlignRight; });
    else if (key == QLatin1String("DrawRect")) setShape(raster::BoxRectangle);
    else if (key == QLatin1String("DrawRndd")) setShape(raster::BoxRoundedRectangle);
    else if (key == QLatin1String("DrawCirc")) setShape(raster::BoxOval);
    else if (key == QLatin1String("DrawBorder")) {
        edit([&] {
            const int style = o.shpBorder.borderStyle;
            // Cycles the border style. Below kLastBorderStyle the style steps to its absolute
            // value plus 1, so 2 becomes 3; at the last style it wraps to LineNone. The fill
            // copies the result.
            o.shpBorder.borderStyle = style < kLastBorderStyle ? std::abs(style) + 1 : raster::LineNone;
            o.shpFill.borderStyle = o.shpBorder.borderStyle;
        });
        tools.borderStyle = o.shpBorder.borderStyle;
    } else if (key == QLatin1String("DrawFill")) {
        edit([&] {
            // abs(b - 1) toggles 0 and 1. The fill's border style then takes the same value as its
            // back style.
            o.shpFill.backStyle = std::abs(o.shpFill.backStyle - 1);
            o.shpFill.borderStyle = o.shpFill.backStyle;
        });
        tools.fillStyle = o.shpFill.backStyle;
    } else if (key == QLatin1String("Bold")) edit([&] { o.lblText.fontBold = in.pressed; });
    else if (key == QLatin1String("Italic")) edit([&] { o.lblText.fontItalic = in.pressed; });
    else if (key == QLatin1String("Underline")) edit([&] { o.lblText.fontUnderline = in.pressed; });
    else if (const int code = moveCode(key)) r = zOrder(canvas, code, in, snapshot);
    return r;
}

DrawingCommandResult borderStyleChosen(CanvasController& canvas, DrawingTools& tools, int entry,
                                       const SnapshotRecorder& snapshot) {
    DrawingCommandResult r;
    // List entries count from 1, so entry e sets style e - 1; entries outside 1 to
    // kLastBorderStyle + 1 do nothing.
    if (entry < 1 || entry > kLastBorderStyle + 1) return r;
    TemplateDocument& doc = canvas.document();
    TemplateObject& o = doc.object(currentOrPrototype(doc));
    // As with toolbar edits, only a drawn template snapshots before the change and reports it.
    if (doc.TemplateType == 0) {
        snapshot(QStringLiteral("DrawBorder"));
        r.changed = true;
    }
    o.shpBorder.borderStyle = entry - 1;
    tools.borderStyle = o.shpBorder.borderStyle;
    o.shpFill.borderStyle = o.shpBorder.borderStyle;
    return r;
}

}  // namespace documents
