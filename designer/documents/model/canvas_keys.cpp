/*
 * Turns a key pressed or released on a layer picture into changes to the controller's document,
 * selection and edit rectangle, plus a CanvasKeyResult the window applies afterwards.
 * canvasKeyCode first maps Qt keys to the codes the rules use, and canvasKeyDown then sorts by
 * code: Delete, Escape, the step keys (handled by stepKey), Ctrl, Backspace and printable
 * characters. The caller's KeyBurst lives across calls. beginBurst takes one snapshot at the first
 * key of a run of nudges or caption clears, and a key of another kind, or a real release in
 * canvasKeyUp, ends the run so the next one takes its own snapshot.
 */
#include "designer/documents/model/canvas_keys.h"

#include <Qt>

namespace documents {
namespace {

// Relies on the enum order: codes 33 to 40 are PageUp, PageDown, End, Home and the four arrows.
bool isStepKey(int code) { return code >= KeyPageUp && code <= KeyDown; }
bool isArrow(int code) { return code >= KeyLeft && code <= KeyDown; }

// One side of the edit rectangle: both edges move by `step`, or with `whole` false the far edge
// alone, unless the side would fall below 3 pixels (the handles' own limit).
void nudgeEdges(int& near, int& far, int step, bool whole) {
    // Moving the whole side has no size limit; only shrinking the far edge is limited.
    if (whole) {
        near += step;
        far += step;
    } else if (step > 0 || far + step - near >= 3) {
        // The far edge grows freely and shrinks only while 3 pixels remain. For example, with near
        // 10 and far 14, a step of -1 gives 13, but a second step would leave 2 pixels, so far
        // stays at 13.
        far += step;
    }
}

// Before the first change of a burst of this kind: one snapshot for the whole burst.
void beginBurst(KeyBurst& burst, KeyBurst::Kind kind, const QString& label, const SnapshotRecorder& snapshot) {
    // A run of the same kind is already going: its first snapshot covers this key too, so no new
    // one is taken.
    if (burst.kind == kind) return;
    snapshot(label);
    burst.kind = kind;
}

// Page keys, Home, End and the arrows on a non-empty selection.
CanvasKeyResult stepKey(CanvasController& canvas, KeyBurst& burst, const CanvasKeyInput& in,
                        const SnapshotRecorder& snapshot) {
    TemplateDocument& doc = canvas.document();
    CanvasKeyResult r;
    // Only arrows change objects, so only they snapshot and mark the document dirty. Page keys
    // merely pick a font-size entry, and Home and End move nothing, so all of these end the burst.
    if (isArrow(in.keyCode)) {
        beginBurst(burst, KeyBurst::Nudge, QStringLiteral("Nudge"), snapshot);
        r.dirty = true;
    } else {
        burst.end();
    }
    // The markers are hidden and the edit rectangle is reloaded from the current object before any
    // nudge, so the step applies to its present box.
    canvas.HideSels();
    canvas.loadEditRect(doc.ObjIndex);
    canvas.ShowSelBox(false);
    int dx = 0;
    int dy = 0;
    // Any modifier bit, whether Shift, Ctrl or Alt, resizes instead of moving.
    const bool whole = in.shift == 0;  // without a modifier the whole rectangle moves
    switch (in.keyCode) {
    case KeyPageUp:
        // With no entry selected (-1), PageUp picks entry 0; at the last entry it picks nothing.
        if (in.fontSizeEntry < in.fontSizeEntries - 1) r.fontSizeEntry = in.fontSizeEntry + 1;
        break;
    case KeyPageDown:
        if (in.fontSizeEntry > 0) r.fontSizeEntry = in.fontSizeEntry - 1;
        break;
    default:
        // Home and End leave dx and dy at 0, so they reach MoveSels and TextSize with no movement
        // and no redraw.
        dx = in.keyCode == KeyLeft ? -1 : in.keyCode == KeyRight ? 1 : 0;
        dy = in.keyCode == KeyUp ? -1 : in.keyCode == KeyDown ? 1 : 0;
        nudgeEdges(doc.FTX1, doc.FTX2, dx, whole);
        nudgeEdges(doc.FTY1, doc.FTY2, dy, whole);
        break;
    }
    canvas.MoveSels(dx, dy);
    canvas.TextSize();
    r.redraw = dx != 0 || dy != 0;
    r.focusCanvas = true;
    return r;
}

}  // namespace

// Qt's letter and digit key values equal their character codes, so they pass through unchanged.
int canvasKeyCode(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    switch (qtKey) {
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_Backspace: return KeyBackspace;
    case Qt::Key_Shift: return KeyShift;
    case Qt::Key_Control: return KeyCtrl;
    case Qt::Key_Alt: return KeyAlt;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_PageUp: return KeyPageUp;
    case Qt::Key_PageDown: return KeyPageDown;
    case Qt::Key_End: return KeyEnd;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Delete: return KeyDelete;
    default: return 0;
    }
}

CanvasKeyResult canvasKeyDown(CanvasController& canvas, KeyBurst& burst, const CanvasKeyInput& in,
                              const SnapshotRecorder& snapshot) {
    TemplateDocument& doc = canvas.document();
    CanvasKeyResult r;
    const int code = in.keyCode;
    // Delete always snapshots and reports the document dirty, even when the selection is empty.
    if (code == KeyDelete) {
        burst.end();
        canvas.HideSels();
        snapshot(QStringLiteral("DELShape"));
        // Each index in selList goes to deleteObject in the order it was selected.
        for (int k : canvas.selList) doc.deleteObject(k);
        r.endShapeCreation = true;
        r.selectNone = true;
        r.dirty = true;
        r.redraw = true;
        return r;
    }
    if (code == KeyEscape) {
        burst.end();
        // Escape clears the selection and its markers without touching the objects, so the result
        // asks nothing of the window.
        canvas.selList.clear();
        canvas.ShowSels(false);
        return r;
    }
    if (isStepKey(code)) {
        // A step key with nothing selected does nothing beyond ending the burst.
        if (canvas.selList.empty()) {
            burst.end();
            return r;
        }
        return stepKey(canvas, burst, in, snapshot);
    }
    if (code == KeyCtrl) {
        burst.end();
        // Tag "L" stops typing from starting a caption until canvasKeyUp sets "U" again at Ctrl's
        // release.
        r.captionTag = QStringLiteral("L");
        return r;
    }
    if (code == KeyBackspace) {
        // An ObjIndex outside 1 to ObjCnt falls back to the prototype, object 0.
        const int k = doc.ObjIndex >= 1 && doc.ObjIndex <= doc.ObjCnt() ? doc.ObjIndex : 0;
        QString& caption = doc.object(k).lblText.caption;
        // Repeated Backspaces stay one undo step. An already empty caption returns early without
        // ending that run.
        if (burst.kind != KeyBurst::CaptionClear) burst.end();
        if (caption.isEmpty()) return r;
        // The prototype is no object of the drawing: its caption, as the caption box sets it,
        // takes no snapshot.
        if (k > 0) beginBurst(burst, KeyBurst::CaptionClear, QStringLiteral("BackSpace"), snapshot);
        caption.clear();
        r.dirty = true;
        r.redraw = true;
        r.captionBoxFollows = true;
        return r;
    }
    burst.end();
    // Only codes 32 to 126 start a caption, and only while the caption box allows typing; code 0
    // and the modifier keys fall outside.
    if (code >= KeySpace && code <= 126 && in.captionTyping) r.startCaption = QChar(code);
    return r;
}

CanvasKeyResult canvasKeyUp(KeyBurst& burst, int keyCode, bool autoRepeat) {
    CanvasKeyResult r;
    // An auto-repeat release keeps the burst, so holding an arrow down makes a single undo step.
    if (!autoRepeat) burst.end();
    if (keyCode == KeyCtrl) r.captionTag = QStringLiteral("U");
    return r;
}

}  // namespace documents
