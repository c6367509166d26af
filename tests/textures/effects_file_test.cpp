#include <gtest/gtest.h>

#include <QDir>

#include "designer/textures/effects_file.h"
#include "designer/textures/tex_styles.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

using namespace raster;
using namespace textures;
using testkit::TempFolder;

namespace {

// The golden files' folder, which the build gives through TEXTURES_GOLDEN_DIR.
const QString kGolden = QStringLiteral(TEXTURES_GOLDEN_DIR);

// The settings the golden file holds, line by line.
EffectsFileData sampleData() {
    EffectsFileData d;
    EffectSettings& e = d.effects;
    // Slider n takes sliders[n - 1]. Judging by the tests below, slider 1 feeds effectDensity, 2
    // textureContrast, 3 and 4 edgeWidth and edgeDepth, and 6 and 7 shadowDepth and shadowDensity.
    const int sliders[15] = {100, 40, 7, 12, 55, 11, 16, 25, 60, 3, 120, 80, 150, 30, 65};
    for (int n = 1; n <= 15; ++n) e.slider(n) = sliders[n - 1];
    e.adjustRed = 1;
    e.adjustGreen = 0;
    e.adjustBlue = 1;
    // There are 24 swatches, and index 18 holds kWorkspaceSystemColor, so the system colour is
    // written and read back as well.
    d.swatches = {12632256, 8421504, 16711680, 32768, 65535, 33023, 9203808, 11837590,
                  3292200, 16772070, 16777215, 16711935, 0, 255, 65280, 8388736,
                  4210752, 10526880, kWorkspaceSystemColor, 16777215, 16744448, 16777215, 16760960, 8404992};
    d.skin = {96, 112, 140, 150, 160, 180, 40, 60, 50, 230, 235, 255};
    d.texStyle = "Storm Cloud";
    e.autoTexture = true;
    e.autoWeather = false;
    e.autoTone = true;
    e.notes = "Warm steel\nsecond line";
    e.autolevelOut = 0;
    // Slider19 is indexed 0 to 20, which is 21 values, unlike the 1-based sliders above.
    const std::array<int, 21> slider19 = {70, 5, 1, 4, 45, 60, 55, 66, 12, 30, 48, 52, 7, 6, 9, 3, 4, 20, 80, 77, 40};
    for (int i = 0; i <= 20; ++i) e.slider19(i) = slider19[std::size_t(i)];
    e.fadeShine = 1;
    e.glowColour = 120062;
    e.indentedText = true;
    e.reverseWeathering = false;
    d.buttonKind = 2;
    e.lightAngle = 300;
    e.renderGelText = 1;
    return d;
}

// On a read failure this adds a non-fatal failure and returns an empty list, so the test that
// called it goes on running.
QStringList goldenLines(const QString& name) {
    const auto lines = platform::readTextLines(kGolden + "/" + name);
    EXPECT_TRUE(lines.has_value()) << name.toStdString();
    return lines.value_or(QStringList());
}

}  // namespace

// The file is written without the Original prefix. It must end "1\r\n\r\n": the last value
// followed by an empty line, with every line ended by CR LF.
TEST(EffectsFile, WritesTheGoldenFileByteForByte) {
    TempFolder dir;
    const QString path = dir.file("out.efx");
    ASSERT_TRUE(writeEffectsFile(path, sampleData(), false));
    EXPECT_EQ(TempFolder::read(path), TempFolder::read(kGolden + "/effects_v4.efx"));
    EXPECT_TRUE(TempFolder::read(path).endsWith("1\r\n\r\n"));
}

// The prefix changes only the header. Every other line of the 90 is the same, and the last line is
// empty.
TEST(EffectsFile, OriginalPrefixOnlyWhenAsked) {
    const QStringList plain = effectsFileLines(sampleData(), false);
    const QStringList original = effectsFileLines(sampleData(), true);
    ASSERT_EQ(plain.size(), 90);
    EXPECT_EQ(plain.first(), "Tintforge Effects Setting File - 4.0.0");
    EXPECT_EQ(original.first(), "Original Tintforge Effects Setting File - 4.0.0");
    EXPECT_EQ(plain.mid(1), original.mid(1));
    EXPECT_EQ(plain.last(), "");
}

