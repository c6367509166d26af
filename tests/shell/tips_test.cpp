/*
 * Checks the tip-of-the-day and getting-started guide helpers: reading the tips file into lines,
 * picking a start number from a random draw, stepping through tips with wrap-around, the fixed
 * texts, and reading the guide file page by page. Each file test writes its bytes into a fresh
 * TempFolder, so no two cases share a file. In the GuideFile table each step is one readPage call
 * followed by an atEnd check, so the order of the steps is the order of the reads.
 */
#include "designer/shell/tips.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/temp_folder.h"
#include "platform/basic_types.h"

using namespace tintforge;
using platform::Long;

namespace {

// One tips-file case: the raw bytes written to disk and the lines readTipsFile must return, in
// order.
struct TipsFileCase {
    const char* name;
    QByteArray bytes;
    QStringList tips;
};

TEST(TipsFile, EveryLineIsATipInFileOrder) {
    // CRLF and LF both end a line, a missing final end is allowed, and an empty line stays as an
    // empty tip; an empty file still counts as read and gives an empty list. The cp1252 case
    // expects bytes above 0x7F to come out as curly quotes and a euro sign, so the file is decoded
    // as Windows-1252, not UTF-8.
    const TipsFileCase cases[] = {
        {"crlf", "First tip\r\nSecond tip\r\n", {"First tip", "Second tip"}},
        {"empty lines count", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"lf and no final end", "a\nb", {"a", "b"}},
        {"cp1252", "\x93Quoted\x94 \x80 5\r\n", {QString::fromUtf8("\u201cQuoted\u201d \u20ac 5")}},
        {"blank file", "", {}},
        {"one empty line", "\r\n", {""}},
    };
    for (const auto& c : cases) {
        testkit::TempFolder folder;
        const auto tips = readTipsFile(folder.write("TIPOFDAY.TXT", c.bytes));
        ASSERT_TRUE(tips) << c.name;
        EXPECT_EQ(*tips, c.tips) << c.name;
    }
}

// A failed read gives an empty result for an empty path, for a path with nothing there, and for a
// directory that has the file's name.
TEST(TipsFile, NoPathNoFileAndAFolderAreNotRead) {
    testkit::TempFolder folder;
    EXPECT_FALSE(readTipsFile({}));
    EXPECT_FALSE(readTipsFile(folder.file("TIPOFDAY.TXT")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("TIPOFDAY.TXT"));
    EXPECT_FALSE(readTipsFile(folder.file("TIPOFDAY.TXT")));
}

// The start is the whole part of count × draw: with 3 tips a draw of 1/3 gives exactly 1.0 and so
// 1, while 0.999 gives 2.997 and so 2. A count of 0 and a NaN draw both give 0.
TEST(TipStart, WholePartOfCountTimesTheDraw) {
    struct Case {
        qsizetype count;
        double draw;
        Long start;
    } const cases[] = {
        {3, 0.0, 0},
        {3, 0.33, 0},
        {3, 1.0 / 3.0, 1},
        {3, 0.999, 2},
        {3, std::nextafter(1.0, 0.0), 2},
        {1, 0.99, 0},
        {10, 0.55, 5},
        {0, 0.5, 0},
        {5, std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(tipStartNumber(c.count, c.draw), c.start) << c.count << " " << c.draw;
}

// For large counts the product with the largest double below 1 could round up to the count itself;
// the start must still stop at count − 1.
TEST(TipStart, NeverReachesTheCountForDrawsJustBelowOne) {
    const double top = std::nextafter(1.0, 0.0);
    for (qsizetype count : {2, 3, 7, 99, 1000, 65537, 1 << 30})
        EXPECT_EQ(tipStartNumber(count, top), count - 1) << count;
}

// Tips are numbered from 1: the next number is current + 1, and anything past the count goes back
// to 1, so with 3 tips 2 → 3 and 3 → 1. A count of 0 or 1 always yields 1.
TEST(NextTip, WalksOnAndWrapsFromTheLastToTheFirst) {
    struct Case {
        Long current;
        qsizetype count;
        Long next;
    } const cases[] = {
        {0, 3, 1}, {1, 3, 2}, {2, 3, 3}, {3, 3, 1}, {0, 1, 1}, {1, 1, 1}, {0, 0, 1}, {1, 0, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(nextTipNumber(c.current, c.count), c.next) << c.current << "/" << c.count;
}

TEST(NextTip, ThreeTipsCycleThroughAllFromEveryStart) {
    // Four numbers are recorded per start, the first step and three more; with 3 tips the fourth
    // equals the first, and together they cover 1, 2 and 3.
    for (Long start = 0; start < 3; ++start) {
        Long tip = nextTipNumber(start, 3);
        QList<Long> seen{tip};
        for (int i = 0; i < 3; ++i) seen << (tip = nextTipNumber(tip, 3));
        EXPECT_EQ(seen.first(), start + 1);
        EXPECT_EQ(seen.last(), seen.first()) << "three steps come back to the first tip shown";
        EXPECT_EQ(QSet<Long>(seen.begin(), seen.end()), (QSet<Long>{1, 2, 3}));
    }
}

TEST(TipsTexts, MissingFileExplanationAndShownLines) {
    EXPECT_EQ(missingTipsText(),
              "That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text file named TIPOFDAY.TXT using NotePad "
              "with 1 tip per line. Then place it in the same directory as the application. ");
    // A lone CR and a CRLF both become LF; markup and ampersands pass through unchanged.
    EXPECT_EQ(shownLineText("a\rb"), "a\nb");
    EXPECT_EQ(shownLineText("a\r\n\r\nb"), "a\n\nb");
    EXPECT_EQ(shownLineText("<b>bold</b> & more"), "<b>bold</b> & more");
}

// One read of the guide: a page, or an error number; and whether the guide is then at its end.
struct GuideStep {
    QString title;
    QString text;
    int error = 0;
    bool atEnd = false;
};

struct GuideCase {
    const char* name;
    std::optional<QByteArray> bytes;  // none: no guide file
    std::vector<GuideStep> steps;
};

// A title line and the text line after it make one page; atEnd turns true once the last full page
// is read. Reading past that, or a title with no text line after it, gives kErrorPastEnd, and a
// file that could not be opened gives kErrorFileNotOpen on every read.
TEST(GuideFile, ReadsForwardTwoLinesPerPage) {
    const GuideCase cases[] = {
        {"three pairs",
         QByteArray("One\r\nFirst text\r\nTwo\r\nSecond text\r\nThree\r\nThird text\r\n"),
         {{"One", "First text", 0, false}, {"Two", "Second text", 0, false}, {"Three", "Third text", 0, true},
          {{}, {}, kErrorPastEnd, true}}},
        {"lf and no final end",
         QByteArray("One\nFirst\nTwo\nSecond"),
         {{"One", "First", 0, false}, {"Two", "Second", 0, true}}},
        {"title without text",
         QByteArray("One\r\nFirst\r\nOrphan\r\n"),
         {{"One", "First", 0, false}, {{}, {}, kErrorPastEnd, true}, {{}, {}, kErrorPastEnd, true}}},
        {"blank line after the last page",
         QByteArray("One\r\nFirst\r\n\r\n"),
         {{"One", "First", 0, false}, {{}, {}, kErrorPastEnd, true}}},
        {"empty text line is a page",
         QByteArray("One\r\n\r\n"),
         {{"One", "", 0, true}}},
        {"empty file", QByteArray(), {{{}, {}, kErrorPastEnd, true}}},
        {"no file", std::nullopt, {{{}, {}, kErrorFileNotOpen, true}, {{}, {}, kErrorFileNotOpen, true}}},
    };
    for (const auto& c : cases) {
        testkit::TempFolder folder;
        // write leaves the bytes on disk and returns their path; file only builds a path, with
        // nothing there.
        const QString path = c.bytes ? folder.write("getstart.txt", *c.bytes) : folder.file("getstart.txt");
        GuideFile guide = GuideFile::open(path);
        EXPECT_EQ(guide.isOpen(), c.bytes.has_value()) << c.name;
        int n = 0;
        for (const auto& step : c.steps) {
            ++n;
            const auto page = guide.readPage();
            if (step.error) {
                const auto* error = std::get_if<GuideError>(&page);
                ASSERT_TRUE(error) << c.name << " read " << n;
                EXPECT_EQ(error->number, step.error) << c.name << " read " << n;
            } else {
                const auto* shown = std::get_if<GuidePage>(&page);
                ASSERT_TRUE(shown) << c.name << " read " << n;
                EXPECT_EQ(shown->title, step.title) << c.name << " read " << n;
                EXPECT_EQ(shown->text, step.text) << c.name << " read " << n;
            }
            EXPECT_EQ(guide.atEnd(), step.atEnd) << c.name << " read " << n;
        }
    }
}

TEST(GuideFile, ErrorsCarryTheirDescriptions) {
    // A default-constructed GuideFile is not open, so its read gives the same error as a missing
    // file.
    GuideFile notOpen;
    const auto missing = std::get<GuideError>(notOpen.readPage());
    EXPECT_EQ(missing.number, 52);
    EXPECT_EQ(missing.description, "Bad file name or number");

    testkit::TempFolder folder;
    GuideFile guide = GuideFile::open(folder.write("getstart.txt", "Orphan\r\n"));
    const auto pastEnd = std::get<GuideError>(guide.readPage());
    EXPECT_EQ(pastEnd.number, 62);
    EXPECT_EQ(pastEnd.description, "Input past end of file");
}

// After close, a read gives the not-open error even though pages remain.
TEST(GuideFile, ClosedGuideReadsNoMore) {
    testkit::TempFolder folder;
    GuideFile guide = GuideFile::open(folder.write("getstart.txt", "One\r\nFirst\r\nTwo\r\nSecond\r\n"));
    ASSERT_TRUE(std::holds_alternative<GuidePage>(guide.readPage()));
    guide.close();
    EXPECT_FALSE(guide.isOpen());
    EXPECT_EQ(std::get<GuideError>(guide.readPage()).number, kErrorFileNotOpen);
}

TEST(GuideFile, AFolderInPlaceOfTheFileIsNotOpened) {
    testkit::TempFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("getstart.txt"));
    EXPECT_FALSE(GuideFile::open(folder.file("getstart.txt")).isOpen());
}

// The step number goes in as given, and an empty title still keeps the " - " separator.
TEST(GuideTexts, TitlesAndWelcome) {
    EXPECT_EQ(guideStepTitle(2, "Choose a texture"), "Step 2 - Choose a texture");
    EXPECT_EQ(guideStepTitle(10, ""), "Step 10 - ");
    EXPECT_EQ(guideErrorTitle(62), "Error! - (62)");
    EXPECT_EQ(guideWelcomeText(),
              "New to Tintforge? To get started just click the \"Next\" button below for a quick understanding of "
              "Tintforge, how it works and how to use it!");
}

}  // namespace
