/*
 * Searches a background image for a button's up image near the button, and moves a menu's controls
 * back onto a background of a given size. seekButtonImage converts both images to RGB32 and
 * screens start points by the pattern's top-left pixel. Each candidate is then confirmed by a full
 * pixel comparison in matchesAt. seekArea gives the rectangle that search covers.
 */
#include "image_seek.h"

namespace menuloom {

namespace {

bool matchesAt(const QImage& background, const QImage& up, int x, int y) {
    // A pattern that would run past any edge of the background cannot match there.
    if (x < 0 || y < 0 || x + up.width() > background.width() || y + up.height() > background.height())
        return false;
    for (int u = 0; u < up.width(); ++u)
        for (int v = 0; v < up.height(); ++v)
            if ((background.pixel(x + u, y + v) & RGB_MASK) != (up.pixel(u, v) & RGB_MASK)) return false;
    return true;
}

// Pulls a value below 0 up to 0 and one above high down to high.
void keepWithin(int& value, int high) {
    if (value < 0) value = 0;
    if (value > high) value = high;
}

}  // namespace

std::optional<QPoint> seekButtonImage(const QImage& background, const QImage& up, QRect button,
                                      const std::function<void()>& afterColumn) {
    if (background.isNull() || up.isNull()) return std::nullopt;
    const QImage back = background.convertToFormat(QImage::Format_RGB32);
    const QImage pattern = up.convertToFormat(QImage::Format_RGB32);
    // The pattern's top-left pixel screens start points before the slower full comparison.
    const QRgb first = pattern.pixel(0, 0) & RGB_MASK;
    // The area and the column and row just past it.
    const QRect area = seekArea(button);
    for (int x = area.left(); x <= area.left() + area.width(); ++x) {
        for (int y = area.top(); y <= area.top() + area.height(); ++y) {
            if (!back.valid(x, y) || (back.pixel(x, y) & RGB_MASK) != first) continue;
            if (matchesAt(back, pattern, x, y)) return QPoint(x, y);
        }
        if (afterColumn) afterColumn();
    }
    return std::nullopt;
}

QRect seekArea(QRect button) {
    // A 40 by 30 button at (100, 60) gives an area starting at (50, 10) that is 140 by 130.
    return {button.left() - kSeekRadius, button.top() - kSeekRadius, button.width() + 2 * kSeekRadius,
            button.height() + 2 * kSeekRadius};
}

void findControls(menufile::MenuModel& menu, QSize background, QSize timeLabel, QSize dateLabel) {
    const int w = background.width();
    const int h = background.height();
    // The text box, accessory image and buttons are held 32 pixels inside the right and bottom
    // edges, while the clock labels are held back by their own sizes.
    keepWithin(menu.textLeft, w - 32);
    keepWithin(menu.textTop, h - 32);
    menu.textWidth = std::max(menu.textWidth, 32);
    menu.textHeight = std::max(menu.textHeight, 32);
    keepWithin(menu.accImageLeft, w - 32);
    keepWithin(menu.accImageTop, h - 32);
    keepWithin(menu.timeLeft, w - timeLabel.width());
    keepWithin(menu.timeTop, h - timeLabel.height());
    keepWithin(menu.dateLeft, w - dateLabel.width());
    keepWithin(menu.dateTop, h - dateLabel.height());
    for (menufile::ButtonRecord& b : menu.buttons) {
        keepWithin(b.left, w - 32);
        keepWithin(b.top, h - 32);
    }
}

}  // namespace menuloom