// The data starts from values that all differ from the file, so the equality with sampleData shows
// that each setting was read from its own line. The ticked style is an index into kTexStyleTable.
TEST(EffectsFile, ReadingTheGoldenFileRestoresEverySetting) {
    EffectsFileData data;  // start values, all different from the file
    const auto result = loadEffectsFile(kGolden + "/effects_v4.efx", data);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->version, 4);
    EXPECT_TRUE(result->extended);
    ASSERT_TRUE(result->tickedStyle.has_value());
    EXPECT_STREQ(kTexStyleTable[std::size_t(*result->tickedStyle)].caption, "Storm Cloud");
    EXPECT_EQ(data, sampleData());
}

// This is written with the Original prefix and still reads as version 4. Only the notes change
// shape on the way, which is why d's notes are set to the read-back form before the comparison.
TEST(EffectsFile, WriteThenReadRestoresOtherValuesToo) {
    EffectsFileData d = sampleData();
    d.effects.notes = "one\r\ntwo\rthree";  // every kind of line break becomes one pilcrow
    d.effects.autoTexture = false;
    d.effects.reverseWeathering = true;
    d.buttonKind = 1;
    d.swatches[6] = -2147483636;  // a system colour gives its low 24 bits to the skin fields
    d.skin[BseRed] = 12;
    d.skin[BseGrn] = 0;
    d.skin[BseBlu] = 0;
    d.texStyle = "Pattern Decoupage...";
    TempFolder dir;
    ASSERT_TRUE(writeEffectsFile(dir.file("a.efx"), d, true));
    EffectsFileData back;
    const auto result = loadEffectsFile(dir.file("a.efx"), back);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->version, 4);
    d.effects.notes = "one\ntwo\nthree";
    EXPECT_EQ(back, d);
}

// A member pointer and the 1-based file line of each menu switch. The auto switches are written as
// -1 and 0, the others as True and False.
TEST(EffectsFile, EachMenuSwitchHasItsOwnLine) {
    struct Row {
        bool EffectSettings::* member;
        int line;
        const char* on;
        const char* off;
    };
    const Row rows[] = {
        {&EffectSettings::autoTexture, 52, "-1", "0"},     {&EffectSettings::autoWeather, 53, "-1", "0"},
        {&EffectSettings::autoTone, 54, "-1", "0"},        {&EffectSettings::indentedText, 68, "True", "False"},
        {&EffectSettings::reverseWeathering, 69, "True", "False"},
    };
    // Every switch starts off, so a line that goes wrong can't hide behind a start value that
    // happens to match.
    const auto allOff = [&] {
        EffectsFileData d;
        for (const Row& r : rows) d.effects.*r.member = false;
        return d;
    };
    // Each switch is turned on alone, then all five lines are checked in the output and again
    // after reading back, so any crossed lines fail.
    for (const Row& r : rows) {
        EffectsFileData d = allOff();
        d.effects.*r.member = true;
        const QStringList lines = effectsFileLines(d, false);
        for (const Row& other : rows)
            EXPECT_EQ(lines[other.line - 1], other.line == r.line ? other.on : other.off) << r.line << " " << other.line;
        EffectsFileData back = allOff();
        applyEffectsLines(lines, back);
        for (const Row& other : rows) EXPECT_EQ(back.effects.*other.member, other.line == r.line) << r.line << " " << other.line;
    }
}

TEST(EffectsFile, NotesTravelAsPilcrows) {
    // QChar 0xB6 is the pilcrow that stands for each line break in the one-line notes field.
    EXPECT_EQ(notesToLine("a\nb"), QString("a") + QChar(0xB6) + "b");
    EXPECT_EQ(notesFromLine(QString("a") + QChar(0xB6) + "b"), "a\nb");
    // A carriage return left inside the line by another writer is a line break as well.
    EXPECT_EQ(notesFromLine(QString("a\rb") + QChar(0xB6) + "c"), "a\nb\nc");
    // The pilcrow comes out as the single byte 0xB6. The literal is split after \xB6 because
    // otherwise the following b would be read as part of the hex escape. The CR LF inside the
    // notes became one pilcrow, not two.
    EXPECT_EQ(platform::joinLinesCrLf({notesToLine("a\r\nb")}), QByteArray("a\xB6" "b\r\n"));
}

