/*
 * Draws the picture a cell shows before it has a thumbnail, as a square of any size.
 */
#include "placeholder.h"

#include <QFont>
#include <QPainter>

namespace browsers {

QImage placeholderPicture(int size) {
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(Qt::black);
    // With a 1-pixel pen, drawRect from 0 to size - 1 puts the border on the outermost pixels.
    p.drawRect(0, 0, size - 1, size - 1);
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(size * 3 / 4);
    big.setBold(true);
    p.setFont(big);
    p.setPen(QColor(0xD0, 0xD0, 0xD0));
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
    QFont small(QStringLiteral("Arial"));
    // The caption font is a sixth of the size but never under 8 pixels: 64 gives 10 and 32 gives
    // 8.
    small.setPixelSize(std::max(8, size / 6));
    p.setFont(small);
    p.setPen(Qt::blue);
    p.drawText(QRect(0, size / 8, size, size * 3 / 4), Qt::AlignCenter,
               QStringLiteral("Click\nto add\nPreview"));
    return picture;
}

}  // namespace browsers
