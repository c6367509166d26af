#include "line_breaks.h"

namespace platform {

QString shownLineBreaks(const QString& text, Pilcrow pilcrow) {
    // One pass: QString::replace moves the rest of the text again for every batch of replacements.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) continue;
        const bool lineBreak = c == QLatin1Char('\r') || (pilcrow == Pilcrow::Break && c == kPilcrow);
        out.append(lineBreak ? QChar(QLatin1Char('\n')) : c);
    }
    return out;
}

}  // namespace platform
