#pragma once
// The help texts of the status line and the floating tooltip, apart from their windows.
#include <QString>
#include <QStringList>
#include <functional>

#include "menufile/menu_file.h"

namespace menuloom {

// ToolTips.ini: line k is help text k, its topic and its text split at the first TAB.
struct HelpTexts {
    QStringList topics, texts;  // List1, List2
};
HelpTexts parseHelpTexts(const QStringList& lines);
// A missing or unreadable file gives empty lists.
HelpTexts readHelpTexts(const QString& path);
inline constexpr auto kHelpTextsFile = "ToolTips.ini";

inline constexpr int kNoHelp = -1;
inline constexpr int kLocationHelp = -2;
inline constexpr int kFirstDialogHelp = 31;

struct StatusText {
    QString topic, text;
    bool operator==(const StatusText&) const = default;
};
// What the status line shows for an index: -1 the program title and version, another negative
// index the location, else topic and text k (empty beyond the lists).
StatusText statusText(int index, const HelpTexts& texts, const QString& title, const QString& version,
                      const QString& locX = {}, const QString& locY = {});

// The version as the status line shows it: "major.minor (Revision r)".
QString statusLineVersion(menufile::ProgramVersion v);

// What SetToolTip does with the floating tooltip.
enum class FloatingTip { Hide, Leave, Show };
FloatingTip floatingTipFor(int index, bool toolTipsOn, bool dialogTipsOn);

// The lines the tooltip's text takes in a label `labelWidth` wide: a line ends when twelve
// blanks and the line so far with the next word would be wider than the label. A word that is
// wider on a line of its own takes that line alone. The last word is not measured.
int tooltipLineCount(const QString& text, int labelWidth, const std::function<int(const QString&)>& widthOf);

// The tooltip's timing: 660 ms after a new index the topic shows; every 200 ms after that a
// tick, and on the eleventh the window unrolls to its full height.
class TooltipTimeline {
public:
    enum class Phase { Hidden, Waiting, Small, Unrolled };
    // A positive index; the same index again changes nothing. False when nothing changed.
    bool show(int index, qint64 nowMs);
    void hide();  // 0 or less: forgets the index
    void touched() { phase_ = Phase::Hidden; }  // the pointer on the tooltip: closed, index kept
    // Brings the phase up to the time.
    Phase advance(qint64 nowMs);
    Phase phase() const { return phase_; }
    int index() const { return index_; }
    int ticks() const { return ticks_; }

    static constexpr int kFirstDelay = 660;
    static constexpr int kTick = 200;
    static constexpr int kUnrollTick = 11;

private:
    Phase phase_ = Phase::Hidden;
    int index_ = -1;
    qint64 start_ = 0;
    int ticks_ = 0;
};

}  // namespace menuloom
