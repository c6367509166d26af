// The text format row's rules, the help texts of the status line and the floating tooltip, and the
// shipped help file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "menu_editor/document/text_format_rules.h"
#include "menu_editor/document/tooltip_rules.h"
#include "support/temp_folder.h"

using namespace menuloom;
using testkit::TempFolder;

TEST(FontClasses, ByExactName) {
    struct Case {
        const char* name;
        FontClass c;
    } cases[] = {
        {"Tahoma", FontClass::Popular},          {"Courier New", FontClass::WindowsDefault},
        {"MS Sans Serif", FontClass::WindowsDefault}, {"Arial", FontClass::WindowsDefault},
        {"arial", FontClass::Unknown},           {"DejaVu Sans", FontClass::Unknown},
        {"Verdana", FontClass::Popular},         {"", FontClass::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(fontClass(c.name), c.c) << c.name;
    EXPECT_EQ(fontClassColor(FontClass::WindowsDefault), menufile::colorValue(0, 255, 0));
    EXPECT_EQ(fontClassColor(FontClass::Popular), menufile::colorValue(255, 255, 0));
    EXPECT_EQ(fontClassColor(FontClass::Unknown), menufile::colorValue(255, 0, 0));
}

TEST(FontSizes, TheSizeBoxRules) {
    ASSERT_EQ(fontSizeList().at(kFallbackSizeEntry), "14");
    struct Case {
        const char* text;
        std::optional<double> apply;
        bool beep;
        std::optional<QString> shown;
    } cases[] = {
        {"12", 12.0, false, {}},   {"0", {}, true, "14"},   {"80", {}, true, "14"},   {"73", {}, true, "14"},
        {"72", 72.0, false, {}},   {"10.5", 10.5, true, "10"}, {"11.5", 11.5, true, "12"}, {"abc", {}, true, "14"},
        {"", {}, true, "14"},
    };
    for (const auto& c : cases) {
        const FontSizeStep s = fontSizeStep(c.text);
        EXPECT_EQ(s.apply, c.apply) << c.text;
        EXPECT_EQ(s.beep, c.beep) << c.text;
        EXPECT_EQ(s.newText, c.shown) << c.text;
    }
    // A font that takes only whole sizes shows the size it took.
    const FontSizeStep s = fontSizeStep("9", [](double) { return 8.0; });
    EXPECT_EQ(s.newText, QString("8"));
}

TEST(HelpTexts, ReadingToolTipsIni) {
    TempFolder dir;
    const QString path = dir.write("ToolTips.ini", "Editor\tWelcome\r\nNew Menu\tMakes a new menu\r\nNo tab here\r\n");
    const HelpTexts h = readHelpTexts(path);
    EXPECT_EQ(h.topics, QStringList({"Editor", "New Menu", "No tab here"}));
    EXPECT_EQ(h.texts, QStringList({"Welcome", "Makes a new menu", ""}));
    const HelpTexts none = readHelpTexts(dir.file("missing.ini"));
    EXPECT_TRUE(none.topics.isEmpty());
    EXPECT_EQ(statusText(1, none, "T", "1.0"), (StatusText{"  ", ""}));
}

TEST(HelpTexts, StatusLineComposition) {
    const HelpTexts h = parseHelpTexts({"Editor\tWelcome", "New Menu\tMakes a new menu"});
    EXPECT_EQ(statusText(1, h, "Dozudar Brisvan Menu Editor", "1.0 (Revision 0)"),
              (StatusText{" New Menu ", "Makes a new menu"}));
    EXPECT_EQ(statusText(-1, h, "Dozudar Brisvan Menu Editor", "1.0 (Revision 0)"),
              (StatusText{" Dozudar Brisvan Menu Editor ", "1.0 (Revision 0)"}));
    EXPECT_EQ(statusText(-2, h, "T", "v", "12", "34"), (StatusText{" Location: ", "X: 12 Y: 34"}));
    EXPECT_EQ(statusText(40, h, "T", "v"), (StatusText{"  ", ""}));
}

TEST(HelpTexts, FloatingTipSwitches) {
    struct Case {
        int index;
        bool tips, dialogTips;
        FloatingTip what;
    } cases[] = {
        {-1, true, true, FloatingTip::Hide},   {0, false, false, FloatingTip::Hide}, {5, true, true, FloatingTip::Show},
        {5, false, true, FloatingTip::Leave},  {30, true, false, FloatingTip::Show}, {31, true, false, FloatingTip::Leave},
        {31, true, true, FloatingTip::Show},   {40, false, true, FloatingTip::Leave},
    };
    for (const auto& c : cases)
        EXPECT_EQ(floatingTipFor(c.index, c.tips, c.dialogTips), c.what) << c.index << c.tips << c.dialogTips;
}

namespace {

// One unit of width per character: twelve blanks and the line must fit in the label.
int oneEach(const QString& s) { return static_cast<int>(s.size()); }

// Letters six units wide, everything else nothing; throws once more characters have been
// measured than a few times the text, so a count that measures its line again and again for
// every word fails at once.
struct MeasureBudget {
    explicit MeasureBudget(qsizetype textSize) : left(16 * textSize + 1000) {}
    int operator()(const QString& s) {
        left -= s.size();
        if (left < 0) throw std::runtime_error("measured the text again and again");
        return 6 * static_cast<int>(std::count_if(s.begin(), s.end(), [](QChar c) { return c.isLetter(); }));
    }
    qsizetype left;
};

}  // namespace

TEST(HelpTexts, LineCount) {
    struct Case {
        const char* text;
        int label;
        int lines;
    } cases[] = {
        {"", 30, 1},
        {"Short", 30, 1},
        {"aaaa bbbb cccc dddd", 22, 2},  // "aaaa bbbb " fits, "cccc " does not
        {"aaaa bbbb cccc dddd", 100, 1},
        // A word wider than the label on a line of its own still comes to an end.
        {"enormouswordthatneverfits next", 20, 1},
        {"a enormouswordthatneverfits b c", 20, 3},
        {"ab cd ef", 17, 2},   // "ab cd " is one wider than the label
        {"ab cd ef", 18, 1},   // exactly as wide: it fits; the last word is never measured
        {"a b c d ", 15, 4},   // a space at the end: the last word is measured too
        {"a  b", 14, 2},       // two blanks: the second is a word of its own
        {"a  b", 15, 1},
        {" x y", 13, 2},       // a leading blank is a first word
        {"a b c", 5, 2},       // a label narrower than the indent: a word a line, the last not counted
    };
    for (const auto& c : cases) EXPECT_EQ(tooltipLineCount(c.text, c.label, oneEach), c.lines) << c.text << " in " << c.label;
}

TEST(HelpTexts, LineCountOfLongLines) {
    // Seven words of five characters fit a line: 12 + 35 units.
    const QString words = QStringLiteral("abcd ").repeated(1 << 14);
    EXPECT_EQ(tooltipLineCount(words, 12 + 5 * 7, oneEach), ((1 << 14) + 6) / 7);
    // Words that measure nothing never fill a line, whether alone or after a full one.
    struct Case {
        const char* name;
        QString text;
        int label;
        int lines;
    } cases[] = {
        {"dots", QStringLiteral(". ").repeated(1 << 18) + "b", 30, 1},
        {"dots after a full line", "aaaaa " + QStringLiteral(". ").repeated(1 << 18) + "b", 29, 2},
    };
    for (const auto& c : cases) {
        MeasureBudget budget(c.text.size());
        int lines = 0;
        EXPECT_NO_THROW(lines = tooltipLineCount(c.text, c.label, std::ref(budget))) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(HelpTexts, TooltipTiming) {
    TooltipTimeline t;
    EXPECT_TRUE(t.show(5, 1000));
    EXPECT_EQ(t.advance(1500), TooltipTimeline::Phase::Waiting);
    // Another button within 660 ms: the tooltip comes up once, for that one.
    EXPECT_TRUE(t.show(6, 1500));
    EXPECT_EQ(t.advance(2100), TooltipTimeline::Phase::Waiting);
    EXPECT_EQ(t.advance(2160), TooltipTimeline::Phase::Small);
    EXPECT_EQ(t.index(), 6);
    EXPECT_FALSE(t.show(6, 2200));  // the same index changes nothing
    EXPECT_EQ(t.advance(2160 + 10 * 200), TooltipTimeline::Phase::Small);
    EXPECT_EQ(t.ticks(), 10);
    EXPECT_EQ(t.advance(2160 + 11 * 200), TooltipTimeline::Phase::Unrolled);
    t.touched();
    EXPECT_EQ(t.phase(), TooltipTimeline::Phase::Hidden);
    EXPECT_FALSE(t.show(6, 9000));  // not back for the same text
    t.show(-1, 9000);
    EXPECT_TRUE(t.show(6, 9100));
}

TEST(HelpTexts, ShippedFileCoversEveryIndex) {
    const HelpTexts h = readHelpTexts(QStringLiteral(MENULOOM_DATA "/ToolTips.ini"));
    ASSERT_EQ(h.topics.size(), 59);
    for (int k = 0; k <= 58; ++k) {
        if (k == 15) continue;  // no toolbar button
        EXPECT_FALSE(h.topics[k].isEmpty()) << k;
        EXPECT_FALSE(h.texts[k].isEmpty()) << k;
    }
}

TEST(ShippedHelp, TellsTheMouseActionsTheCanvasTakes) {
    QFile file(QStringLiteral(MENULOOM_DATA "/Brisvan.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll()).simplified();
    // A right click on a button opens its properties and one on the text box edits it in place;
    // a double click does neither.
    const std::pair<const char*, bool> phrases[] = {
        {"Right-click a button", true},
        {"Right-click the text box", true},
        {"Double-click a button", false},
        {"Double-click it to type", false},
    };
    for (const auto& [phrase, said] : phrases) EXPECT_EQ(help.contains(QLatin1String(phrase)), said) << phrase;
}
