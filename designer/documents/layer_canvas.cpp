#include "layer_canvas.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

#include "designer/documents/model/canvas_controller.h"
#include "designer/raster/drawing.h"

namespace tintforge {
namespace {

int buttonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return documents::kLeftButton;
    case Qt::RightButton: return documents::kRightButton;
    case Qt::MiddleButton: return documents::kMiddleButton;
    default: return 0;
    }
}

int shiftOf(Qt::KeyboardModifiers m) { return documents::canvasShiftBits(static_cast<int>(m)); }

// Inverts the outline of a shape: the marker, outline and rubber band show on any colour.
void invertOutline(QPainter& p, int shape, const QRect& r, int width) {
    for (int i = 0; i < width; ++i) {
        const QRect ring = r.adjusted(i, i, -i, -i);
        if (ring.width() < 1 || ring.height() < 1) break;
        raster::drawShape(p, shape, ring, nullptr, 0xFFFFFFFFu, raster::LineSolid);
    }
}

}  // namespace

LayerCanvas::LayerCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void LayerCanvas::setPicture(const QImage* picture) {
    picture_ = picture;
    update();
}

void LayerCanvas::mousePressEvent(QMouseEvent* event) {
    if (pressed_ != Qt::NoButton) {
        if (event->buttons() & pressed_) return;  // one gesture at a time
        endGesture();  // its button came up where the canvas did not see it
    }
    pressed_ = event->button();
    if (controller_) controller_->press(buttonOf(event->button()), shiftOf(event->modifiers()), event->position());
    update();
}

void LayerCanvas::endGesture() {
    pressed_ = Qt::NoButton;
    if (controller_ && controller_->endGesture()) update();
}

void LayerCanvas::mouseMoveEvent(QMouseEvent* event) {
    // The button came up where the canvas did not see it: the gesture ends where it was.
    if (pressed_ != Qt::NoButton && !(event->buttons() & pressed_)) endGesture();
    emit mouseMoved(event->position().toPoint());
    if (controller_) {
        controller_->move(buttonOf(pressed_), shiftOf(event->modifiers()), event->position());
        if (pressed_ == Qt::NoButton) updateCursor(event->position());
    }
    if (pressed_ != Qt::NoButton) followPointer(event->position().toPoint());
    update();
}

void LayerCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != pressed_ && pressed_ != Qt::NoButton) return;
    const bool wasPressed = pressed_ != Qt::NoButton;
    pressed_ = Qt::NoButton;
    if (controller_) {
        controller_->release(buttonOf(event->button()), shiftOf(event->modifiers()), event->position());
        // The click follows the release of the same press.
        if (wasPressed) controller_->click();
        updateCursor(event->position());
    }
    update();
}

void LayerCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click starts no gesture; its release comes alone.
    event->accept();
}

void LayerCanvas::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && controller_ && controller_->cancel()) {
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A gesture that reaches the edge of the view scrolls a larger picture along.
void LayerCanvas::followPointer(QPoint at) {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            area->ensureVisible(at.x(), at.y(), 1, 1);
            return;
        }
}

void LayerCanvas::updateCursor(QPointF at) {
    using documents::CanvasSpot;
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (controller_->spotAt(at)) {
    case CanvasSpot::Handle0:
    case CanvasSpot::Handle4: shape = Qt::SizeFDiagCursor; break;
    case CanvasSpot::Handle2:
    case CanvasSpot::Handle6: shape = Qt::SizeBDiagCursor; break;
    case CanvasSpot::Handle1:
    case CanvasSpot::Handle5: shape = Qt::SizeVerCursor; break;
    case CanvasSpot::Handle3:
    case CanvasSpot::Handle7: shape = Qt::SizeHorCursor; break;
    case CanvasSpot::Object: shape = Qt::SizeAllCursor; break;
    case CanvasSpot::Drawing: shape = Qt::CrossCursor; break;
    case CanvasSpot::Nothing: break;
    }
    if (cursor().shape() != shape) setCursor(shape);
}

void LayerCanvas::paintEvent(QPaintEvent* event) {
    const QRect r = event->rect();
    // The exposed part, with the overlay drawn over it offscreen and shown at once.
    QImage view(r.size(), QImage::Format_RGB32);
    view.fill(palette().color(QPalette::Window));
    {
        QPainter p(&view);
        raster::beginExact(p);
        p.translate(-r.topLeft());
        if (picture_ && !picture_->isNull()) p.drawImage(r.topLeft(), *picture_, r);
        if (controller_) {
            const documents::CanvasOverlay o = controller_->overlay();
            if (o.box) {
                const QRgb c = o.box->colour;
                raster::drawShape(p, o.box->shape, o.box->rect, o.box->filled ? &c : nullptr, c, o.box->borderStyle);
            }
            if (o.line) {
                p.setPen(QColor::fromRgb(o.lineColour));
                p.drawLine((*o.line)[0], (*o.line)[1]);
            }
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            for (const auto& m : o.markers) invertOutline(p, m.shape, m.rect, 3);
            if (o.outline) invertOutline(p, raster::BoxRectangle, *o.outline, 1);
            for (const QRect& h : o.handles) p.fillRect(h, QColor(Qt::white));
        }
    }
    QPainter(this).drawImage(r.topLeft(), view);
}

}  // namespace tintforge