TEST(EffectsFile, VersionTwoFileUpgrades) {
    EffectsFileData data;
    data.effects.textClarity = 11;
    data.effects.lightAngle = 45;
    data.effects.renderGelText = 1;
    data.swatches[20] = 42;
    const auto result = loadEffectsFile(kGolden + "/effects_v2.efx", data);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->version, 2);
    EXPECT_FALSE(result->extended);
    // These eight fields take fixed values when a version 2 file is read, not what the file holds.
    EXPECT_EQ(data.effects.edgeWidth, 5);
    EXPECT_EQ(data.effects.edgeDepth, 10);
    EXPECT_EQ(data.effects.skinBrightness, 50);
    EXPECT_EQ(data.effects.shadowDepth, 1);
    EXPECT_EQ(data.effects.shadowDensity, 10);
    EXPECT_EQ(data.effects.shineReflection, 20);  // Surface Shine reset
    EXPECT_EQ(data.effects.shineReflectionWidth, 3);
    EXPECT_EQ(data.effects.shineReflectionOffset, 3);
    EXPECT_EQ(data.effects.shineExtent, 4);
    // The file ends after line 70: the later values stay as they were.
    EXPECT_EQ(data.effects.textClarity, 11);
    EXPECT_EQ(data.effects.lightAngle, 45.0);
    EXPECT_EQ(data.effects.renderGelText, 1);
    EXPECT_EQ(data.swatches[20], 42);
    EXPECT_EQ(data.buttonKind, 2);
}

