/*
 * Checks how DesignerSettings is turned into the fifty text lines of the settings file and read
 * back. settingsLines writes the lines and parseSettingsLines reads them. Each test builds a line
 * list, often firstRunLines or a changed copy of it, and checks a few things: the exact layout, a
 * round trip, what a short file reads as, fallbacks for lines that don't convert, and the range
 * limits. A last test writes the lines to disk with platform::writeTextLines to check that
 * non-ASCII recent paths come back whole.
 */
#include <gtest/gtest.h>

#include "designer/shell/settings_file.h"
#include "platform/text_file.h"
#include "platform/truth_text.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

using namespace tintforge;

namespace {

// The lines of a file written by a first start, by hand.
QStringList firstRunLines() {
    QStringList l{"Tintforge INI File - 4.0.0"};
    // A true flag is written as -1 and a false one as 0.
    const int expanded[] = {-1, 0, 0, 0, -1, 0, -1, -1, 0, 0, 0, -1, -1, 0, -1, 0, 0, 0, 0, 0};
    for (int e : expanded) l << QString::number(e);
    l << "-1" << "-1" << "0" << "3000" << "4" << "-1" << "5" << "1" << "" << "" << "4"
      << "1" << "1" << "1" << "1" << "90" << "False" << "True";
    // Five recent templates and then five recent effects, all empty on a first start.
    for (int i = 0; i < 10; ++i) l << "";
    l << "0";
    return l;
}

}  // namespace

TEST(SettingsFile, FirstRunValuesWriteTheFiftyLines) {
    DesignerSettings s;
    const int expanded[] = {1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0};
    // Each 1 in this table must come out as a -1 line, so this matches the -1/0 table in
    // firstRunLines.
    for (int p = 0; p < 20; ++p) s.paletteExpanded[static_cast<std::size_t>(p)] = expanded[p];
    const QStringList lines = settingsLines(s);
    // Checking the size first keeps a wrong count from showing up as a long list of content
    // differences.
    ASSERT_EQ(lines.size(), 50);
    EXPECT_EQ(lines, firstRunLines());
}

TEST(SettingsFile, ReadingWhatWasWrittenGivesItBack) {
    DesignerSettings s;
    s.paletteExpanded[3] = true;
    s.standardToolbar = false;
    s.conBarTag = 1234;
    s.conBarAlign = 2;
    s.undoLevels = 7;
    s.showTips = 0;
    s.zoom = 12;
    s.jpegQuality = 75;
    s.autoToggleFontSmoothing = true;
    s.useRenderOptimizations = false;
    s.recentTemplates = {"/a/b.tpl", "", "", "", ""};
    s.recentEffects = {"C:\\x\\y.efx", "", "", "", ""};
    s.useBtnType = 2;
    // Comparing the lines that each value writes covers every field the writer emits.
    const DesignerSettings r = parseSettingsLines(settingsLines(s));
    EXPECT_EQ(settingsLines(r), settingsLines(s));
}

TEST(SettingsFile, AShortFileRepeatsItsLastLine) {
    QStringList l = firstRunLines().mid(0, 29);
    ASSERT_EQ(l.last(), "1");  // ShowTips
    // Every field past the cut reads that repeated "1". Zoom refuses it, flags read it as true,
    // and each recent list becomes five "1" entries.
    const DesignerSettings s = parseSettingsLines(l);
    EXPECT_FALSE(s.zoom);  // 1 is refused: the zoom stays
    EXPECT_EQ(s.skinShowDesc, 1);
    EXPECT_EQ(s.tplHideOnLoad, 1);
    EXPECT_EQ(s.jpegQuality, 1);
    EXPECT_EQ(s.autoToggleFontSmoothing, true);
    EXPECT_EQ(s.useRenderOptimizations, true);
    EXPECT_EQ(s.recentTemplates, QStringList(5, "1"));
    EXPECT_EQ(s.recentEffects, QStringList(5, "1"));
    EXPECT_EQ(s.useBtnType, 1);
}

struct BadLine {
    int line;
    const char* text;
};

TEST(SettingsFile, LinesThatDoNotConvertTakeTheirFallback) {
    QStringList l = firstRunLines();
    auto with = [&l](BadLine b) {
        QStringList copy = l;
        // BadLine.line counts file lines from 1, as the comments elsewhere do, so the list index
        // is one less.
        copy[b.line - 1] = QString::fromLatin1(b.text);
        return parseSettingsLines(copy);
    };
    EXPECT_FALSE(with({2, "yes"}).paletteExpanded[0]);
    EXPECT_FALSE(with({22, ""}).standardToolbar);
    // The ConBar tag falls back to 28 both for text and for the whole number 12. A fraction such
    // as 2999.5 is rounded to 3000 instead.
    EXPECT_EQ(with({25, "x"}).conBarTag, 28);
    EXPECT_EQ(with({25, "12"}).conBarTag, 28);
    EXPECT_EQ(with({25, "2999.5"}).conBarTag, 3000);
    EXPECT_FALSE(with({26, "abc"}).conBarAlign);
    EXPECT_EQ(with({26, "2"}).conBarAlign, 2);
    EXPECT_FALSE(with({27, "?"}).statusBar);
    EXPECT_EQ(with({28, "x"}).undoLevels, 0);
    EXPECT_EQ(with({28, "7"}).undoLevels, 7);
    EXPECT_FALSE(with({29, "x"}).showTips);
    EXPECT_FALSE(with({33, "x"}).skinShowDesc);
    // -1 reads as true, "False" as false, and an unrecognised word such as "maybe" as false.
    EXPECT_EQ(with({38, "-1"}).autoToggleFontSmoothing, true);
    EXPECT_EQ(with({39, "False"}).useRenderOptimizations, false);
    EXPECT_FALSE(with({39, "maybe"}).useRenderOptimizations);
    EXPECT_EQ(with({50, "abc"}).useBtnType, 0);
}

