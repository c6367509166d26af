#pragma once
// The palettes are 113 pixels wide whatever the desktop's font: their captions get a font in
// which each fits the room its label has.
#include <QFont>
#include <QString>
#include <vector>

namespace tintforge {

struct TextRoom {
    QString text;
    int width = 0;   // pixels the text may take
    int height = 0;  // pixels of the label's height
};

// `base` when every text fits its room; otherwise its condensed face, then ever smaller pixel
// sizes of it down to `smallestPixelSize`, the first that fits (the smallest when none does).
QFont fittingFont(const QFont& base, const std::vector<TextRoom>& rooms, int smallestPixelSize = 8);

// Whether every text fits its room in `font`.
bool textsFit(const QFont& font, const std::vector<TextRoom>& rooms);

}  // namespace tintforge