// Only these exact headers count. A trailing space or 4.0.1 gives 0, both 2.1.0 and 3.0.0 give 3,
// and an Original prefix is taken in any letter case.
TEST(EffectsFile, HeaderVersions) {
    struct Case {
        const char* header;
        int version;
    } cases[] = {
        {"Tintforge Effects Setting File - 1.2.0", 1}, {"Tintforge Effects Setting File - 2.0.0", 2},
        {"Tintforge Effects Setting File - 2.1.0", 3}, {"Tintforge Effects Setting File - 3.0.0", 3},
        {"Tintforge Effects Setting File - 4.0.0", 4}, {"ORIGINAL Tintforge Effects Setting File - 4.0.0", 4},
        {"Tintforge Effects Setting File - 4.0.1", 0}, {"Tintforge Effects Setting File - 4.0.0 ", 0},
        {"", 0},                                       {"Original Tintforge Effects Setting File - 5.0.0", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(effectsFileVersion(c.header), c.version) << c.header;
}

// Only the header is changed: sliders 3, 4, 6 and 7 keep the file's 7, 12, 11 and 16, while
// shineReflection is still reset to 20.
TEST(EffectsFile, VersionTwoPointOneGetsTheShineResetOnly) {
    QStringList lines = goldenLines("effects_v4.efx");
    lines[0] = "Tintforge Effects Setting File - 2.1.0";
    EffectsFileData data;
    applyEffectsLines(lines, data);
    EXPECT_EQ(data.effects.edgeWidth, 7);
    EXPECT_EQ(data.effects.edgeDepth, 12);
    EXPECT_EQ(data.effects.shadowDepth, 11);
    EXPECT_EQ(data.effects.shadowDensity, 16);
    EXPECT_EQ(data.effects.shineReflection, 20);
    EXPECT_EQ(data.effects.accentBrightness, 45);
}

// Each damaged line either keeps the start value of its field or is repaired; 999 for Slider3, for
// example, comes out as 32.
TEST(EffectsFile, DamagedLinesLeaveTheirValues) {
    QStringList lines = goldenLines("effects_v4.efx");
    lines[1] = "lots";        // Slider1
    lines[2] = "12.5";        // Slider2: halves to even
    lines[3] = "999";         // Slider3: brought into range
    lines[16] = "2";          // Check8: not a check box value
    lines[19] = "";           // swatch 0
    lines[50] = "28";         // style code without a style
    lines[51] = "7";          // any other number is true
    lines[52] = "maybe";      // Auto Weather unreadable
    lines[55] = "";           // Check1 line empty: stays checked
    lines[69] = "5";          // button kind outside 0 to 2
    EffectsFileData data;
    data.effects.autoTexture = false;
    data.effects.autoWeather = true;
    data.texStyle = "Wild West";
    data.buttonKind = 1;
    // The result is kept so that the unticked style can be checked along with the data.
    const auto result = applyEffectsLines(lines, data);
    EXPECT_EQ(data.effects.effectDensity, 64);
    EXPECT_EQ(data.effects.textureContrast, 12);
    EXPECT_EQ(data.effects.edgeWidth, 32);
    EXPECT_EQ(data.effects.adjustRed, 0);
    EXPECT_EQ(data.swatches[0], kWorkspaceSystemColor);
    EXPECT_FALSE(result.tickedStyle.has_value());
    EXPECT_EQ(data.texStyle, "Wild West");
    EXPECT_TRUE(data.effects.autoTexture);
    EXPECT_TRUE(data.effects.autoWeather);
    EXPECT_EQ(data.effects.autolevelOut, 1);
    EXPECT_EQ(data.buttonKind, 1);
}

// Line 88 is read as the angle box reads its text: the settings hold the number, and a text that
// is none gives the box's 315. Written back, the number reads back the same.
TEST(EffectsFile, TheAngleLineIsReadAsTheAngleBoxReadsIt) {
    // Cases for how the angle line is read: "1,000" reads as 1000, while text that is no number,
    // and "1e39", give 315.
    const struct {
        const char* line;
        double angle;
    } cases[] = {{"300", 300},   {"1,000", 1000}, {" 45.5 ", 45.5}, {"-90", -90},
                 {"359.9", 359.9}, {"abc", 315},   {"", 315},       {"1e39", 315}};
    for (const auto& c : cases) {
        QStringList lines = goldenLines("effects_v4.efx");
        ASSERT_GE(lines.size(), 88);
        lines[87] = QString::fromLatin1(c.line);
        EffectsFileData data;
        // A start value of 7, so a 315 can only have come from the reading rules.
        data.effects.lightAngle = 7;
        applyEffectsLines(lines, data);
        EXPECT_EQ(data.effects.lightAngle, c.angle) << c.line;
        const QStringList written = effectsFileLines(data, false);
        EffectsFileData back;
        applyEffectsLines(written, back);
        EXPECT_EQ(back.effects.lightAngle, c.angle) << c.line << " written as " << written[87].toStdString();
    }
    EffectsFileData data;
    data.effects.lightAngle = 0.1 + 0.2;
    // The angle is written with enough digits to read back exactly, so 0.1 + 0.2 keeps its last
    // digit, and 1000 is written without a group separator.
    EXPECT_EQ(effectsFileLines(data, false)[87], "0.30000000000000004");
    data.effects.lightAngle = 1000;
    EXPECT_EQ(effectsFileLines(data, false)[87], "1000");
}

// Numbers 0 to 27 are old style codes indexing the table. A caption must match exactly in case and
// spaces, and anything else leaves no style ticked.
TEST(EffectsFile, StyleLineTakesCaptionsAndOldCodes) {
    struct Case {
        const char* line;
        const char* caption;  // nullptr: no style ticked
    } cases[] = {
        {"0", "Brushed Steel"}, {"6", "Germ Warfare"}, {"27", "Wood Grain"}, {"28", nullptr},
        {"-1", nullptr},        {"Speckle", "Speckle"}, {"speckle", nullptr}, {"Speckle ", nullptr},
        {"Fur Coat", "Fur Coat"}, {"", nullptr},
    };
    for (const Case& c : cases) {
        QStringList lines = goldenLines("effects_v4.efx");
        lines[50] = c.line;
        EffectsFileData data;
        const auto result = applyEffectsLines(lines, data);
        if (!c.caption) {
            EXPECT_FALSE(result.tickedStyle.has_value()) << c.line;
            // When nothing is ticked, texStyle keeps the default data's "Speckle" and not the
            // file's Storm Cloud.
            EXPECT_EQ(data.texStyle, "Speckle") << c.line;
        } else {
            ASSERT_TRUE(result.tickedStyle.has_value()) << c.line;
            EXPECT_EQ(data.texStyle, c.caption) << c.line;
        }
    }
}

// A missing file gives no result and leaves every field at its default.
TEST(EffectsFile, MissingFileIsNotRead) {
    TempFolder dir;
    EffectsFileData data;
    EXPECT_FALSE(loadEffectsFile(dir.file("missing.efx"), data).has_value());
    EXPECT_EQ(data, EffectsFileData());
}

TEST(EffectsFile, ShippedDefaultReads) {
    EffectsFileData data;
    // The default file must pass the same header check used for the command line before it is
    // loaded.
    ASSERT_TRUE(isEffectsSettingsFile(DEFAULT_EFX_PATH));
    const auto result = loadEffectsFile(DEFAULT_EFX_PATH, data);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->version, 4);
    EXPECT_TRUE(result->extended);
    ASSERT_TRUE(result->tickedStyle.has_value());
    EXPECT_TRUE(data.effects.notes.isEmpty());  // no notes box at start-up
    EXPECT_EQ(data.effects.lightAngle, 315.0);
    // Six different key colours, none a system colour.
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(data.swatches[std::size_t(i)], 0);
        for (int j = 0; j < i; ++j) EXPECT_NE(data.swatches[std::size_t(i)], data.swatches[std::size_t(j)]);
    }
    // Written back unchanged (apart from the protective prefix).
    EXPECT_EQ(effectsFileLines(data, true), platform::readTextLines(DEFAULT_EFX_PATH).value());
}

