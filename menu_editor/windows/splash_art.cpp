/*
 * Paints the splash's menu sketch and the program's icon into fixed-size images. Both use one
 * helper that draws a blue panel split into equal stacked buttons, with one of them lit in yellow.
 * The sketch adds a pointer and three text strokes on the splash colour. The icon adds a pencil on
 * a transparent background.
 */
#include "splash_art.h"

#include <QPainter>
#include <QPolygon>

namespace menuloom {

namespace {

// Drawn without antialiasing, so the pictures stay exact.
void drawPanel(QPainter& p, QRect panel, int buttons, int lit) {
    p.fillRect(panel, QColor(0, 102, 204));
    p.setPen(QColor(64, 217, 255));
    p.drawRect(panel.adjusted(0, 0, -1, -1));
    const int gap = 3;
    // The button height shares out what the gaps leave: for the sketch's 41-pixel panel with 3
    // buttons, (41 - 12) / 3 = 9 after integer division, so spare pixels gather below the last
    // button; buttons must not be 0.
    const int h = (panel.height() - gap * (buttons + 1)) / buttons;
    for (int k = 0; k < buttons; ++k) {
        const QRect b(panel.left() + gap, panel.top() + gap + k * (h + gap), panel.width() - 2 * gap, h);
        p.fillRect(b, k == lit ? QColor(255, 204, 0) : QColor(25, 178, 255));
        p.setPen(Qt::black);
        // Only the bottom and right edges of each button get a black line.
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
}

}  // namespace

QImage drawMenuSketch() {
    QImage img(97, 45, QImage::Format_RGB32);
    img.fill(kEditorSplashColour);
    QPainter p(&img);
    drawPanel(p, QRect(2, 2, 60, 41), 3, 1);
    // The pointer over the lit button.
    const QPolygon arrow({QPoint(46, 19), QPoint(46, 34), QPoint(50, 30), QPoint(53, 37), QPoint(55, 36),
                          QPoint(52, 29), QPoint(57, 29)});
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    // Three lines of accessory text beside the panel.
    p.setPen(Qt::white);
    // The lines sit at y 10, 20 and 30; the middle one, with k odd, ends 6 pixels short, at x 86
    // instead of 92.
    for (int k = 0; k < 3; ++k) p.drawLine(68, 10 + 10 * k, 92 - 6 * (k % 2), 10 + 10 * k);
    return img;
}

QImage drawEditorIcon() {
    // This image has an alpha channel and is filled transparent, so whatever lies outside the
    // panel and the pencil stays see-through, unlike the sketch's opaque fill.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawPanel(p, QRect(2, 2, 22, 28), 3, 0);
    // A pencil across the lower right corner.
    const QPolygon pencil({QPoint(30, 12), QPoint(18, 26), QPoint(16, 31), QPoint(21, 29), QPoint(31, 15)});
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 153, 0));
    p.drawPolygon(pencil);
    return img;
}

}  // namespace menuloom
