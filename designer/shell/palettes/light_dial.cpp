/*
 * Paints the light-angle dial and turns knob drags into angles. Geometry from light_dial_geometry
 * is in palette pixels, while the widget sits at kOrigin on the palette. Painting therefore
 * translates by -kOrigin, and mouse positions add kOrigin before any hit test or angle
 * calculation. A drag runs as a press on the knob, then moves that each report and show an angle,
 * then a release.
 */
#include "light_dial.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include "platform/events.h"

namespace tintforge {

namespace {
const QPoint kOrigin(8, 28);  // the widget's place on the palette
}

// Starting from the 315 look lets the knob draw before any angle has been set.
LightDial::LightDial(QWidget* parent) : QWidget(parent), look_(lightDialLook(315)) {
    setObjectName(QStringLiteral("Image1"));
    setGeometry(QRect(kOrigin, QSize(100, 100)));
    // Only the round plate is painted, so the corners outside it must show the palette behind.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void LightDial::SetLightAngle(float degrees) {
    look_ = lightDialLook(degrees);
    update();
}

void LightDial::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The dial plate, shaded from the top left.
    p.setRenderHint(QPainter::Antialiasing, true);
    // The plate is drawn in widget coordinates, before the translate below.
    QRadialGradient plate(QPointF(35, 30), 70);
    plate.setColorAt(0, QColor(236, 236, 236));
    plate.setColorAt(1, QColor(120, 120, 120));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(plate);
    p.drawEllipse(QRectF(1, 1, 98, 98));
    p.setRenderHint(QPainter::Antialiasing, false);
    // From here on, palette coordinates apply. The square at (44, 64), 24 wide, is centred on
    // kDialCentre (56, 76).
    p.translate(-kOrigin);
    // The raised square and its bevel.
    p.setPen(QColor(128, 128, 128));
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(44, 64, 24, 24);
    // The bevel greys are read from look_, which only SetLightAngle recomputes.
    for (std::size_t k = 0; k < kBevelLines.size(); ++k) {
        const int g = look_.bevelGrey[k];
        p.setPen(QColor(g, g, g));
        p.drawLine(kBevelLines[k].line);
    }
    // The pointer line from the knob to the centre, then the knob.
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(look_.pointerEnd, kDialCentre);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::red);
    // Inset by half a pixel so the antialiased outline stays inside the 9 x 9 knob rectangle.
    p.drawEllipse(QRectF(knobRect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void LightDial::mousePressEvent(QMouseEvent* event) {
    // A press away from the knob starts no drag, so later moves are ignored.
    if (knobRect().contains(event->position().toPoint() + kOrigin)) dragging_ = true;
}

void LightDial::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    platform::pumpEvents();
    const QPointF at = event->position() + QPointF(kOrigin);
    const int angle = lightDragAngle(at.x(), at.y());
    // The callback receives the angle first, so the angle box text is set before the dial redraws
    // from the same whole-number angle.
    if (onDragAngle) onDragAngle(angle);
    SetLightAngle(float(angle));
}

void LightDial::mouseReleaseEvent(QMouseEvent*) {
    platform::pumpEvents();
    // The drag ends on any release, wherever the pointer is.
    dragging_ = false;
}

}  // namespace tintforge
