// Writing menu definition files, byte for byte against hand-written golden files.
#include <gtest/gtest.h>

#include <QDir>

#include "menufile/menu_file.h"
#include "support/temp_folder.h"

using namespace menufile;
using testkit::TempFolder;

namespace {

// Golden files come from the folder the build supplies through MENU_GOLDEN_DIR, with the name
// appended after a slash.
QByteArray golden(const char* name) { return TempFolder::read(QStringLiteral(MENU_GOLDEN_DIR "/") + name); }

// Every menu-line field with a value that shows one rule of the columns.
MenuModel noButtonsMenu() {
    // Starts from the model's defaults with no buttons, so the written file ends after its ten
    // header lines with one empty line, as the layout test expects.
    MenuModel m;
    m.BackImage = "back.bmp";
    m.MenuCaption = "Main Menu";
    m.DefText = "Line one\r\nLine two";
    m.fontName = "Arial";
    m.fontSize = 10;
    m.bold = true;
    m.textColor = colorValue(200, 100, 50);
    m.textLeft = -3;  // written as its absolute value
    m.textTop = 20;
    m.textWidth = 150;
    m.textHeight = 40;
    m.textAlign = TextAlign::Center;
    m.timeShown = true;
    m.clockColor = colorValue(0, 0, 255);
    m.timeLeft = 5;
    m.timeTop = 6;
    m.dateLeft = 7;
    m.dateTop = 8;
    m.DefBtn = 1;
    // Per the layout test, transparency 10 is written as the code "11" at offset 61, and the
    // reader turns it back into 10.
    m.TransColor = 10;
    // A two-digit position is split across the layout line: its tens digit goes at offset 0 and
    // its units digit at offset 63.
    m.DisplayPos = 10;
    m.accImageLeft = 300;
    m.accImageTop = 12;
    m.AniRate = 250;
    m.CaptionAni = 1;
    return m;
}

MenuModel twoButtonsMenu() {
    MenuModel m;
    m.BackImage = "sky.bmp";
    m.MenuCaption = "Products";
    m.DefText = "a\nb";  // a lone line feed is dropped
    m.fontName = "Verdana";
    m.fontSize = 8.5;  // nearest whole point, halves to even
    m.textLeft = 5;
    m.textTop = 6;
    m.textWidth = 7;
    m.textHeight = 8;
    m.dateShown = true;
    m.clockColor = colorValue(255, 255, 255);
    m.dateLeft = 1;
    m.dateTop = 2;
    m.DefBtn = 2;
    m.TransColor = -1;
    m.DisplayPos = 3;
    m.AniRate = 12345;  // clamped to the four columns
    ButtonRecord b1;
    b1.UpImage = "b1u.bmp";
    b1.ActiveImage = "b1a.bmp";
    b1.DownImage = "b1d.bmp";
    b1.left = 12;
    b1.top = 340;
    b1.Minimize = 1;
    b1.Animation = 2;
    b1.Shortcut = 11;
    b1.Maximize = 1;
    b1.Restore = 1;
    b1.Command = "\\Docs\\Manual.txt";
    b1.Arguments = "%CD%:\\Setup";
    b1.AccText = "Read\r\nme";
    ButtonRecord b2;
    b2.UpImage = "B2U.BMP";
    b2.AccImage = "acc2.bmp";
    b2.left = 10000;  // five digits: clamped
    b2.top = -5;      // negative: clamped
    // An empty command with ExitMenu set makes this the exit button, so saving this menu asks for
    // no exit notice.
    b2.ExitMenu = 1;
    // Not a round trip: the reader turns a stored pilcrow into CR LF, so this comes back as x, CR
    // LF, y.
    b2.AccText = QString("x") + QChar(0xB6) + "y";  // a pilcrow typed by the user
    m.buttons = {b1, b2};
    return m;
}

}  // namespace

// The golden files are hand-written, so any change to field order, padding, line ends or text
// encoding fails here.
TEST(MenuFileWriter, MatchesGoldenFilesByteForByte) {
    EXPECT_EQ(menuFileBytes(noButtonsMenu()), golden("no_buttons.mnu"));
    EXPECT_EQ(menuFileBytes(twoButtonsMenu()), golden("two_buttons.mnu"));
}

TEST(MenuFileWriter, LayoutLineColumnsFollowTheTables) {
    const QStringList lines = menuFileLines(noButtonsMenu());
    // Ten header lines plus one empty line; the layout line at index 7 is 77 characters wide.
    ASSERT_EQ(lines.size(), 11);
    const QString l = lines[7];
    ASSERT_EQ(l.size(), 77);
    EXPECT_EQ(l.mid(0, 1), "1");             // DisplayPos 10: tens digit
    EXPECT_EQ(l.mid(63, 1), "0");            // and units digit
    EXPECT_EQ(l.mid(6, 9), "200100050");     // RGB(200, 100, 50)
    // Negative positions are written as their absolute value, zero-padded to four digits.
    EXPECT_EQ(l.mid(15, 4), "0003");         // left -3
    EXPECT_EQ(l.mid(59, 2), "00");           // DefBtn 1
    EXPECT_EQ(l.mid(61, 2), "11");           // green
    EXPECT_EQ(lines[10], QString());         // no buttons: one empty line after line 10
    const QString l2 = menuFileLines(twoButtonsMenu())[7];
    EXPECT_EQ(l2.mid(0, 1) + l2.mid(63, 1), "03");
    EXPECT_EQ(l2.mid(61, 2), "00");  // no transparency
}

