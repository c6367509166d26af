// The layer pictures' keys: the window turns key events into codes, the key rules change the
// document, and the window does what the rules ask of it.
#include <QKeyEvent>

#include "designer/documents/frm_document.h"
#include "designer/documents/layer_canvas.h"
#include "designer/hosts/document_host.h"
#include "platform/basic_types.h"

namespace tintforge {

void frmDocument::Picture1_KeyDown(int Index, int KeyCode, int Shift) {
    (void)Index;  // every layer takes the same keys
    documents::CanvasKeyInput in;
    in.keyCode = KeyCode;
    in.shift = Shift;
    in.captionTyping = host_.captionBoxTag() == QLatin1String("U");
    in.fontSizeEntry = host_.fontSizeEntry();
    in.fontSizeEntries = host_.fontSizeEntries();
    const documents::CanvasKeyResult r =
        documents::canvasKeyDown(canvas, keyBurst_, in, [this](const QString& label) { UndoObjMake(0, label); });
    if (r.dirty) Dirty = platform::kTrue;
    if (r.endShapeCreation) host_.endShapeCreation();
    if (r.selectNone) SelectNone();
    if (r.redraw) redrawTemplate();
    canvas_->update();  // the markers and handles the key hid or showed
    if (r.captionBoxFollows) host_.AssertDrawTools();
    if (r.captionTag) host_.setCaptionBoxTag(*r.captionTag);
    if (r.fontSizeEntry) host_.selectFontSizeEntry(*r.fontSizeEntry);
    if (r.focusCanvas) canvas_->setFocus(Qt::OtherFocusReason);
    if (r.startCaption) host_.startCaption(*r.startCaption);
}

void frmDocument::Picture1_KeyUp(int Index, int KeyCode, bool autoRepeat) {
    (void)Index;
    const documents::CanvasKeyResult r = documents::canvasKeyUp(keyBurst_, KeyCode, autoRepeat);
    if (r.captionTag) host_.setCaptionBoxTag(*r.captionTag);
}

// A key other than a bare modifier ends a mouse gesture before it acts (Escape takes the
// gesture back instead); so does the canvas losing the keyboard, to a menu, a dialog or
// another window, since the release may then never come back to it.
bool frmDocument::eventFilter(QObject* watched, QEvent* event) {
    if (watched != canvas_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = documents::canvasKeyCode(key->key());
        const bool modifier = code == documents::KeyShift || code == documents::KeyCtrl || code == documents::KeyAlt ||
                              key->key() == Qt::Key_Meta || key->key() == Qt::Key_AltGr;
        // Escape during a mouse gesture takes the gesture back and keeps the selection.
        if (code == documents::KeyEscape) {
            if (event->type() == QEvent::KeyPress && cancelGripDrag()) return true;
            if (canvas.gestureRunning()) return false;
        } else if (event->type() != QEvent::KeyRelease && !modifier) {
            endGesture();
        }
        if (event->type() == QEvent::ShortcutOverride) return false;
        if (code == 0) {
            keyBurst_.end();
            return false;
        }
        if (event->type() == QEvent::KeyPress)
            Picture1_KeyDown(selectedTab(), code, documents::canvasShiftBits(static_cast<int>(key->modifiers())));
        else
            Picture1_KeyUp(selectedTab(), code, key->isAutoRepeat());
        return true;
    }
    case QEvent::FocusOut:
        keyBurst_.end();
        endGesture();
        break;
    case QEvent::MouseButtonPress: keyBurst_.end(); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmDocument::endGesture() {
    canvas_->endGesture();
    endGripDrag();
}

}  // namespace tintforge