// Every effects file the program ships reads whole: a texture style to tick, a button kind, its
// notes, and written back line for line.
TEST(EffectsFile, ShippedEffectsRead) {
    const QStringList names = QDir(SHIPPED_EFFECTS_DIR).entryList({QStringLiteral("*.efx")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = QStringLiteral(SHIPPED_EFFECTS_DIR "/") + name;
        EffectsFileData data;
        ASSERT_TRUE(isEffectsSettingsFile(path));
        const auto result = loadEffectsFile(path, data);
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->extended);
        ASSERT_TRUE(result->tickedStyle.has_value());
        EXPECT_FALSE(data.effects.notes.isEmpty());
        // The designer ticks the style, which the file written back names.
        data.texStyle = QString::fromLatin1(kTexStyleTable[std::size_t(*result->tickedStyle)].caption);
        EXPECT_EQ(effectsFileLines(data, true), platform::readTextLines(path).value());
    }
}

// Only the first line is checked. An LF ending and version 9.9.9 still pass, but a lower-case
// program name, a non-text file, an empty file, a folder and a missing path do not.
TEST(EffectsFile, HeaderCheckForTheCommandLine) {
    TempFolder dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool expected;
    } cases[] = {
        {"a.efx", "Tintforge Effects Setting File - 4.0.0\r\n100\r\n", true},
        {"b.txt", "ORIGINAL Tintforge Effects Setting File - 1.2.0\r\n", true},
        {"c.efx", "original tintforge Effects Setting File - 4.0.0\r\n", false},
        {"d.bmp", QByteArray("BM\x36\x00\x00\x00", 6), false},
        {"e.efx", "", false},
        {"f.efx", "Tintforge INI File - 4.0.0\r\n", false},
        {"g.efx", "Tintforge Effects Setting File - 9.9.9\n", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isEffectsSettingsFile(dir.write(c.name, c.bytes)), c.expected) << c.name;
    EXPECT_FALSE(isEffectsSettingsFile(dir.file("missing.efx")));
    EXPECT_FALSE(isEffectsSettingsFile(dir.path()));
}

TEST(EffectsSave, DefaultAndOriginalFilesAskForANewName) {
    TempFolder dir;
    const QString program = dir.path();
    const QString original = dir.write("orig.efx", "oRiGiNaL Tintforge Effects Setting File - 4.0.0\r\n");
    const QString ordinary = dir.write("mine.efx", "Tintforge Effects Setting File - 4.0.0\r\n");

    const QString users = dir.path() + "/user/Effects/";
    EffectsFileState state{defaultEffectsPath(program), program + "/Somewhere/", "c"};
    // The fourth argument is SaveAsOriginal; the fifth forces a name prompt that suggests the
    // current file name.
    EffectsSavePlan plan = planEffectsSave(state, program, users, false, false);
    EXPECT_TRUE(plan.askForName);
    EXPECT_EQ(plan.suggestedName, "");
    // The default file always prompts, with no suggested name, in the user's folder.
    EXPECT_EQ(plan.efxDir, users) << "the user's own Effects folder";

    state.efxFile = original;
    plan = planEffectsSave(state, program, users, false, false);
    EXPECT_TRUE(plan.askForName);
    EXPECT_TRUE(plan.efxFile.isEmpty());
    plan = planEffectsSave(state, program, users, true, false);  // SaveAsOriginal overwrites it
    EXPECT_FALSE(plan.askForName);
    EXPECT_EQ(plan.efxFile, original);

    state.efxFile = ordinary;
    plan = planEffectsSave(state, program, users, false, false);
    EXPECT_FALSE(plan.askForName);
    EXPECT_EQ(plan.efxFile, ordinary);
    plan = planEffectsSave(state, program, users, false, true);
    EXPECT_TRUE(plan.askForName);
    EXPECT_EQ(plan.suggestedName, "mine.efx");
}

