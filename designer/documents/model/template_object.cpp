/*
 * Maps an object's one-digit colour slots to palette swatches, and turns 00BBGGRR swatch values
 * into opaque QRgb values. It picks the border colour from the appearance flag, builds the
 * prototype object and cleans caption text for the object line.
 */
#include "designer/documents/model/template_object.h"

namespace documents {

// Slots 0-5 name swatches 0-5. From slot 6 on, the four skin swatches 6-9 are stepped over, so
// slot 6 gives swatch 10 and slot 7 gives swatch 11.
int swatchOfSlot(int slot) { return slot <= 5 ? slot : slot + 4; }

QRgb rgbOfSwatch(uint32_t bgr) {
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

QRgb slotColor(const SwatchTable& swatches, int slot) {
    const int k = swatchOfSlot(slot);
    // A slot that lands outside the table, such as a negative slot or slot 20 (swatch 24), draws
    // black instead of reading past the array.
    if (k < 0 || k >= kSwatchCount) return qRgb(0, 0, 0);
    return rgbOfSwatch(swatches[static_cast<size_t>(k)]);
}

QRgb TemplateObject::borderColor(const SwatchTable& swatches) const {
    return imgObject.appearance == 0 ? rgbOfSwatch(swatches[kBorderSwatch]) : qRgb(0, 0, 0);
}

TemplateObject designPrototype() {
    TemplateObject p;
    p.imgObject.left = -100;
    p.imgObject.width = 1;
    p.imgObject.height = 1;
    return p;
}

QString sanitizeCaption(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            out.append(QLatin1Char('\''));
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A CR LF pair counts as one break and gives one space, not two.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
            out.append(QLatin1Char(' '));
        } else {
            out.append(c);
        }
    }
    return out;
}

}  // namespace documents
