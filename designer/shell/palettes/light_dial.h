#pragma once
// The Illumination Angle palette's dial: a knob circling the dial's centre, a pointer line to
// the centre and a raised square whose bevel is shaded from the angle. Dragging the knob
// writes the angle into the angle box.
#include <QWidget>
#include <functional>

#include "designer/shell/palettes/light_dial_geometry.h"

namespace tintforge {

class LightDial : public QWidget {
    Q_OBJECT
public:
    // Placed at (8, 28), 100 x 100, on the palette `parent`; it shows 315 until told otherwise.
    explicit LightDial(QWidget* parent);

    // Places the knob and the pointer line and shades the bevel.
    void SetLightAngle(float degrees);
    const DialLook& look() const { return look_; }
    // The knob's rectangle in pixels of the palette.
    QRect knobRect() const { return {look_.knobTopLeft, QSize(kKnobSide, kKnobSide)}; }
    bool dragging() const { return dragging_; }  // imgAngle's Tag "D"

    // A drag step gives the angle, which the angle box takes as its text.
    std::function<void(int)> onDragAngle;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DialLook look_;
    bool dragging_ = false;
};

}  // namespace tintforge