// A cancelled prompt sends the file back to the default path in the program's Effects folder and
// leaves the caption alone.
TEST(EffectsSave, CancelledDialogFallsBackToDefault) {
    TempFolder dir;
    const QString program = dir.path();
    EffectsFileState state{defaultEffectsPath(program), "x/", "caption"};
    const EffectsSavePlan plan = planEffectsSave(state, program, effectsFolderPath(program), false, false);
    cancelEffectsSave(state, plan, program);
    EXPECT_EQ(state.efxFile, defaultEffectsPath(program));
    EXPECT_EQ(state.efxDir, effectsFolderPath(program));
    EXPECT_EQ(state.caption, "caption");
}

TEST(EffectsSave, AFailedWriteKeepsNameFolderAndCaption) {
    TempFolder dir;
    // A folder named like the target makes the write fail.
    QDir(dir.path()).mkdir("taken.efx");  // a folder where the file should go
    EffectsFileState state{dir.file("old.efx"), dir.path() + "/", "Tintforge - old.efx"};
    const EffectsFileState before = state;
    const auto r1 = commitEffectsSave(state, dir.file("taken.efx"), true, sampleData(), false);
    EXPECT_FALSE(r1.ok);
    // A missing parent folder fails too; neither failure changes the state.
    const auto r2 = commitEffectsSave(state, dir.file("no/such/folder/x.efx"), true, sampleData(), false);
    EXPECT_FALSE(r2.ok);
    EXPECT_EQ(state.efxFile, before.efxFile);
    EXPECT_EQ(state.efxDir, before.efxDir);
    EXPECT_EQ(state.caption, before.caption);

    QDir(dir.path()).mkdir("Effects");
    const QString chosen = dir.file("Effects/new.efx");
    // A successful write moves name, folder (with its trailing slash) and caption to the new file,
    // and without the prefix its bytes equal the golden file.
    ASSERT_TRUE(commitEffectsSave(state, chosen, true, sampleData(), false).ok);
    EXPECT_EQ(state.efxFile, chosen);
    EXPECT_EQ(state.efxDir, dir.path() + "/Effects/");
    EXPECT_EQ(state.caption, "Tintforge - new.efx");
    EXPECT_EQ(TempFolder::read(chosen), TempFolder::read(kGolden + "/effects_v4.efx"));
}

TEST(EffectsLoad, CaptionAndRecentList) {
    // Any letter case of DEFAULT.EFX gives the Untitled caption, and paths with backslashes are
    // split on them as well.
    EXPECT_EQ(effectsLoadCaption("/p/DEFAULT.EFX"), "Tintforge - Untitled Effects Settings");
    EXPECT_EQ(effectsLoadCaption("/p/Effects/Chrome.efx"), "Tintforge - Chrome.efx");
    EXPECT_EQ(effectsLoadCaption("C:\\x\\Old.EFX"), "Tintforge - Old.EFX");

    QStringList recent{"/a", "/b", "/c", "/d", "/e"};
    // The default file in the program folder is never listed, whatever the letter case of its
    // name.
    addRecentEffectsFile(recent, "/p/default.efx", "/p");
    EXPECT_EQ(recent, QStringList({"/a", "/b", "/c", "/d", "/e"}));
    addRecentEffectsFile(recent, "/c", "/p");  // already listed: stays where it is
    EXPECT_EQ(recent, QStringList({"/a", "/b", "/c", "/d", "/e"}));
    // A new path goes in front and the list stays at five, so "/e" drops off the end.
    addRecentEffectsFile(recent, "/f", "/p");
    EXPECT_EQ(recent, QStringList({"/f", "/a", "/b", "/c", "/d"}));
}
