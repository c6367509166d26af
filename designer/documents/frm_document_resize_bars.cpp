// The canvas's resize grips: dragging one gives the Template canvas a new size.
#include <QEvent>
#include <QFrame>
#include <QMouseEvent>

#include "designer/documents/frm_document.h"
#include "designer/documents/layer_canvas.h"
#include "designer/hosts/document_host.h"
#include "platform/events.h"

namespace tintforge {
namespace {

// Hands a grip's left-button presses, moves and releases to the document window.
class GripEvents final : public QObject {
public:
    GripEvents(frmDocument& doc, std::array<std::pair<QFrame*, ResizeGrip>, 3> grips)
        : QObject(&doc), doc_(doc), grips_(grips) {
        for (const auto& g : grips_) g.first->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        for (const auto& [frame, grip] : grips_) {
            if (frame != watched) continue;
            auto* e = static_cast<QMouseEvent*>(event);
            if (type == QEvent::MouseButtonPress && e->button() == Qt::LeftButton)
                doc_.fraDrag_MouseDown(grip, e->position(), e->globalPosition());
            else if (type == QEvent::MouseMove)
                doc_.fraDrag_MouseMove(grip, e->globalPosition());
            else if (type == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton)
                doc_.fraDrag_MouseUp(grip);
            return true;
        }
        return false;
    }

private:
    frmDocument& doc_;
    std::array<std::pair<QFrame*, ResizeGrip>, 3> grips_;
};

}  // namespace

void frmDocument::installGripHandlers() {
    new GripEvents(*this, {{{fraDragH_, ResizeGrip::Bottom}, {fraDragV_, ResizeGrip::Right},
                            {fraDragZ_, ResizeGrip::Corner}}});
}

void frmDocument::fraDrag_MouseDown(ResizeGrip grip, QPointF within, QPointF pointer) {
    // The grips belong to the canvas: its keys (Escape) and its losing the focus reach the drag.
    canvas_->setFocus(Qt::MouseFocusReason);
    endGripDrag();  // the release of an earlier drag went elsewhere
    gripTicket_ = 0;
    beginGripHold();
    resizeDrag_.press({DragBar, DragBaZ, canvas.UndoState}, grip, within, pointer, canvasSize());
}

void frmDocument::fraDrag_MouseMove(ResizeGrip grip, QPointF pointer) {
    const auto step = resizeDrag_.move({DragBar, DragBaZ, canvas.UndoState}, grip, pointer);
    if (!step) return;
    if (step->recordSnapshot) gripTicket_ = UndoObjMake(3, QString::fromLatin1(gripSnapshotName(grip)));
    resizeCanvas(step->size, false);
    platform::pumpEvents();
    resizeDrag_.moveDone(grip);
}

void frmDocument::fraDrag_MouseUp(ResizeGrip grip) {
    if (!resizeDrag_.pressed(grip)) return;  // the drag has ended already
    const QSize before = resizeDrag_.pressSize();
    const ResizeBarDrag::Release r = resizeDrag_.release({DragBar, DragBaZ, canvas.UndoState}, grip);
    const QSize after = canvasSize();
    gripTicket_ = 0;
    if (after != before) Dirty = -1;
    // A side the drag did not change leaves its slider alone: nothing to snap or mark.
    if (r.height && after.height() != before.height()) host_.canvasSizeFromGrip(0, after.height());
    if (r.width && after.width() != before.width()) host_.canvasSizeFromGrip(1, after.width());
    endGripHold();
    redrawTemplate();
}

bool frmDocument::cancelGripDrag() {
    const auto cancelled = resizeDrag_.cancel({DragBar, DragBaZ, canvas.UndoState});
    if (!cancelled) return false;
    resizeCanvas(resizeDrag_.pressSize(), false);
    // Fitted back from the held copies, the Texture and Output lost nothing: no image undo.
    heldLayers_ = {};
    if (cancelled->snapshotRecorded) dropObjectSnapshot(gripTicket_);
    gripTicket_ = 0;
    redrawTemplate();
    return true;
}

void frmDocument::endGripDrag() {
    for (ResizeGrip grip : {ResizeGrip::Bottom, ResizeGrip::Right, ResizeGrip::Corner})
        if (resizeDrag_.pressed(grip)) fraDrag_MouseUp(grip);
}

}  // namespace tintforge
