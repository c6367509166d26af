/*
 * Builds a window's clip region from a picture with one colour cut out, the top-left corner for
 * one of eleven screen positions, a caption rotated one character per tick, and the window offset
 * while its background is dragged. The two free functions keep no state. CaptionScroller keeps its
 * loop text and position between ticks. DragTracker keeps the grab point from press to release and
 * the last screen point that move saw.
 */
#include "window_shape.h"

#include <QList>
#include <QRect>

#include "platform/numeric.h"

namespace brisvan {

QRegion MakeRegion(const QImage& picture, std::optional<QRgb> clearColor) {
    if (picture.isNull()) return {};
    const int w = picture.width(), h = picture.height();
    if (!clearColor) return QRegion(0, 0, w, h);
    // Converting to RGB32 lets each row be read as QRgb values. Masking off the top byte compares
    // only red, green and blue, so the alpha of the picture and of clearColor never counts.
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb clear = *clearColor & 0x00FFFFFFu;
    QList<QRect> rects;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        int x = 0;
        while (x < w) {
            while (x < w && (row[x] & 0x00FFFFFFu) == clear) ++x;
            const int x0 = x;
            while (x < w && (row[x] & 0x00FFFFFFu) != clear) ++x;
            // Each run of kept pixels becomes a rectangle one pixel high. Clear pixels part the
            // runs of a row, and rows go top to bottom, so the rectangles come sorted by y and
            // then x, as setRects takes them. A fully clear picture gives an empty region.
            if (x > x0) rects.append(QRect(x0, y, x - x0, 1));
        }
    }
    QRegion region;
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

std::optional<QPoint> menuPlacement(int pos, QSize menuSize, QSize screenSize, int twipsPerPixel) {
    // A twips count of zero or less falls back to 15.
    const double tp = twipsPerPixel > 0 ? twipsPerPixel : 15;
    const double W = menuSize.width() * tp, H = menuSize.height() * tp;
    const double SW = screenSize.width() * tp, SH = screenSize.height() * tp;
    double left = 0, top = 0;
    switch (pos) {
    case 0: left = (SW - W) / 2; top = (SH - H) / 2; break;
    case 1: left = 0; top = 0; break;
    case 2: left = SW - W; top = 0; break;
    case 3: left = 0; top = SH - H; break;
    case 4: left = SW - W; top = SH - H; break;
    case 5: left = (SW / 2 - W) / 2; top = (SH / 2 - H) / 2; break;
    case 6: left = SW / 2 + (SW / 2 - W) / 2; top = (SH / 2 - H) / 2; break;
    case 7: left = (SW / 2 - W) / 2; top = SH / 2 + (SH / 2 - H) / 2; break;
    case 8: left = SW / 2 + (SW / 2 - W) / 2; top = SH / 2 + (SH / 2 - H) / 2; break;
    case 9: left = (SW - W) / 3; top = (SH / 2 - H) / 2; break;
    case 10: left = (SW - W) / 1.66; top = (SH / 2 - H) / 2; break;
    default: return std::nullopt;
    }
    // Example: a 200 by 100 menu at position 0 on an 800 by 600 screen at 15 twips per pixel gives
    // left 4500 and top 3750 twips, which is (300, 250) in pixels. For a menu wider than the
    // screen both rules apply, and the second one leaves its left edge negative.
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (left + W > SW) left = SW - W;
    if (top + H > SH) top = SH - H;
    return QPoint(platform::roundClamped<int>(left / tp, -1'000'000, 1'000'000),
                  platform::roundClamped<int>(top / tp, -1'000'000, 1'000'000));
}

QString CaptionScroller::tick(const QString& caption) {
    if (loop_.isEmpty()) {
        loop_ = caption + QStringLiteral("     ");
        position_ = 0;
    }
    ++position_;
    // position_ runs from 1 to the loop's length. For caption "ab" the loop is seven characters
    // long: the first tick returns it whole and the second returns "b     a".
    if (position_ > loop_.size()) position_ = 1;
    return loop_.mid(position_ - 1) + loop_.left(position_ - 1);
}

void DragTracker::press(QPoint pos) {
    // A press at x 0 or less clears any grab, so the next move returns none.
    if (pos.x() > 0)
        grab_ = pos;
    else
        grab_.reset();
}

std::optional<QPoint> DragTracker::move(QPoint screenPos) {
    // A pointer that has not moved moves nothing.
    if (lastScreenPos_ && *lastScreenPos_ == screenPos) return std::nullopt;
    lastScreenPos_ = screenPos;
    if (!grab_) return std::nullopt;
    return screenPos - *grab_;
}

}  // namespace brisvan