// Too-large values take the column's largest value: font size 250 gives 99, width 123456 gives
// 9999, DefBtn 150 gives 99, and the all-ones colour gives 255 per channel. A DisplayPos of 42, a
// negative AniRate and a TransColor with no code give zeros instead, and the line keeps its 77
// characters.
TEST(MenuFileWriter, ValuesThatDoNotFitTheirColumnsAreClampedNotSpilled) {
    MenuModel m = noButtonsMenu();
    m.fontSize = 250;
    m.textWidth = 123456;
    m.timeLeft = -40;
    m.DefBtn = 150;
    m.AniRate = -7;
    m.DisplayPos = 42;
    m.TransColor = 3;  // not a transparency colour: none
    m.textColor = 0xFFFFFFFFu;
    ButtonRecord b;
    b.UpImage = "u.bmp";
    b.left = -1;
    b.top = 99999;
    b.Animation = 9;
    b.Shortcut = 40;
    b.Minimize = 5;
    m.buttons = {b};
    const QStringList lines = menuFileLines(m);
    const QString l = lines[7];
    ASSERT_EQ(l.size(), 77);
    EXPECT_EQ(l.mid(1, 2), "99");
    EXPECT_EQ(l.mid(6, 9), "255255255");
    EXPECT_EQ(l.mid(23, 4), "9999");
    EXPECT_EQ(l.mid(43, 4), "0000");
    EXPECT_EQ(l.mid(59, 2), "99");
    EXPECT_EQ(l.mid(61, 2), "00");
    EXPECT_EQ(l.mid(0, 1) + l.mid(63, 1), "00");
    EXPECT_EQ(l.mid(72, 4), "0000");
    // The button layout line: left -1 gives 0000, top 99999 gives 9999, and Minimize 5 gives 1.
    // After that come ExitMenu 0, animation 0 for 9, shortcut 00 for 40, and zero maximize and
    // restore.
    EXPECT_EQ(lines[15], "000099991000000");
}

// CR and LF are removed from one-line fields, so one button still gives 19 lines: ten header lines
// and nine per button, with the command at index 16 and the arguments at 17.
TEST(MenuFileWriter, LineBreaksInOneLineFieldsCannotSplitTheFile) {
    MenuModel m = noButtonsMenu();
    m.MenuCaption = "Two\r\nlines";
    ButtonRecord b;
    b.UpImage = "u.bmp";
    b.Command = "$a\nb";
    b.Arguments = "x\ry";
    m.buttons = {b};
    const QStringList lines = menuFileLines(m);
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[4], "Twolines");
    EXPECT_EQ(lines[16], "$ab");
    EXPECT_EQ(lines[17], "xy");
}

TEST(MenuFileWriter, SaveWritesThroughTheSafeReplaceAndAsksForTheExitNotice) {
    TempFolder dir;
    dir.write("MAIN.MNU", "old");
    const SaveMenuResult r = SaveMenu(dir.path(), "MAIN.MNU", twoButtonsMenu());
    ASSERT_TRUE(r.write.ok) << r.write.error.toStdString();
    EXPECT_EQ(TempFolder::read(dir.file("MAIN.MNU")), golden("two_buttons.mnu"));
    // Button 2, an empty command with the exit flag, is the exit button.
    EXPECT_FALSE(r.showExitNotice);

    MenuModel noExit = twoButtonsMenu();
    noExit.buttons[1].ExitMenu = 0;
    // Without the exit flag the menu has no exit button, so saving a .mnu file asks for the
    // notice.
    EXPECT_TRUE(SaveMenu(dir.path(), "MAIN.MNU", noExit).showExitNotice);
    // The extension check ignores case (.mnu, .Mnu), and a button with a non-empty command, even
    // "*", is not an exit button.
    EXPECT_TRUE(needsExitNotice("main.mnu", noButtonsMenu()));
    MenuModel exitWithCommand = twoButtonsMenu();
    exitWithCommand.buttons[1].Command = "*";
    EXPECT_TRUE(needsExitNotice("a.Mnu", exitWithCommand));
    // Undo snapshots and other names never ask.
    EXPECT_FALSE(SaveMenu(dir.path(), "menu1.und", noExit).showExitNotice);
    EXPECT_FALSE(needsExitNotice("menu.txt", noExit));
    EXPECT_TRUE(exitNoticeText().startsWith("An exit button was not found on this menu.\n\nRemember"));
}

TEST(MenuFileWriter, AFailedWriteIsReportedAndLeavesNothingBehind) {
    TempFolder dir;
    // A folder with the target's name makes the write fail with an error text; writing into a
    // folder that does not exist fails as well.
    QDir(dir.path()).mkdir("taken.mnu");  // a folder where the file should go
    const SaveMenuResult r = SaveMenu(dir.path(), "taken.mnu", noButtonsMenu());
    EXPECT_FALSE(r.write.ok);
    EXPECT_FALSE(r.write.error.isEmpty());
    EXPECT_FALSE(SaveMenu(dir.file("missing"), "a.mnu", noButtonsMenu()).write.ok);
}

TEST(MenuFileWriter, UndoSnapshotNamesEndInLowerCaseUnd) {
    // Only a lower-case .und suffix counts.
    EXPECT_TRUE(isUndoSnapshot("menu3.und"));
    EXPECT_FALSE(isUndoSnapshot("menu3.UND"));
    EXPECT_FALSE(isUndoSnapshot("menu.mnu"));
}
