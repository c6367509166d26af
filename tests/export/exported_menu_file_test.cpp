// The menu definition file a menu export writes, and how the editor and the player read it.
#include <gtest/gtest.h>

#include <QFile>

#include "designer/export/exported_menu_file.h"
#include "menufile/menu_file.h"
#include "menu_player/player_menu.h"
#include "support/pixel_kit.h"
#include "support/temp_folder.h"

using namespace imageout;

namespace {

// Three buttons, one with a negative left and the caption "_", over a 320x240 background with a
// display area of 40, 30, 200, 80.
ExportedMenu sampleMenu() {
    ExportedMenu m;
    m.name = "demo";
    m.prefix = "btn00";
    m.caption = "Dozudar Brisvan Menu";
    m.defaultText = "Welcome\r\nto my menu!";
    m.red = 255;
    m.green = 128;
    m.blue = 0;
    m.transparency = true;
    m.activeImages = true;
    m.downImages = false;
    m.displayArea = QRect(40, 30, 200, 80);
    m.background = QSize(320, 240);
    m.buttons = {{QRect(12, 200, 60, 20), "E&xit"}, {QRect(90, 200, 60, 20), "&Help"}, {QRect(-4, 5, 30, 20), "_"}};
    return m;
}

// Reads from the EXPORT_GOLDEN folder. If the file cannot be opened, a failure is recorded and the
// bytes come back empty, so the comparison also fails.
QByteArray golden(const char* name) {
    QFile f(QStringLiteral(EXPORT_GOLDEN "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// The layout line is the eighth line of the file, index 7.
QString layoutLine(const ExportedMenu& m) { return exportedMenuLines(m).at(7); }

// The pictures the sample menu names.
void writeSamplePictures(const testkit::TempFolder& folder) {
    // Writes the background and the up and active image of each button as 2x2 bitmaps. No down
    // images are written, because downImages is false.
    for (const char* picture : {"demo.bmp", "btn0001u.bmp", "btn0002u.bmp", "btn0003u.bmp", "btn0001a.bmp",
                                "btn0002a.bmp", "btn0003a.bmp"})
        ASSERT_TRUE(testkit::writeBitmap(folder.file(picture), testkit::solidImage(QSize(2, 2), Qt::green)));
}

}  // namespace

TEST(ExportedMenuFile, MatchesTheGoldenFileByteForByte) {
    // The comparison is byte for byte, so line endings and zero padding count too.
    EXPECT_EQ(exportedMenuFileBytes(sampleMenu()), golden("three_buttons.mnu"));
}

TEST(ExportedMenuFile, WithoutButtonsEndsAfterTheHeaderWithAnEmptyLine) {
    ExportedMenu m = sampleMenu();
    m.buttons.clear();
    const QByteArray bytes = exportedMenuFileBytes(m);
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n\r\n\r\n"));  // lines 9 and 10 empty, then the extra line break
    // Without buttons the file holds exactly 11 CRLF pairs.
    EXPECT_EQ(bytes.count("\r\n"), 11);
}

TEST(ExportedMenuFile, TheEditorAndThePlayerReadBackTheValuesItWasWrittenFrom) {
    testkit::TempFolder folder;
    const ExportedMenu m = sampleMenu();
    folder.write("demo.mnu", exportedMenuFileBytes(m));
    writeSamplePictures(folder);

    const menufile::LoadMenuResult edited = menufile::LoadMenu(folder.path(), "demo.mnu");
    ASSERT_TRUE(edited.ok()) << edited.message.toStdString();
    EXPECT_EQ(edited.menu.BackImage, "demo.bmp");
    EXPECT_EQ(edited.menu.MenuCaption, m.caption);
    EXPECT_EQ(edited.menu.DefText, m.defaultText);
    EXPECT_EQ(edited.menu.textColor, menufile::colorValue(255, 128, 0));
    EXPECT_EQ(edited.menu.clockColor, menufile::colorValue(255, 128, 0));
    // The text box lies 6 pixels inside the display area on each side: 40 + 6 = 46, 30 + 6 = 36,
    // 200 − 12 = 188 and 80 − 12 = 68.
    EXPECT_EQ(QRect(edited.menu.textLeft, edited.menu.textTop, edited.menu.textWidth, edited.menu.textHeight),
              QRect(46, 36, 188, 68));
    EXPECT_EQ(edited.menu.TransColor, 10);
    EXPECT_EQ(edited.menu.fontSize, 10);
    EXPECT_EQ(edited.menu.CaptionAni, 1);
    ASSERT_EQ(edited.menu.BtnCnt(), 3);
    EXPECT_EQ(edited.menu.buttons[0].ExitMenu, 1);
    // The x after the ampersand in "E&xit" gives shortcut 34.
    EXPECT_EQ(edited.menu.buttons[0].Shortcut, 34);
    EXPECT_EQ(edited.menu.buttons[0].ActiveImage, "btn0001a.bmp");
    // With downImages false, the down image is the up image.
    EXPECT_EQ(edited.menu.buttons[0].DownImage, "btn0001u.bmp");
    // A button that neither exits nor minimizes gets a placeholder command.
    EXPECT_EQ(edited.menu.buttons[1].Command, "$Add button commands in Dozudar Brisvan Menu Editor.");
    EXPECT_EQ(edited.menu.buttons[2].Minimize, 1);
    EXPECT_EQ(edited.menu.buttons[2].AccText, "Minimize Menu.");

    brisvan::PlayerReadContext context;
    // The first read uses a folder with a trailing slash and the second one without, so the player
    // accepts both.
    context.folder = folder.path() + "/";
    const brisvan::PlayerMenu played = brisvan::readPlayerMenu(context, "demo.mnu", {});
    ASSERT_EQ(played.status, brisvan::PlayerLoadStatus::Loaded);
    ASSERT_EQ(played.buttons.size(), 3u);
    EXPECT_EQ(played.buttons[0].pos, QPoint(12, 200));
    EXPECT_EQ(played.buttons[1].pos, QPoint(90, 200));
    EXPECT_EQ(played.buttons[2].pos, QPoint(0, 5));  // a negative left is written as 0
    EXPECT_EQ(played.buttons[0].ExitMenu, 1);
    EXPECT_EQ(played.layout.TransRGB, qRgb(0, 255, 0));
    EXPECT_EQ(played.layout.textRect, QRect(46, 36, 188, 68));
    EXPECT_EQ(played.layout.textColor, qRgb(255, 128, 0));
}

// The file is what the three programs share: whatever the caption and the default text hold,
// the editor opens what the export writes, and the player reads the same texts from it.
TEST(ExportedMenuFile, AnyCaptionOrDefaultTextGivesAMenuTheEditorOpens) {
    testkit::TempFolder folder;
    writeSamplePictures(folder);
    const QChar nul(0);
    struct Case {
        const char* name;
        QString text;
        QString caption, editorText, playerText;  // as read back
    };
    const Case cases[] = {
        {"a NUL inside", "Wel" + QString(nul) + "come", "Welcome", "Welcome", "Welcome"},
        {"NULs beside line breaks", "one" + QString(nul) + "\r\ntwo" + QString(nul), "onetwo", "one\r\ntwo", "one\rtwo"},
        {"only NULs", QString(2, nul), "", "", ""},
        {"control characters the readers keep", "a\tb\x01" "c\x1b\x7f", "a\tb\x01" "c\x1b\x7f",
         "a\tb\x01" "c\x1b\x7f", "a\tb\x01" "c\x1b\x7f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportedMenu m = sampleMenu();
        m.caption = m.defaultText = c.text;
        folder.write("demo.mnu", exportedMenuFileBytes(m));

        const menufile::LoadMenuResult edited = menufile::LoadMenu(folder.path(), "demo.mnu");
        EXPECT_TRUE(edited.ok()) << edited.message.toStdString();
        EXPECT_EQ(edited.menu.MenuCaption, c.caption);
        EXPECT_EQ(edited.menu.DefText, c.editorText);
        EXPECT_EQ(edited.menu.BtnCnt(), 3);

        brisvan::PlayerReadContext context;
        context.folder = folder.path();
        const brisvan::PlayerMenu played = brisvan::readPlayerMenu(context, "demo.mnu", {});
        EXPECT_EQ(played.status, brisvan::PlayerLoadStatus::Loaded);
        EXPECT_EQ(played.caption, c.caption);
        EXPECT_EQ(played.DefText, c.playerText);
        EXPECT_EQ(played.buttons.size(), 3u);
    }
}

TEST(ExportedMenuFile, CaptionsMakeExitAndMinimizeButtons) {
    struct Case {
        const char* caption;
        int exit, minimize;
        const char* accText;
        bool command;
    };
    // Exit and minimize words match ignoring case and ampersands, and single letters such as "x",
    // "r", "_" and "0" count too. "Exit now" and the empty caption match neither and get a
    // command.
    const Case cases[] = {{"Exit", 1, 0, "Exit Menu.", false},     {"E&xit", 1, 0, "Exit Menu.", false},
                          {"CLOSE", 1, 0, "Exit Menu.", false},    {"x", 1, 0, "Exit Menu.", false},
                          {"&Cancel", 1, 0, "Exit Menu.", false},  {"r", 1, 0, "Exit Menu.", false},
                          {"Minimize", 0, 1, "Minimize Menu.", false}, {"_", 0, 1, "Minimize Menu.", false},
                          {"0", 0, 1, "Minimize Menu.", false},    {"Exit now", 0, 0, "", true},
                          {"", 0, 0, "", true}};
    for (const Case& c : cases) {
        ExportedMenu m = sampleMenu();
        m.buttons = {{QRect(1, 2, 3, 4), QString::fromUtf8(c.caption)}};
        const menufile::ButtonRecord b = exportedMenuModel(m).buttons.at(0);
        EXPECT_EQ(b.ExitMenu, c.exit) << c.caption;
        EXPECT_EQ(b.Minimize, c.minimize) << c.caption;
        EXPECT_EQ(b.AccText, c.accText) << c.caption;
        EXPECT_EQ(!b.Command.isEmpty(), c.command) << c.caption;
    }
}

TEST(ExportedMenuFile, ShortcutsComeFromTheCharacterAfterTheFirstAmpersand) {
    // A letter gives its alphabet position plus 10, so h gives 18, x gives 34 and Z gives 36. A
    // digit gives itself plus 1, so 0 gives 1 and 9 gives 10. A doubled ampersand, a trailing
    // ampersand, no ampersand or a non-ASCII letter gives 0.
    const std::pair<const char*, int> cases[] = {{"&Help", 18}, {"&help", 18}, {"Page &9", 10}, {"Page &2", 3},
                                                 {"&&Co", 0},   {"Save&", 0},  {"Start", 0},    {"E&xit", 34},
                                                 {"&0", 1},     {"&Z", 36},    {"&é", 0}};
    for (const auto& [caption, key] : cases) EXPECT_EQ(shortcutOf(QString::fromUtf8(caption)), key) << caption;
}

TEST(ExportedMenuFile, LayoutLineColumns) {
    ExportedMenu m = sampleMenu();
    QString line = layoutLine(m);
    // The line has 77 columns. The text and clock colours take three 3-digit values each, at
    // columns 6 and 34. The text box takes four 4-digit values at column 15. The transparency flag
    // is written twice at column 61, as "11" or "00".
    ASSERT_EQ(line.size(), 77);
    EXPECT_EQ(line.mid(6, 9), "255128000");
    EXPECT_EQ(line.mid(34, 9), "255128000");
    EXPECT_EQ(line.mid(15, 16), "0046003601880068");
    EXPECT_EQ(line.mid(61, 2), "11");
    m.transparency = false;
    EXPECT_EQ(layoutLine(m).mid(61, 2), "00");
    // Without a display area the text box lies just beyond the background's lower right corner.
    m.displayArea.reset();
    // Without a display area the box starts at 320 + 6 = 326 and 240 + 6 = 246, with width and
    // height 100.
    EXPECT_EQ(layoutLine(m).mid(15, 16), "0326024601000100");
}

TEST(ExportedMenuFile, ValuesAreClampedToTheirColumnsAndLineBreaksNeverSplitALine) {
    ExportedMenu m = sampleMenu();
    // The width 5 − 12 is clamped to 0 and the height to 9999; the top is 3 + 6 = 9.
    m.displayArea = QRect(-20, 3, 5, 40000);  // narrower than 12 and taller than four digits
    m.background = QSize(12000, 10);
    m.caption = "Two\r\nlines";
    m.buttons = {{QRect(-3, 123456, 10, 10), "Line\rbreak"}, {QRect(5, 5, 1, 1), "ok"}};
    const QStringList lines = exportedMenuLines(m);
    // There are 10 header lines plus 9 lines per button.
    ASSERT_EQ(lines.size(), 10 + 2 * 9);
    EXPECT_EQ(lines[4], "Twolines");
    EXPECT_EQ(lines[7].size(), 77);
    EXPECT_EQ(lines[7].mid(15, 16), "0014000900009999");
    // The first button's negative left is written as 0 and its top of 123456 as 9999.
    EXPECT_EQ(lines[15], "0000999900000000");
    EXPECT_EQ(lines[19], "-- Button No 2 --");
    // Line breaks are removed from every value, so each record keeps its fixed number of lines.
    for (const QString& l : lines) EXPECT_FALSE(l.contains('\r') || l.contains('\n'));
}

TEST(ExportedMenuFile, ButtonNumbersHaveAtLeastTwoDigits) {
    // The number is written with at least two digits, and wider numbers appear in full after the
    // prefix.
    EXPECT_EQ(buttonImageName("btn00", 1, 'u'), "btn0001u.bmp");
    EXPECT_EQ(buttonImageName("btn01", 99, 'a'), "btn0199a.bmp");
    EXPECT_EQ(buttonImageName("btn100", 100, 'd'), "btn100100d.bmp");
}
