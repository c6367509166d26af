#include "layer_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tintforge {

LayerCanvas::LayerCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void LayerCanvas::setPicture(const QImage* picture) {
    picture_ = picture;
    update();
}

void LayerCanvas::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void LayerCanvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    p.fillRect(r, palette().color(QPalette::Window));
    if (picture_ && !picture_->isNull()) p.drawImage(r.topLeft(), *picture_, r);
}

}  // namespace tintforge
