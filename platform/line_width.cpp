/*
 * Keeps a running width of the line as a sum of cached word widths, and measures the whole line
 * only when that sum is too close to call. For each line the caller calls restart(), then
 * exceeds() for each word and accept() for what it placed. accept() takes the width that exceeds()
 * last passed to judged().
 */
#include "platform/line_width.h"

#include <utility>

namespace platform {

LineWidth::LineWidth(const QString& text, const std::function<int(const QString&)>& width, QString prefix)
    : text_(text), width_(width), prefix_(std::move(prefix)) {}

void LineWidth::restart() {
    line_ = 0;
    pieces_ = 0;
    exactMeasures_ = 0;
}

bool LineWidth::exceeds(qsizetype lineStart, qsizetype wordStart, qsizetype wordEnd, int available) {
    if (lineStart == wordStart) {
        // A first word is measured with the prefix, once a line.
        const long long first = prefix_.isEmpty() ? measureWord(wordStart, wordEnd) : measure(lineStart, wordEnd);
        return judged(first, 0) > available;
    }
    const long long word = measureWord(wordStart, wordEnd);
    const long long estimate = judged(line_ + word, pieces_ + 1);
    // The margin allows a pixel per summed piece either way, plus slack. With 3 pieces the margin
    // is 10, so an estimate of 95 against 100 is undecided and gets measured exactly.
    const long long margin = 2 * (pieces_ + 2);
    if (estimate + margin <= available) return false;
    if (estimate - margin > available) return true;
    if (exactMeasures_ >= kExactMeasuresPerLine) return estimate > available;
    ++exactMeasures_;
    return judged(measure(lineStart, wordEnd), 0) > available;
}

void LineWidth::accept(qsizetype candidateEnd, qsizetype lineEnd) {
    line_ = candidate_;
    pieces_ = candidatePieces_;
    if (lineEnd > candidateEnd) {
        line_ += measureWord(candidateEnd, lineEnd);
        ++pieces_;
    }
}

long long LineWidth::measure(qsizetype from, qsizetype to) const {
    if (from >= to) return prefix_.isEmpty() ? 0 : width_(prefix_);
    return width_(prefix_ + text_.mid(from, to - from));
}

long long LineWidth::measureWord(qsizetype from, qsizetype to) {
    if (from >= to) return 0;
    const QString word = text_.mid(from, to - from);
    if (const auto hit = words_.constFind(word); hit != words_.cend()) return *hit;
    // When full, the cache is emptied whole, which bounds it at 4096 words.
    if (words_.size() >= kWordsKept) words_.clear();
    return *words_.insert(word, width_(word));
}

long long LineWidth::judged(long long width, long long pieces) {
    candidate_ = width;
    candidatePieces_ = pieces;
    return width;
}

}  // namespace platform
