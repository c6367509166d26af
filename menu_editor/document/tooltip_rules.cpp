/*
 * Splits the help-text file into topics and texts, picks what the status line and the floating
 * tooltip show for a help index, counts the lines a tooltip's text wraps to, and times the
 * tooltip. parseHelpTexts builds the lists that statusText indexes into. TooltipTimeline is driven
 * by calls: show starts a wait for a new index, advance is called with the current time to move
 * the phase on, and hide or touched close it.
 */
#include "tooltip_rules.h"

#include "platform/line_width.h"
#include "platform/text_file.h"

namespace menuloom {

HelpTexts parseHelpTexts(const QStringList& lines) {
    HelpTexts h;
    for (const QString& line : lines) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        // Both lists get one entry per input line, so index k stays aligned in each; only the
        // first TAB splits, so "Open\tOpens a\tmenu" gives topic "Open" and text "Opens a\tmenu",
        // and a line without a TAB is all topic with an empty text.
        h.topics << (tab < 0 ? line : line.left(tab));
        h.texts << (tab < 0 ? QString() : line.mid(tab + 1));
    }
    return h;
}

HelpTexts readHelpTexts(const QString& path) {
    const auto lines = platform::readTextLines(path);
    // An unreadable file yields no lines and so two empty lists, which every later index lookup
    // treats as out of range.
    return lines ? parseHelpTexts(*lines) : HelpTexts{};
}

QString statusLineVersion(menufile::ProgramVersion v) {
    return QStringLiteral("%1.%2 (Revision %3)").arg(v.majorVersion).arg(v.minorVersion).arg(v.revision);
}

StatusText statusText(int index, const HelpTexts& texts, const QString& title, const QString& version,
                      const QString& locX, const QString& locY) {
    // The check for -1 must come before the general negative test below, or the title would never
    // show and -1 would show the location.
    if (index == kNoHelp) return {QLatin1Char(' ') + title + QLatin1Char(' '), version};
    if (index < 0) return {QStringLiteral(" Location: "), QStringLiteral("X: ") + locX + QStringLiteral(" Y: ") + locY};
    // QStringList::value gives an empty string past the end, so index 40 with 30 lines shows the
    // topic "  " and an empty text.
    return {QLatin1Char(' ') + texts.topics.value(index) + QLatin1Char(' '), texts.texts.value(index)};
}

FloatingTip floatingTipFor(int index, bool toolTipsOn, bool dialogTipsOn) {
    // A zero or negative index hides the tip even when tips are switched off, so this test must
    // stay first.
    if (index < 1) return FloatingTip::Hide;
    if (!toolTipsOn) return FloatingTip::Leave;
    // From index 31 on the help belongs to a dialog and shows only with dialog tips on; index 31
    // with them off gives Leave.
    if (index < kFirstDialogHelp || dialogTipsOn) return FloatingTip::Show;
    return FloatingTip::Leave;
}

int tooltipLineCount(const QString& text, int labelWidth, const std::function<int(const QString&)>& widthOf) {
    // The line so far is text[lineStart, pos); the text is never copied while it is counted.
    platform::LineWidth line(text, widthOf, QString(12, QLatin1Char(' ')));
    int count = 1;
    qsizetype lineStart = 0, pos = 0;
    // Only words followed by a blank are visited, so the last word is never measured and a text
    // without a blank counts one line.
    for (qsizetype blank; (blank = text.indexOf(QLatin1Char(' '), pos)) >= 0;) {
        const qsizetype wordEnd = blank + 1;
        // The lineStart < pos test keeps an overlong first word from breaking an empty line again
        // and again, which would loop forever.
        if (line.exceeds(lineStart, pos, wordEnd, labelWidth) && lineStart < pos) {
            ++count;
            lineStart = pos;  // the same word is tried again on the fresh line
            line.restart();
            continue;
        }
        // A word too wide even on a fresh line stays there alone; the next one starts a new line.
        line.accept(wordEnd, wordEnd);
        pos = wordEnd;
    }
    return count;
}

bool TooltipTimeline::show(int index, qint64 nowMs) {
    // Zero or less always hides and reports a change, even when the tip is already hidden.
    if (index <= 0) {
        hide();
        return true;
    }
    // The same index leaves the start time alone; after touched() the index is kept, so pointing
    // at the same item again does not reopen the tip.
    if (index == index_) return false;
    index_ = index;
    phase_ = Phase::Waiting;
    start_ = nowMs;
    ticks_ = 0;
    return true;
}

void TooltipTimeline::hide() {
    index_ = -1;
    phase_ = Phase::Hidden;
    ticks_ = 0;
}

TooltipTimeline::Phase TooltipTimeline::advance(qint64 nowMs) {
    // Hidden and Unrolled are end states; only a new show restarts the timing.
    if (phase_ != Phase::Waiting && phase_ != Phase::Small) return phase_;
    const qint64 since = nowMs - start_;
    if (since < kFirstDelay) return phase_;
    phase_ = Phase::Small;
    // For example, 1000 ms after show gives (1000 - 660) / 200 = 1 tick and Small; 2860 ms gives
    // 11 ticks and Unrolled.
    ticks_ = static_cast<int>((since - kFirstDelay) / kTick);
    if (ticks_ >= kUnrollTick) {
        ticks_ = kUnrollTick;
        phase_ = Phase::Unrolled;
    }
    return phase_;
}

}  // namespace menuloom
