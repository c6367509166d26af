#pragma once
// How a caption is measured and broken into lines. The count of lines sizes the caption's label;
// the painter draws the same lines, so what is counted is what is seen.
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

#include "designer/documents/model/template_object.h"

namespace documents {

// The caption's font as it is measured and drawn: always without antialiasing, so that text
// pixels keep their key colour exactly. The size in points becomes pixels at 96 dpi.
QFont captionFont(const LblText& label);

// Width of a text and height of a line, in pixels, in a caption's font.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int textWidth(const QString& text, const LblText& font) const = 0;
    // The height of the text "X": one line.
    virtual int lineHeight(const LblText& font) const = 0;
};

// Measures with the fonts the painter draws with.
const TextMeasurer& fontMeasurer();

struct CaptionLines {
    int count = 1;      // lines the label is sized for
    QStringList lines;  // the text of each drawn line; a leading line break taken before any word
                        // is counted but has no line of its own
};

// Breaks a caption at spaces so that each line fits `available` pixels, a word wider than that
// standing alone on its line. `wordsOnLine` is the running count of words on the current line:
// it carries from one caption to the next as the layout pass leaves it, and a caption that starts
// with words already counted moves a first word that does not fit onto a second line.
CaptionLines wrapCaption(const QString& caption, int available,
                         const std::function<int(const QString&)>& width, int& wordsOnLine);

}  // namespace documents
