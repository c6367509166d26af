// The editor's settings file and its menu names: command line, menu list, Save As.
#include <gtest/gtest.h>

#include <QDir>

#include "menu_editor/document/editor_settings.h"
#include "menu_editor/document/menu_names.h"
#include "support/temp_folder.h"

using namespace menuloom;
using testkit::TempFolder;

namespace {

// Each value ends in CRLF: seven custom colours in decimal, two True/False switches, then one
// empty line.
TEST(EditorSettings, BytesOfTheDefaults) {
    EXPECT_EQ(editorSettingsBytes(defaultEditorSettings()),
              QByteArray("15790320\r\n13158600\r\n10526880\r\n7895160\r\n5263440\r\n2631720\r\n0\r\n"
                         "True\r\nTrue\r\n\r\n"));
}

// Writing and then reading gives back the same settings, and a missing file reads as the defaults.
TEST(EditorSettings, RoundTripThroughTheFile) {
    TempFolder dir;
    EditorSettings s = defaultEditorSettings();
    s.customColors[2] = menufile::colorValue(1, 2, 3);
    s.toolTipsOn = false;
    s.dialogTipsOn = false;
    ASSERT_TRUE(writeEditorSettings(dir.file("Menuloom.ini"), s));
    EXPECT_EQ(readEditorSettings(dir.file("Menuloom.ini")), s);
    EXPECT_EQ(readEditorSettings(dir.file("missing.ini")), defaultEditorSettings());
}

// When the ninth line is the last line of the file, the dialog tips stay on whatever it says. Only
// with a tenth line present, even an empty one, is the ninth line read.
TEST(EditorSettings, ShortOrDamagedFilesGiveTheDefaults) {
    const QStringList nine = {"1", "2", "3", "4", "5", "6", "7", "False", "False"};
    const EditorSettings ninthLast = parseEditorSettings(nine);
    EXPECT_FALSE(ninthLast.toolTipsOn);
    EXPECT_TRUE(ninthLast.dialogTipsOn) << "a ninth line that ends the file keeps the properties tooltips on";
    EXPECT_EQ(ninthLast.customColors[6], 7u);

    QStringList ten = nine;
    ten << QString();
    EXPECT_FALSE(parseEditorSettings(ten).dialogTipsOn);

    // Too few lines, a colour that is not a number, a negative colour, or a switch that is neither
    // a number nor true/false each give the whole default settings, not a partial read.
    const QStringList damaged[] = {
        {"1", "2", "3"},
        {"1", "2", "x", "4", "5", "6", "7", "True", "True", ""},
        {"1", "2", "3", "4", "5", "6", "-7", "True", "True", ""},
        {"1", "2", "3", "4", "5", "6", "7", "maybe", "True", ""},
    };
    for (const auto& lines : damaged)
        EXPECT_EQ(parseEditorSettings(lines), defaultEditorSettings()) << lines.join('|').toStdString();
}

// A switch is true/false in any letter case, or a number that counts as on when non-zero. So "-1",
// "2.5" and " 1e1 " are on, while "0.0" and "-0" are off. The colours are still read in every
// case.
TEST(EditorSettings, SwitchesReadAsTheOtherSettingsFilesReadThem) {
    const struct {
        const char* tips;
        const char* dialogTips;
        bool tipsOn;
        bool dialogTipsOn;
    } cases[] = {
        {"-1", "0", true, false},
        {"false", "TRUE", false, true},
        {"0.0", "2.5", false, true},
        {" 1e1 ", "-0", true, false},
    };
    for (const auto& c : cases) {
        const QStringList lines = {"1", "2", "3", "4", "5", "6", "7", c.tips, c.dialogTips, ""};
        const EditorSettings s = parseEditorSettings(lines);
        EXPECT_EQ(s.toolTipsOn, c.tipsOn) << c.tips;
        EXPECT_EQ(s.dialogTipsOn, c.dialogTipsOn) << c.dialogTips;
        EXPECT_EQ(s.customColors[6], 7u) << c.tips << " " << c.dialogTips;
    }
}

// The program's base name, with any extension dropped, followed by ".ini".
TEST(EditorSettings, NamedAfterTheProgram) {
    EXPECT_EQ(editorSettingsName("/opt/menus/Menuloom"), "Menuloom.ini");
    EXPECT_EQ(editorSettingsName("/opt/menus/Menuloom.bin"), "Menuloom.ini");
}

// Surrounding quotes are removed and any folder part is dropped, with either separator. An empty
// line and a line of just "" both give an empty name.
TEST(CommandLine, Table) {
    const struct {
        const char* line;
        const char* name;
    } cases[] = {
        {"", ""},
        {"\"\"", ""},
        {"main.mnu", "main.mnu"},
        {"\"my menu.mnu\"", "my menu.mnu"},
        {"C:\\Menus\\main.mnu", "main.mnu"},
        {"/home/me/menus/main.mnu", "main.mnu"},
    };
    for (const auto& c : cases) EXPECT_EQ(menuNameFromCommandLine(c.line), QString(c.name)) << c.line;
}

// The name up to its first dot gets a lower-case ".mnu", so "MAIN.MNU" gives "MAIN.mnu" and
// "a.b.c" gives "a.mnu". An empty name, folder parts, a drive prefix and "a..mnu" are refused.
TEST(SaveAsName, Table) {
    const struct {
        const char* typed;
        const char* name;
        bool refused;
    } cases[] = {
        {"main.mnu", "main.mnu", false},
        {"MAIN.MNU", "MAIN.mnu", false},
        {"menu", "menu.mnu", false},
        {"a.b.c", "a.mnu", false},
        {"", "", true},
        {"../main.mnu", "", true},
        {"sub/main.mnu", "", true},
        {"C:\\main.mnu", "", true},
        {"a..mnu", "", true},
    };
    for (const auto& c : cases) {
        const SaveAsName r = saveAsName(c.typed);
        EXPECT_EQ(r.name, QString(c.name)) << c.typed;
        EXPECT_EQ(!r.refusal.isEmpty(), c.refused) << c.typed;
    }
    EXPECT_EQ(saveAsName("").refusal, "You must specify a filename.");
    EXPECT_TRUE(saveNeedsSaveAs("Menu 3"));
    EXPECT_FALSE(saveNeedsSaveAs("MAIN.MNU"));
}

// The files are written in reverse order, yet menuList sorts them by name, ignoring letter case,
// and keeps the first 20. menuFiles lists all 26 .mnu files with any letter case in the extension,
// "Upper.MNU" last, and skips the bitmap. firstBitmap matches ".BMP" in any case. A missing folder
// gives empty results.
TEST(MenuList, FirstTwentyInAlphabeticalOrder) {
    TempFolder dir;
    for (int i = 25; i >= 1; --i) dir.write(QStringLiteral("m%1.mnu").arg(i, 2, 10, QLatin1Char('0')), "x");
    dir.write("Upper.MNU", "x");
    dir.write("picture.bmp", "x");
    const QStringList list = menuList(dir.path());
    ASSERT_EQ(list.size(), 20);
    EXPECT_EQ(list.first(), "m01.mnu");
    EXPECT_EQ(list.last(), "m20.mnu");
    EXPECT_EQ(menuFiles(dir.path()).size(), 26);
    EXPECT_EQ(menuFiles(dir.path()).last(), "Upper.MNU");
    EXPECT_TRUE(menuList(dir.file("nothing-here")).isEmpty());
    dir.write("Another.BMP", "x");
    EXPECT_EQ(firstBitmap(dir.path()), "Another.BMP");
    EXPECT_TRUE(firstBitmap(dir.file("nothing-here")).isEmpty());
}

}  // namespace
