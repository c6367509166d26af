#include "designer/documents/model/canvas_keys.h"

#include <Qt>

#include "platform/numeric.h"

namespace documents {
namespace {

int wholePixels(double v) { return platform::roundClamped<int>(v, -32768, 32767); }

// The selected objects that exist, in list order; entries are object indices as text.
template <typename F>
void forEachSelected(const TemplateDocument& doc, const QStringList& selList, F&& f) {
    for (const QString& entry : selList) {
        bool ok = false;
        const int k = entry.trimmed().toInt(&ok);
        if (ok && k >= 1 && k <= doc.ObjCnt()) f(k);
    }
}

// Moves every selected object, keeping its size.
void moveSelected(TemplateDocument& doc, const QStringList& selList, int dx, int dy) {
    forEachSelected(doc, selList, [&](int k) {
        TemplateObject& o = doc.object(k);
        o.imgObject.left += dx;
        o.imgObject.top += dy;
        o.lblText.left += dx;
        o.lblText.top += dy;
    });
}

// The edit rectangle taken from the current object's box.
void loadEditRectangle(TemplateDocument& doc) {
    if (doc.ObjIndex < 0 || doc.ObjIndex > doc.ObjCnt()) return;
    const ImgObject& box = doc.object(doc.ObjIndex).imgObject;
    doc.FTX1 = wholePixels(box.left);
    doc.FTX2 = wholePixels(doc.FTX1 + box.width);
    doc.FTY1 = wholePixels(box.top);
    doc.FTY2 = wholePixels(doc.FTY1 + box.height);
}

bool isStepKey(int code) { return code >= KeyPageUp && code <= KeyDown; }
bool isArrow(int code) { return code >= KeyLeft && code <= KeyDown; }

// One side of the edit rectangle: both edges move by `step`, or with `whole` false the far edge
// alone, unless the side would fall below 3 pixels (the handles' own limit).
void nudgeEdges(int& near, int& far, int step, bool whole) {
    if (whole) {
        near += step;
        far += step;
    } else if (step > 0 || far + step - near >= 3) {
        far += step;
    }
}

// Before the first change of a burst of this kind: one snapshot for the whole burst.
void beginBurst(KeyBurst& burst, KeyBurst::Kind kind, const QString& label, const SnapshotRecorder& snapshot) {
    if (burst.kind == kind) return;
    snapshot(label);
    burst.kind = kind;
}

// Page keys, Home, End and the arrows on a non-empty selection.
CanvasKeyResult stepKey(TemplateDocument& doc, QStringList& selList, KeyBurst& burst, const CanvasKeyInput& in,
                        const SnapshotRecorder& snapshot) {
    CanvasKeyResult r;
    if (isArrow(in.keyCode)) {
        beginBurst(burst, KeyBurst::Nudge, QStringLiteral("Nudge"), snapshot);
        r.dirty = true;
    } else {
        burst.end();
    }
    r.markersHidden = true;
    r.handlesHidden = true;
    loadEditRectangle(doc);
    int dx = 0;
    int dy = 0;
    const bool whole = in.shift == 0;  // without a modifier the whole rectangle moves
    switch (in.keyCode) {
    case KeyPageUp:
        if (in.fontSizeEntry < in.fontSizeEntries - 1) r.fontSizeEntry = in.fontSizeEntry + 1;
        break;
    case KeyPageDown:
        if (in.fontSizeEntry > 0) r.fontSizeEntry = in.fontSizeEntry - 1;
        break;
    default:
        dx = in.keyCode == KeyLeft ? -1 : in.keyCode == KeyRight ? 1 : 0;
        dy = in.keyCode == KeyUp ? -1 : in.keyCode == KeyDown ? 1 : 0;
        nudgeEdges(doc.FTX1, doc.FTX2, dx, whole);
        nudgeEdges(doc.FTY1, doc.FTY2, dy, whole);
        break;
    }
    moveSelected(doc, selList, dx, dy);
    doc.TextSize();
    r.redraw = dx != 0 || dy != 0;
    r.focusCanvas = true;
    return r;
}

}  // namespace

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

int canvasShiftBits(int qtModifiers) {
    int bits = 0;
    if (qtModifiers & Qt::ShiftModifier) bits |= kShiftBit;
    if (qtModifiers & Qt::ControlModifier) bits |= kCtrlBit;
    if (qtModifiers & Qt::AltModifier) bits |= kAltBit;
    return bits;
}

CanvasKeyResult canvasKeyDown(TemplateDocument& doc, QStringList& selList, KeyBurst& burst,
                              const CanvasKeyInput& in, const SnapshotRecorder& snapshot) {
    CanvasKeyResult r;
    const int code = in.keyCode;
    if (code == KeyDelete) {
        burst.end();
        r.markersHidden = true;
        snapshot(QStringLiteral("DELShape"));
        forEachSelected(doc, selList, [&](int k) { doc.deleteObject(k); });
        r.endShapeCreation = true;
        r.selectNone = true;
        r.dirty = true;
        r.redraw = true;
        return r;
    }
    if (code == KeyEscape) {
        burst.end();
        selList.clear();
        r.markersShown = true;
        return r;
    }
    if (isStepKey(code)) {
        if (selList.isEmpty()) {
            burst.end();
            return r;
        }
        return stepKey(doc, selList, burst, in, snapshot);
    }
    if (code == KeyCtrl) {
        burst.end();
        r.captionTag = QStringLiteral("L");
        return r;
    }
    if (code == KeyBackspace) {
        const int k = doc.ObjIndex >= 1 && doc.ObjIndex <= doc.ObjCnt() ? doc.ObjIndex : 0;
        QString& caption = doc.object(k).lblText.caption;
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
    if (code >= KeySpace && code <= 126 && in.captionTyping) r.startCaption = QChar(code);
    return r;
}

CanvasKeyResult canvasKeyUp(KeyBurst& burst, int keyCode, bool autoRepeat) {
    CanvasKeyResult r;
    if (!autoRepeat) burst.end();
    if (keyCode == KeyCtrl) r.captionTag = QStringLiteral("U");
    return r;
}

}  // namespace documents