TEST(SettingsFile, ValuesThatWouldSizeOrIndexAreBroughtIntoRange) {
    QStringList l = firstRunLines();
    l[27] = "15";   // undo depth
    l[36] = "0";    // JPEG quality
    l[49] = "7";    // button kind
    DesignerSettings s = parseSettingsLines(l);
    // The undo depth is clamped to 0..10. A JPEG quality out of range goes back to 90 instead of
    // being clamped, and an unknown button kind becomes 0.
    EXPECT_EQ(s.undoLevels, 10);
    EXPECT_EQ(s.jpegQuality, 90);
    EXPECT_EQ(s.useBtnType, 0);
    l[27] = "-2";
    l[36] = "250";
    EXPECT_EQ(parseSettingsLines(l).undoLevels, 0);
    EXPECT_EQ(parseSettingsLines(l).jpegQuality, 90);
    l[27] = "99999";  // beyond 16 bits: not a number of the line's type
    EXPECT_EQ(parseSettingsLines(l).undoLevels, 0);
}

TEST(SettingsFile, TruthAndRecentCaptions) {
    // Nonzero numbers and "True" read as true; zero, "false" and the empty string read as false.
    EXPECT_EQ(platform::readTruth("-1"), true);
    EXPECT_EQ(platform::readTruth("True"), true);
    EXPECT_EQ(platform::readTruth("5"), true);
    EXPECT_EQ(platform::readTruth("0"), false);
    EXPECT_EQ(platform::readTruth("false"), false);
    EXPECT_FALSE(platform::readTruth(""));
    // The caption is whatever follows the last backslash or slash, or the whole text when there is
    // neither.
    EXPECT_EQ(recentMenuCaption("C:\\Skins\\Blue.tpl"), "Blue.tpl");
    EXPECT_EQ(recentMenuCaption("/home/a/Red.tpl"), "Red.tpl");
    EXPECT_EQ(recentMenuCaption("Plain.tpl"), "Plain.tpl");
    // A first run is needed when there are no lines at all, or when the lines are exactly the
    // unwritten marker.
    EXPECT_TRUE(settingsNeedFirstRun(std::nullopt));
    EXPECT_TRUE(settingsNeedFirstRun(QStringList{"INI Unwritten Yet"}));
    EXPECT_FALSE(settingsNeedFirstRun(QStringList{"anything"}));
}

TEST(SettingsFile, RecentPathsTheCodePageCannotHoldComeBackWhole) {
    testkit::TempFolder dir;
    const QString path = dir.file("Tintforge.ini");
    DesignerSettings s;
    const QString wide = QString::fromUtf8("/home/\u30E6\u30FC\u30B6/\u30B9\u30AD\u30F3.tpl");
    const QString latin = QString::fromUtf8("/home/M\u00FCller/Stra\u00DFe \u20AC.tpl");
    const QString effects = QString::fromUtf8("/e/\u03A9mega 100%.efx");
    s.recentTemplates = QStringList{wide, latin, "/a/b.tpl", "", ""};
    // A newline inside a path and a path starting with "utf-8:" must also come back as the same
    // text.
    s.recentEffects = QStringList{effects, "/a/line\nbreak.efx", "utf-8:odd.efx", "", ""};
    ASSERT_TRUE(platform::writeTextLines(path, settingsLines(s)));
    const auto lines = platform::readTextLines(path);
    ASSERT_TRUE(lines);
    const DesignerSettings back = parseSettingsLines(*lines);
    EXPECT_EQ(back.recentTemplates, s.recentTemplates);
    EXPECT_EQ(back.recentEffects, s.recentEffects);

    // Every line the code page holds keeps its bytes.
    const QList<QByteArray> bytes = testkit::TempFolder::read(path).split('\n');
    // Splitting on '\n' leaves one empty piece after the final CR LF, which gives 51 pieces.
    ASSERT_EQ(bytes.size(), 51);  // 50 lines, each ended by CR LF
    EXPECT_EQ(bytes[40], QByteArray("/home/M\xFCller/Stra\xDF" "e \x80.tpl\r"));
    EXPECT_EQ(bytes[41], QByteArray("/a/b.tpl\r"));
    EXPECT_EQ(bytes[0], QByteArray("Tintforge INI File - 4.0.0\r"));
    // No line may hold '?', so no character was replaced when it was written.
    for (const QByteArray& line : bytes) EXPECT_FALSE(line.contains('?')) << line.toStdString();
}
