#pragma once
// The two repairs of a picture template whose key colours come from another program: the
// conversion of an old set of key colours into the current one, and the pattern check that
// paints every pixel of no key colour in a cycling series of 16 colours.
//
// Both walk the work picture from point (0, 0) to (width, height) inclusive, columns outer: the
// last column and row lie beyond the picture, where the colour query answers -1 and a write
// has no effect.
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

#include "designer/render/key_colors.h"

namespace render {

// The six key colours as colour numbers in swatch order: Form Area, Flat Area, Buttons,
// Display, Text, Glow-Text.
using KeyColorList = std::array<int32_t, 6>;
KeyColorList keyColorList(const KeyColors& keys);

// The colour number of a point of the picture, -1 outside it.
int32_t pictureColorAt(const QImage& picture, int x, int y);
// Writes a colour number to a point; nothing outside the picture.
void setPictureColor(QImage& picture, int x, int y, int32_t color);

// The colour a point of colour c takes: the current colour of the last swatch whose old colour
// is c (a later swatch wins), c itself when none is.
int32_t convertedKeyColor(int32_t c, const KeyColorList& oldKeys, const KeyColorList& currentKeys);

// Converts the picture's old key colours into the current ones. columnDone(x, width) runs after
// each column x; false stops the walk (the columns done stay converted). Returns false when
// stopped.
bool convertKeyColors(QImage& picture, const KeyColorList& oldKeys, const KeyColorList& currentKeys,
                      const std::function<bool(int x, int width)>& columnDone);

// The 16 colours of the series, 0 to 15, as colour numbers.
extern const std::array<int32_t, 16> kPatternColors;

struct PatternCheckResult {
    bool completed = true;
    int nextColor = 0;  // the series' place after the walk, 0 to 15
};

// Paints each point whose colour is none of the key colours with the next colour of the series,
// which starts at 0 and restarts after 15; points of a key colour are set to their own colour.
// Points beyond the picture count as points of no key colour: they take a colour of the series
// though nothing is written. afterElevenColumns() runs after every 11th column walked; false
// stops the walk.
PatternCheckResult patternCheck(QImage& picture, const KeyColorList& keys, const std::function<bool()>& afterElevenColumns);

}  // namespace render
