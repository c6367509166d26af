/*
 * Measures palette captions against their labels and shrinks a font until they fit.
 */
#include "palette_text_fit.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace tintforge {

bool textsFit(const QFont& font, const std::vector<TextRoom>& rooms) {
    const QFontMetrics fm(font);
    for (const TextRoom& r : rooms) {
        QString shown = r.text;
        // '&' characters are dropped before measuring. A room with height 0 is checked for width
        // only.
        shown.remove(QLatin1Char('&'));
        if (fm.horizontalAdvance(shown) > r.width) return false;
        if (r.height > 0 && fm.height() > r.height) return false;
    }
    return true;
}

QFont fittingFont(const QFont& base, const std::vector<TextRoom>& rooms, int smallestPixelSize) {
    if (textsFit(base, rooms)) return base;
    QFont font = base;
    font.setStretch(QFont::Condensed);
    int pixels = QFontInfo(base).pixelSize();
    font.setPixelSize(pixels);
    while (!textsFit(font, rooms) && pixels > smallestPixelSize) font.setPixelSize(--pixels);
    return font;
}

}  // namespace tintforge
