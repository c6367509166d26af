/*
 * Checks four small text helpers against tables of stored forms: splitting a path into folder and
 * file name, reading and writing a truth value, folding stored line breaks into one, and turning
 * twips into whole pixels. Each test names the failing input in its message.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/line_breaks.h"
#include "platform/path_text.h"
#include "platform/truth_text.h"
#include "platform/twips.h"

using namespace platform;

TEST(PathText, SplitsAtTheLastSlashOfEitherKind) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    const Case cases[] = {
        {"C:\\Skins\\Blue.tpl", "C:\\Skins\\", "Blue.tpl"},
        {"/home/a/b.efx", "/home/a/", "b.efx"},
        {"/home/a\\b/c.bmp", "/home/a\\b/", "c.bmp"},
        {"dir/sub\\name.jpg", "dir/sub\\", "name.jpg"},
        {"plain.bmp", "", "plain.bmp"},
        {"C:name.bmp", "", "C:name.bmp"},
        {"folder/", "folder/", ""},
        {"\\", "\\", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(folderOf(path), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(fileNameOf(path), QString::fromUtf8(c.name)) << c.path;
        // The folder keeps its trailing slash, so the two halves rebuild the path; "C:name.bmp"
        // gets an empty folder because a colon is no slash.
        EXPECT_EQ(folderOf(path) + fileNameOf(path), path) << c.path;
    }
}

TEST(TruthText, ReadsWordsAndNumbersAndWritesBothForms) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    const Case cases[] = {
        {"True", true},      {"FALSE", false},    {"true", true},        {"  False\t", false}, {"-1", true},
        {"0", false},        {"1", true},         {"7", true},           {"0.5", true},        {"0.0", false},
        {"-0", false},       {"1e3", true},       {" -1 ", true},        {"", std::nullopt},   {"yes", std::nullopt},
        {"Tru", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1,5", std::nullopt},
    };
    // Words are read in any case, with spaces trimmed; numbers are true unless zero, so "0.5" and
    // "1e3" are true and "-0" and "0.0" false, while "inf", "nan" and "1,5" read as nothing.
    for (const Case& c : cases) EXPECT_EQ(readTruth(QString::fromUtf8(c.text)), c.value) << c.text;
    for (const bool v : {true, false}) {
        EXPECT_EQ(readTruth(truthWord(v)), v);
        EXPECT_EQ(readTruth(truthNumber(v)), v);
    }
    EXPECT_EQ(truthWord(true), QStringLiteral("True"));
    EXPECT_EQ(truthWord(false), QStringLiteral("False"));
    EXPECT_EQ(truthNumber(true), QStringLiteral("-1"));
    EXPECT_EQ(truthNumber(false), QStringLiteral("0"));
}

TEST(LineBreaks, FoldsEveryStoredFormIntoOneBreak) {
    struct Case {
        const char* text;
        Pilcrow pilcrow;
        const char* shown;
    };
    const Case cases[] = {
        {"a\r\nb", Pilcrow::Kept, "a\nb"},
        {"a\rb", Pilcrow::Kept, "a\nb"},
        {"a\nb", Pilcrow::Kept, "a\nb"},
        {"a\r\rb", Pilcrow::Kept, "a\n\nb"},
        {"a\n\rb", Pilcrow::Kept, "a\n\nb"},
        {"a\xc2\xb6" "b", Pilcrow::Kept, "a\xc2\xb6" "b"},
        {"a\xc2\xb6" "b", Pilcrow::Break, "a\nb"},
        {"a\xc2\xb6\r\nb\r", Pilcrow::Break, "a\n\nb\n"},
        {"\r", Pilcrow::Break, "\n"},
        {"", Pilcrow::Break, ""},
    };
    // CR LF, CR and LF each count as one break, but LF then CR counts as two; a pilcrow becomes a
    // break only under Pilcrow::Break.
    for (const Case& c : cases)
        EXPECT_EQ(shownLineBreaks(QString::fromUtf8(c.text), c.pilcrow), QString::fromUtf8(c.shown)) << c.text;
}

TEST(Twips, WholePixelsWithTheRemainderDropped) {
    struct Case {
        int twips;
        int pixels;
    };
    const Case cases[] = {{0, 0}, {14, 0}, {15, 1}, {29, 1}, {30, 2}, {5175, 345}, {7215, 481}, {-15, -1}};
    // Fifteen twips make a pixel, with the remainder dropped, so 5175 gives 345 and 29 gives 1.
    for (const Case& c : cases) EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
    // Each value is converted on its own: 3495 / 15 = 233 wide and 255 / 15 = 17 high.
    EXPECT_EQ(twipsRect(120, 600, 3495, 255), QRect(8, 40, 233, 17));
}
