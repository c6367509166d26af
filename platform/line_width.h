#pragma once
// The width of a line of text built word by word, for breaking long texts into lines in time
// linear in their length.
#include <QHash>
#include <QString>
#include <functional>

namespace platform {

// Measuring the whole line again for every word costs the square of the line's length, so a word
// is first judged by the line's width plus its own: that sum is off from the true width by at
// most a pixel for each piece summed (rounding). Only a word that lands within that margin of the
// available width is measured together with its line, and only a few times per line, which keeps
// texts whose characters measure nothing (a line of thousands of words) linear.
class LineWidth {
public:
    // Lines are ranges of `text`; each is measured after `prefix` (an indent every line has).
    LineWidth(const QString& text, const std::function<int(const QString&)>& width, QString prefix = {});

    // A new, empty line.
    void restart();

    // Whether the line [lineStart, wordStart) followed by [wordStart, wordEnd) is wider than
    // available pixels. The width of the line itself is what accept() left.
    bool exceeds(qsizetype lineStart, qsizetype wordStart, qsizetype wordEnd, int available);

    // The candidate last judged became the line, and [candidateEnd, lineEnd) follows it there.
    void accept(qsizetype candidateEnd, qsizetype lineEnd);

private:
    static constexpr int kExactMeasuresPerLine = 4;
    static constexpr qsizetype kWordsKept = 4096;

    long long measure(qsizetype from, qsizetype to) const;
    // A word's width; texts repeat their words, and measuring text costs far more than a lookup.
    long long measureWord(qsizetype from, qsizetype to);
    long long judged(long long width, long long pieces);

    const QString& text_;
    const std::function<int(const QString&)>& width_;
    const QString prefix_;
    long long line_ = 0;           // width of the line so far, measured or summed
    long long pieces_ = 0;         // widths summed into it since it was last measured whole
    int exactMeasures_ = 0;        // whole-line measures spent on this line
    long long candidate_ = 0;      // the width last judged
    long long candidatePieces_ = 0;
    QHash<QString, int> words_;
};

}  // namespace platform
