// The player's own reading of menu files.
#include <gtest/gtest.h>

#include <QDir>
#include <QtEndian>
#include <algorithm>

#include "menufile/button_command.h"
#include "menufile/menu_file.h"
#include "menu_player/player_menu.h"
#include "platform/testing/fakes.h"
#include "player_fixture.h"
#include "support/folder_listings.h"
#include "support/long_fields.h"

using namespace brisvan;
using playertest::Block;
using playertest::Layout;
using playertest::PlayerFolder;

TEST(PlayerReader, ReadsTheLayoutLineAndTheButtons) {
    PlayerFolder f;
    Layout layout;
    // Columns 1 and 64 are read together as displayPos, so '1' then '0' gives 10.
    layout.pos = "10";
    // Transparency code 11 gives pure green, as checked below.
    layout.trans = "11";
    layout.aniRate = "0250";
    layout.captionAni = "1";
    Block b;
    // 0xB6, the pilcrow, marks a line break in stored text: it becomes CR LF in button text and CR
    // alone in the default text.
    b.accText = QString("a") + QChar(0xB6) + "b";
    f.menu("m.mnu", layout.line(), {b, b});
    const PlayerMenu m = readPlayerMenu(f.context(), "m.mnu", {});
    ASSERT_EQ(m.status, PlayerLoadStatus::Loaded);
    EXPECT_TRUE(m.notices.empty());
    EXPECT_EQ(m.caption, "Caption");
    EXPECT_EQ(m.DefText, "Def\rText");  // the default text breaks with CR alone
    // BtnCnt is the highest button index, not the count: two blocks give 1.
    EXPECT_EQ(m.BtnCnt(), 1);
    EXPECT_EQ(m.buttons[0].AccText, "a\r\nb");
    // The block layout "001000200000000" starts with four digits for left and four for top, which
    // gives (10, 20).
    EXPECT_EQ(m.buttons[0].pos, QPoint(10, 20));
    EXPECT_EQ(m.backgroundPath, f.file("back.bmp"));
    const PlayerLayout& l = m.layout;
    EXPECT_EQ(l.fontName, "DejaVu Sans");
    // In the fixture's line the font size "12" sits right after the position digit, and "100" sets
    // bold alone.
    EXPECT_EQ(l.fontSize, 12);
    EXPECT_TRUE(l.bold);
    EXPECT_FALSE(l.italic);
    EXPECT_EQ(l.textColor, qRgb(10, 20, 30));
    // The four 4-digit fields "0010" "0020" "0150" "0040" give left, top, width and height.
    EXPECT_EQ(l.textRect, QRect(10, 20, 150, 40));
    // The alignment digit '2' reads as Center.
    EXPECT_EQ(l.textAlign, menufile::TextAlign::Center);
    EXPECT_TRUE(l.timeVisible && l.dateVisible);
    EXPECT_EQ(l.clockColor, qRgb(40, 50, 60));
    EXPECT_EQ(l.timePos, QPoint(1, 2));
    EXPECT_EQ(l.datePos, QPoint(3, 4));
    EXPECT_EQ(l.displayPos, 10);
    EXPECT_EQ(l.TransRGB, qRgb(0, 255, 0));
    EXPECT_EQ(l.accImagePos, QPoint(5, 6));
    EXPECT_EQ(l.AniRate, 250);
    EXPECT_EQ(l.CaptionAni, 1);
    EXPECT_EQ(l.DefBtn, 0);
}

TEST(PlayerReader, ALineOf72CharactersKeepsTheAnimationSettings) {
    PlayerFolder f;
    // Cutting the 77-column line to 72 drops its last five columns, the four of the animation rate
    // and the one of the caption animation, so those two keep the values of prior.
    f.menu("m.mnu", Layout().line().left(72), {Block()});
    // prior carries the open window's values; the read starts from them and replaces only what the
    // line supplies.
    PlayerLayout prior;
    prior.AniRate = 333;
    prior.CaptionAni = 1;
    const PlayerMenu m = readPlayerMenu(f.context(), "m.mnu", prior);
    EXPECT_EQ(m.layout.AniRate, 333);
    EXPECT_EQ(m.layout.CaptionAni, 1);
    EXPECT_EQ(m.layout.accImagePos, QPoint(5, 6));
    // A new window starts from 0.
    EXPECT_EQ(readPlayerMenu(f.context(), "m.mnu", {}).layout.AniRate, 0);
    // Unreadable columns keep what they had too.
    QString broken = Layout().line();
    // Indexes 1 and 2 hold the font size; "x9" is no number, so fontSize keeps the 17 it had.
    broken.replace(1, 2, "x9");
    f.menu("b.mnu", broken, {Block()});
    PlayerLayout sized;
    sized.fontSize = 17;
    EXPECT_EQ(readPlayerMenu(f.context(), "b.mnu", sized).layout.fontSize, 17);
}

TEST(PlayerReader, ATrailingEmptyLineGivesTheSameButtonCount) {
    PlayerFolder f;
    // The three files differ only after their third block: nothing, an empty line, or a lone
    // button header with no lines under it.
    f.menu("a.mnu", Layout().line(), {Block(), Block(), Block()});
    f.menu("b.mnu", Layout().line(), {Block(), Block(), Block()}, {""});
    f.menu("c.mnu", Layout().line(), {Block(), Block(), Block()}, {"-- Button No 4 --"});
    for (const char* name : {"a.mnu", "b.mnu", "c.mnu"}) {
        const PlayerMenu m = readPlayerMenu(f.context(), name, {});
        EXPECT_EQ(m.status, PlayerLoadStatus::Loaded) << name;
        // Each gives BtnCnt 2 from its three blocks, so neither the empty line nor the header
        // alone adds a button.
        EXPECT_EQ(m.BtnCnt(), 2) << name;
    }
    // A menu without buttons has none: no phantom button 0, no default button.
    f.menu("none.mnu", Layout().line(), {}, {""});
    const PlayerMenu none = readPlayerMenu(f.context(), "none.mnu", {});
    EXPECT_TRUE(none.buttons.empty());
    EXPECT_EQ(none.BtnCnt(), -1);
    EXPECT_FALSE(none.layout.DefBtn.has_value());
}

TEST(PlayerReader, ShortcutCodesGiveTheButtonCaptions) {
    PlayerFolder f;
    // In the codes checked here, 01 to 10 give the digits 0 to 9, 11 to 36 give A to Z, and 00
    // gives a bare '&'.
    const std::pair<QString, QString> cases[] = {{"11", "&A"}, {"01", "&0"}, {"00", "&"}, {"36", "&Z"}, {"10", "&9"}};
    std::vector<Block> blocks;
    for (const auto& c : cases) {
        Block b;
        // Eleven columns for position and flags come first, then the two-digit shortcut code, then
        // two more columns.
        b.layout = "00000000000" + c.first + "00";
        blocks.push_back(b);
    }
    f.menu("k.mnu", Layout().line(), blocks);
    const PlayerMenu m = readPlayerMenu(f.context(), "k.mnu", {});
    ASSERT_EQ(m.buttons.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(menufile::shortcutCaption(m.buttons[i].Shortcut), cases[i].second) << i;
}

TEST(PlayerReader, ButtonLayoutFlagsAndShowCommand) {
    PlayerFolder f;
    Block full, short13, len14;
    // In column order after the eight of position these are minimize, exit, animation, the two of
    // the shortcut, then maximize and restore.
    full.layout = "000100021150011";  // minimize, exit, animation 5, maximize, restore
    short13 = full;
    // Thirteen columns end before the maximize flag, so ShowCmd falls back to 1 and Restore to 0.
    short13.layout = full.layout.left(13);
    len14 = full;
    // Fourteen columns keep maximize but not restore, which gives ShowCmd 3 and Restore 0.
    len14.layout = full.layout.left(14);
    f.menu("f.mnu", Layout().line(), {full, short13, len14});
    const PlayerMenu m = readPlayerMenu(f.context(), "f.mnu", {});
    // BtnCnt 2 is the index of the third block.
    ASSERT_EQ(m.BtnCnt(), 2);
    EXPECT_EQ(m.buttons[0].Minimize, 1);
    EXPECT_EQ(m.buttons[0].ExitMenu, 1);
    EXPECT_EQ(m.buttons[0].Animation, 5);
    // In the cases of this file ShowCmd comes out as 1 plus twice the maximize digit: 0 gives 1, 1
    // gives 3 and 2 gives 5.
    EXPECT_EQ(m.buttons[0].ShowCmd, 3);
    EXPECT_EQ(m.buttons[0].Restore, 1);
    EXPECT_EQ(m.buttons[1].ShowCmd, 1);
    EXPECT_EQ(m.buttons[1].Restore, 0);
    EXPECT_EQ(m.buttons[2].ShowCmd, 3);
    EXPECT_EQ(m.buttons[2].Restore, 0);
}

// The editor and the player read the same columns, and each takes a value by its own rule:
// the editor's flags are on for anything but "0"; the player keeps the digit as a whole number,
// acts on 1 alone, and keeps an animation style outside 0 to 5 to end with its message.
TEST(PlayerReader, EachProgramInterpretsTheSameColumnsItsOwnWay) {
    PlayerFolder f;
    struct Case {
        QString layout;
        int minimize, exitMenu, animation, restore, showCmd;  // as the player reads them
        int editorMinimize, editorExit, editorAnimation, editorRestore;
    };
    // The player keeps digits such as 2, 7 and 9 as they are. In the full-length rows the editor
    // turns any flag other than '0' into 1 and an animation outside 0 to 5 into 0, and 'x' reads
    // as 0 in both.
    const Case cases[] = {
        {"000100021150011", 1, 1, 5, 1, 3, 1, 1, 5, 1},
        {"000100022270022", 2, 2, 7, 2, 5, 1, 1, 0, 1},
        {"000100020060000", 0, 0, 6, 0, 1, 0, 0, 0, 0},
        {"000100020090000", 0, 0, 9, 0, 1, 0, 0, 0, 0},
        {"0001000200x0000", 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {"000100020071", 0, 0, 7, 0, 1, 0, 0, 4, 0},  // too short for the editor's style
    };
    std::vector<Block> blocks;
    for (const Case& c : cases) {
        Block b;
        b.layout = c.layout;
        blocks.push_back(b);
    }
    Layout clockOn;
    QString layoutLine = clockOn.line();
    // Indexes 32 and 33 are the time and date columns: the position digit, size, style, colour,
    // text rectangle and alignment take 1+2+3+9+16+1 = 32 columns before them.
    layoutLine.replace(32, 2, "21");  // time "2", date "1"
    f.menu("m.mnu", layoutLine, blocks);
    const PlayerMenu m = readPlayerMenu(f.context(), "m.mnu", {});
    // The editor's loader reads the same file, so both programs are judged on the same bytes.
    const menufile::LoadMenuResult e = menufile::LoadMenu(f.path(), "m.mnu");
    ASSERT_EQ(m.buttons.size(), std::size(cases));
    ASSERT_EQ(e.menu.buttons.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.layout.toStdString());
        const PlayerButton& p = m.buttons[i];
        // Every row starts "0001" "0002", so both readers place the button at (1, 2).
        EXPECT_EQ(p.pos, QPoint(1, 2));
        EXPECT_EQ(p.Minimize, c.minimize);
        EXPECT_EQ(p.ExitMenu, c.exitMenu);
        EXPECT_EQ(p.Animation, c.animation);
        EXPECT_EQ(p.Restore, c.restore);
        EXPECT_EQ(p.ShowCmd, c.showCmd);
        const menufile::ButtonRecord& b = e.menu.buttons[i];
        EXPECT_EQ(QPoint(b.left, b.top), QPoint(1, 2));
        EXPECT_EQ(b.Minimize, c.editorMinimize);
        EXPECT_EQ(b.ExitMenu, c.editorExit);
        EXPECT_EQ(b.Animation, c.editorAnimation);
        EXPECT_EQ(b.Restore, c.editorRestore);
    }
    // The time column holds "2": shown in the editor, hidden in the player, which shows only "1".
    EXPECT_FALSE(m.layout.timeVisible);
    EXPECT_TRUE(m.layout.dateVisible);
    EXPECT_TRUE(e.menu.timeShown);
    EXPECT_TRUE(e.menu.dateShown);
}

// A menu the editor writes reads back in the player field by field.
TEST(PlayerReader, AMenuTheEditorWritesReadsTheSameInThePlayer) {
    PlayerFolder f;
    menufile::MenuModel model;
    model.BackImage = "back.bmp";
    model.fontName = "DejaVu Sans";
    model.fontSize = 14;
    model.italic = true;
    model.textColor = menufile::colorValue(1, 2, 3);
    model.textLeft = 11, model.textTop = 12, model.textWidth = 130, model.textHeight = 40;
    model.textAlign = menufile::TextAlign::Right;
    model.dateShown = true;
    model.clockColor = menufile::colorValue(4, 5, 6);
    model.timeLeft = 21, model.timeTop = 22, model.dateLeft = 23, model.dateTop = 24;
    model.DefBtn = 2;
    // Colour code 12. Among the codes checked in this file, 10 gives blue, 11 green, 12 red and 15
    // yellow, while 00, 09, 16 and 99 give no colour.
    model.TransColor = 12;
    model.DisplayPos = 10;
    model.accImageLeft = 31, model.accImageTop = 32;
    model.AniRate = 250;
    model.CaptionAni = 1;
    menufile::ButtonRecord first;
    first.UpImage = first.ActiveImage = first.DownImage = "up.bmp";
    first.left = 41, first.top = 42;
    first.ExitMenu = 1;
    first.Animation = 3;
    first.Shortcut = 12;
    menufile::ButtonRecord second = first;
    second.left = 51, second.top = 52;
    second.ExitMenu = 0;
    // The second button has minimize, maximize and restore set and no exit flag, so the player
    // reads its ShowCmd as 3; the first, with none of these set, reads 1.
    second.Minimize = second.Maximize = second.Restore = 1;
    model.buttons = {first, second};
    // The editor's own file bytes go straight to disk, so the player reads what the editor would
    // save.
    f.dir.write("w.mnu", menufile::menuFileBytes(model));

    const PlayerMenu m = readPlayerMenu(f.context(), "w.mnu", {});
    ASSERT_EQ(m.status, PlayerLoadStatus::Loaded);
    const PlayerLayout& l = m.layout;
    EXPECT_EQ(l.fontName, "DejaVu Sans");
    EXPECT_EQ(l.fontSize, 14);
    EXPECT_FALSE(l.bold);
    EXPECT_TRUE(l.italic);
    EXPECT_FALSE(l.underline);
    EXPECT_EQ(l.textColor, qRgb(1, 2, 3));
    EXPECT_EQ(l.textRect, QRect(11, 12, 130, 40));
    EXPECT_EQ(l.textAlign, menufile::TextAlign::Right);
    // timeShown was left off in the model, so only the date is visible.
    EXPECT_FALSE(l.timeVisible);
    EXPECT_TRUE(l.dateVisible);
    EXPECT_EQ(l.clockColor, qRgb(4, 5, 6));
    EXPECT_EQ(l.timePos, QPoint(21, 22));
    EXPECT_EQ(l.datePos, QPoint(23, 24));
    EXPECT_EQ(l.DefBtn, 1);  // the second button, counted from 0
    EXPECT_EQ(l.TransRGB, qRgb(255, 0, 0));
    EXPECT_EQ(l.displayPos, 10);
    EXPECT_EQ(l.accImagePos, QPoint(31, 32));
    EXPECT_EQ(l.AniRate, 250);
    EXPECT_EQ(l.CaptionAni, 1);
    ASSERT_EQ(m.buttons.size(), 2u);
    EXPECT_EQ(m.buttons[0].pos, QPoint(41, 42));
    EXPECT_EQ(m.buttons[0].ExitMenu, 1);
    EXPECT_EQ(m.buttons[0].Minimize, 0);
    EXPECT_EQ(m.buttons[0].Animation, 3);
    // Shortcut 12 is the code after 11, the code that gives A in the shortcut test.
    EXPECT_EQ(m.buttons[0].Shortcut, 12);
    EXPECT_EQ(m.buttons[0].ShowCmd, 1);
    EXPECT_EQ(m.buttons[1].pos, QPoint(51, 52));
    EXPECT_EQ(m.buttons[1].Minimize, 1);
    EXPECT_EQ(m.buttons[1].ShowCmd, 3);
    EXPECT_EQ(m.buttons[1].Restore, 1);
}

TEST(PlayerReader, CdInTheArgumentsIsTheDriveAndLowerCaseStays) {
    PlayerFolder f;
    Block b;
    // Each upper-case %CD% is replaced, even the one with no ':' after it, and the '\\' between
    // them become '/'.
    b.arguments = "%CD%:\\Setup\\%CD%";
    Block lower;
    lower.arguments = "%cd%:\\Setup";
    f.menu("a.mnu", Layout().line(), {b, lower});
    // The drive root that %CD% stands for is given apart from the player folder.
    const PlayerMenu m = readPlayerMenu(f.context("/media/cdrom"), "a.mnu", {});
    EXPECT_EQ(m.buttons[0].Arguments, "/media/cdrom/Setup//media/cdrom");
    EXPECT_EQ(m.buttons[1].Arguments, "%cd%:\\Setup");
}

// A path after "%CD%:" names a place on the drive as a command does: '/' for '\\', any letter
// case, '.' and '..' within the drive; what is not there keeps its name.
TEST(PlayerReader, APathAfterCdIsFoundOnTheDrive) {
    PlayerFolder f;
    testkit::TempFolder drive, outside;
    QDir(drive.path()).mkpath("docs");
    QDir(drive.path()).mkpath("My Docs");
    drive.write("docs/readme.txt", "x");
    drive.write("My Docs/Guide.pdf", "x");
    outside.write("secret.txt", "x");
    // A link inside the drive leads to a folder outside it; a path through it must not be
    // followed.
    ASSERT_TRUE(QFile::link(outside.path(), drive.file("out")));
    const QString d = drive.path();
    struct Case {
        const char* name;
        QString arguments, replaced;
    };
    // Paths that are found take their spelling on disk. Paths that are missing, that run through
    // the link or that climb above the root keep their written letters, with '\\' turned into '/'.
    const Case cases[] = {
        {"another letter case", "%CD%:\\DOCS\\README.TXT", d + "/docs/readme.txt"},
        {"'.' and '..' on the drive", "%CD%:\\.\\Docs\\..\\docs\\ReadMe.txt", d + "/docs/readme.txt"},
        {"a folder", "%CD%:\\Docs\\", d + "/docs/"},
        {"a quoted path with a blank", "\"%CD%:\\my docs\\guide.PDF\"", "\"" + d + "/My Docs/Guide.pdf\""},
        {"missing: its name kept", "%CD%:\\Docs\\Gone.txt", d + "/Docs/Gone.txt"},
        {"off the drive: its name kept", "%CD%:\\out\\secret.txt", d + "/out/secret.txt"},
        {"above the drive: its name kept", "%CD%:\\..\\x", d + "/../x"},
    };
    std::vector<Block> blocks;
    for (const Case& c : cases) {
        Block b;
        b.arguments = c.arguments;
        blocks.push_back(b);
    }
    f.menu("a.mnu", Layout().line(), blocks);
    // The drive root here is the temporary drive folder, not the player folder.
    const PlayerMenu m = readPlayerMenu(f.context(d), "a.mnu", {});
    ASSERT_EQ(m.buttons.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(m.buttons[i].Arguments, cases[i].replaced) << cases[i].name;
}

// Names in another letter case are found from one listing per folder and load, however many
// there are: the commands' completion, the arguments' "%CD%:" paths and the pictures share it.
TEST(PlayerReader, ALoadListsEachFolderOnce) {
    PlayerFolder f;
    testkit::TempFolder drive;
    ASSERT_TRUE(QDir(drive.path()).mkdir("Docs"));
    constexpr int kButtons = 12;
    std::vector<Block> blocks;
    for (int i = 0; i < kButtons; ++i) {
        const QString name = QStringLiteral("Guide-%1.txt").arg(i, 2, 10, QLatin1Char('0'));
        drive.write("Docs/" + name, "x");
        Block b;
        // Picture names in the wrong letter case are matched against the player folder's single
        // listing.
        b.up = "UP.BMP";
        b.active = "Active.bmp";
        // Each button brings three lookups in Docs: the command in upper case, and the two
        // argument paths, one lower case and one quoted upper case.
        b.command = "\\DOCS\\" + name.toUpper();
        b.arguments = "%CD%:\\docs\\" + name.toLower() + " \"%CD%:\\DOCS\\" + name.toUpper() + "\"";
        blocks.push_back(b);
    }
    f.menu("m.mnu", Layout().line(), blocks);
    // Each FolderListings counts how often its folder is listed; one listing each for all twelve
    // buttons shows that a load shares its listings.
    testkit::FolderListings root(drive.path()), docs(drive.file("Docs")), player(f.path());
    const PlayerMenu m = readPlayerMenu(f.context(drive.path()), "m.mnu", {});
    EXPECT_EQ(root.take(), 1);
    EXPECT_EQ(docs.take(), 1);
    EXPECT_EQ(player.take(), 1);
    ASSERT_EQ(m.buttons.size(), std::size_t{kButtons});
    for (int i = 0; i < kButtons; ++i) {
        const QString local = drive.file(QStringLiteral("Docs/Guide-%1.txt").arg(i, 2, 10, QLatin1Char('0')));
        const PlayerButton& b = m.buttons[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.Command, local) << i;
        EXPECT_EQ(b.Arguments, local + " \"" + local + "\"") << i;
        EXPECT_EQ(b.UpImage, f.file("up.bmp")) << i;
        EXPECT_EQ(b.ActiveImage, f.file("active.bmp")) << i;
    }
}

TEST(PlayerReader, DriveLessCommandsAreCompletedAgainstTheDrive) {
    PlayerFolder f;
    testkit::TempFolder drive;
    QDir root(drive.path());
    for (const char* d : {"Docs", "Pictures", "Empty", "CD/Setup"}) root.mkpath(d);
    drive.write("Docs/Manual.txt", "x");
    drive.write("Pictures/a.jpg", "x");
    drive.write("CD/Setup/Setup.exe", "x");
    testkit::TempFolder outside;
    outside.write("Secret.txt", "x");
    // Two links leave the drive, one to a folder and one to a file; commands that reach through
    // either keep their text.
    ASSERT_TRUE(QFile::link(outside.path(), drive.file("Out")));
    ASSERT_TRUE(QFile::link(outside.file("Secret.txt"), drive.file("Docs/Secret.txt")));
    const QString r = drive.path();
    // Completion drops leading folders until the rest is found under the drive root. A match needs
    // a file, or a folder with a trailing '\\' and a file inside; anything else, and names without
    // a leading '\\', stay as written.
    const std::pair<QString, QString> cases[] = {
        {"\\Docs\\Manual.txt", r + "/Docs/Manual.txt"},
        {"\\docs\\MANUAL.TXT", r + "/Docs/Manual.txt"},        // letter case does not matter
        {"\\Old\\Menu\\Docs\\Manual.txt", r + "/Docs/Manual.txt"},  // leading folders dropped
        {"\\Setup\\Setup.exe", "\\Setup\\Setup.exe"},          // only leading folders go, none is added
        {"\\Pictures\\", r + "/Pictures/"},
        {"\\Empty\\", "\\Empty\\"},                            // a folder counts only with a file in it
        {"\\Docs", "\\Docs"},                                  // a folder is named with its '\'
        {"\\Missing.txt", "\\Missing.txt"},
        {"\\..\\Docs\\Manual.txt", r + "/Docs/Manual.txt"},   // never above the drive
        {"\\Out\\Secret.txt", "\\Out\\Secret.txt"},            // nor off it by a link to a folder
        {"\\Docs\\Secret.txt", "\\Docs\\Secret.txt"},          // or to a file
        {"Products.mnu", "Products.mnu"},
        {"http://example.org/", "http://example.org/"},
    };
    std::vector<Block> blocks;
    for (const auto& c : cases) {
        Block b;
        b.command = c.first;
        blocks.push_back(b);
    }
    f.menu("c.mnu", Layout().line(), blocks);
    const PlayerMenu m = readPlayerMenu(f.context(r), "c.mnu", {});
    ASSERT_EQ(m.buttons.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(m.buttons[i].Command, cases[i].second) << cases[i].first.toStdString();
}

TEST(PlayerReader, MissingActiveOrDownImagesFallBackToTheUpImage) {
    PlayerFolder f;
    Block b;
    // A missing active image, an empty down image and a missing accessory image sit on the same
    // button.
    b.active = "gone.bmp";
    b.down = "";
    b.acc = "noacc.bmp";
    f.menu("m.mnu", Layout().line(), {Block(), b});
    // The button is read once without err.txt and once with its third switch at 0, the switch that
    // hides image warnings.
    for (const QByteArray& err : {QByteArray(), QByteArray("-1\r\n-1\r\n0\r\n")}) {
        SCOPED_TRACE(err.toStdString());
        PlayerReadContext ctx = f.context();
        if (!err.isEmpty()) {
            f.dir.write("err.txt", err);
            ctx.switches = readMessageSwitches(f.path());
        }
        const PlayerMenu m = readPlayerMenu(ctx, "m.mnu", {});
        ASSERT_EQ(m.BtnCnt(), 1);
        // buttons[1] is the second block; BtnCnt 1 is its index.
        const PlayerButton& p = m.buttons[1];
        EXPECT_EQ(p.ActiveImage, p.UpImage);
        EXPECT_EQ(p.DownImage, p.UpImage);  // empty: the up image, no message
        EXPECT_EQ(p.AccImage, QString());    // missing accessory image: none, no message
        EXPECT_EQ(m.buttons[0].ActiveImage, f.file("active.bmp"));
        if (err.isEmpty()) {
            ASSERT_EQ(m.notices.size(), 1u);
            // The active image is the only one of the three that gives a notice; the button is
            // numbered by its index, and the notice is not an exclamation.
            EXPECT_EQ(m.notices[0].text, "Button 1 active image not found: \n" + f.file("gone.bmp"));
            EXPECT_FALSE(m.notices[0].exclamation);
        } else {
            EXPECT_TRUE(m.notices.empty());
        }
    }
}

TEST(PlayerReader, ValuesFromTheFileIndexNothingUnchecked) {
    PlayerFolder f;
    struct Case {
        QString trans, defBtn;
        std::optional<QRgb> color;
        std::optional<int> def;
    };
    // DefBtn is kept only when it names an existing button: with two buttons "00" and "01" name
    // them, while "02" and "99" name none.
    const Case cases[] = {
        {"00", "00", std::nullopt, 0},
        {"09", "01", std::nullopt, 1},
        {"10", "02", qRgb(0, 0, 255), std::nullopt},  // button 2 of two: none
        {"15", "99", qRgb(255, 255, 0), std::nullopt},
        {"16", "00", std::nullopt, 0},
        {"99", "00", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        Layout l;
        l.trans = c.trans;
        l.defBtn = c.defBtn;
        f.menu("v.mnu", l.line(), {Block(), Block()});
        const PlayerMenu m = readPlayerMenu(f.context(), "v.mnu", {});
        EXPECT_EQ(m.layout.TransRGB, c.color) << c.trans.toStdString();
        EXPECT_EQ(m.layout.DefBtn, c.def) << c.defBtn.toStdString();
    }
    // Capacity plus three blocks: reading stops at capacity, so the highest index is
    // kPlayerCapacity - 1.
    std::vector<Block> many(static_cast<std::size_t>(kPlayerCapacity) + 3);
    f.menu("many.mnu", Layout().line(), many);
    EXPECT_EQ(readPlayerMenu(f.context(), "many.mnu", {}).BtnCnt(), kPlayerCapacity - 1);
}

TEST(PlayerReader, MenusAreReadByTheirBareNameFromThePlayerFolder) {
    PlayerFolder f;
    f.menu("Products.mnu", Layout().line(), {Block()});
    // A leading folder, a backslash path, a drive prefix or another letter case is ignored, and
    // each name loads Products.mnu from the player folder.
    for (const char* name : {"Products.mnu", "\\Menus\\Products.mnu", "D:Products.mnu", "/elsewhere/sub/products.MNU"}) {
        const PlayerMenu m = readPlayerMenu(f.context(), name, {});
        EXPECT_EQ(m.status, PlayerLoadStatus::Loaded) << name;
    }
}

TEST(PlayerReader, MissingFilesGiveTheirMessagesAndStatus) {
    PlayerFolder f;
    // A missing menu gives MenuNotFound, and its notice shows the name as written, not a full
    // path.
    const PlayerMenu none = readPlayerMenu(f.context(), "gone.mnu", {});
    EXPECT_EQ(none.status, PlayerLoadStatus::MenuNotFound);
    ASSERT_EQ(none.notices.size(), 1u);
    EXPECT_EQ(none.notices[0].text, "Menu Definition File not found: \ngone.mnu");

    f.menu("b.mnu", Layout().line(), {Block()}, {}, "lost.bmp");
    // For the first menu, which has no background yet, a missing background gives NoBackground.
    const PlayerMenu first = readPlayerMenu(f.context(), "b.mnu", {});
    EXPECT_EQ(first.status, PlayerLoadStatus::NoBackground);
    EXPECT_EQ(first.notices.at(0).text, "Menu background image not found: \n" + f.file("lost.bmp"));
    PlayerReadContext later = f.context();
    later.hasBackground = true;
    // With hasBackground set a later menu still loads, keeps no background path and keeps its one
    // button.
    const PlayerMenu again = readPlayerMenu(later, "b.mnu", {});
    EXPECT_EQ(again.status, PlayerLoadStatus::Loaded);
    EXPECT_TRUE(again.backgroundPath.isEmpty());
    EXPECT_EQ(again.BtnCnt(), 0);

    Block lost;
    lost.up = "nope.bmp";
    f.menu("u.mnu", Layout().line(), {lost});
    const PlayerMenu up = readPlayerMenu(f.context(), "u.mnu", {});
    // A missing up image stops the load; its notice numbers the button from 0 and ends with the
    // exiting text.
    EXPECT_EQ(up.status, PlayerLoadStatus::UpImageNotFound);
    EXPECT_EQ(up.notices.at(0).text, "Button 0 image not found: \n" + f.file("nope.bmp") + "\n\nExiting...");
}

// A menu is shown on one screen: a background more than four screens wide or high is refused
// before it is decoded, and so are files that hold no whole picture or none at all, and files
// whose decoder stops part-way; each is told apart from a missing file by its message. The first
// menu ends the player, a later one keeps the background shown before.
TEST(PlayerReader, ABackgroundLargerThanFourScreensIsRefused) {
    // The screen is fixed at 200 by 150, so four screens make 800 by 600, and one pixel more
    // either way is refused.
    platform::fakes::ScopedFixedScreen screen;
    screen.screen.size = QSize(200, 150);
    PlayerFolder f;
    // 41 bytes: one pixel on a GIF screen of 5000 by 5000; 29 bytes read as a header of 64 by 64.
    f.dir.write("dot.gif", QByteArray("GIF89a\x88\x13\x88\x13\x81\0\0", 13) + QByteArray(12, '\0') +
                               QByteArray("\x2c\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0\x3b", 16));
    f.dir.write("head.bmp", QByteArray("BM\x1d\0\0\0\0\0\0\0\x1a\0\0\0\0\0\0\0\x40\0\x40\0\x01\0\x18\0\0\0\0", 29));
    // A JPEG whose decoder stops part-way through.
    f.dir.write("damaged.jpg", testkit::jpegWithUndefinedHuffmanTables(testkit::solidImage({8, 6}, Qt::white)));
    // Text with no picture in it at all, and an empty file.
    f.dir.write("noise.bmp", QByteArray("no picture at all, only words\r\n").repeated(40));
    f.dir.write("empty.png", QByteArray());
    // 1,160 bytes: run-length data of deltas alone, which write no pixel of 5000 by 5000.
    QByteArray deltas(14 + 40 + 1024, '\0');
    deltas.replace(0, 2, "BM");
    qToLittleEndian<quint32>(14 + 40 + 1024, deltas.data() + 10);
    qToLittleEndian<quint32>(40, deltas.data() + 14);
    qToLittleEndian<qint32>(5000, deltas.data() + 18);
    qToLittleEndian<qint32>(5000, deltas.data() + 22);
    qToLittleEndian<quint16>(1, deltas.data() + 26);
    qToLittleEndian<quint16>(8, deltas.data() + 28);
    qToLittleEndian<quint32>(1, deltas.data() + 30);
    // Rows 0, 255, …, 4845 give 20 records; the last steps min(4999 - 4845, 255) = 154, so the
    // steps add up to 4,999.
    for (int row = 0; row < 4999; row += 255) deltas += QByteArray("\0\x02\0", 3) + char(std::min(4999 - row, 255));
    // Two more bytes bring the file to 1,078 + 80 + 2 = 1,160 bytes.
    f.dir.write("deltas.bmp", deltas + QByteArray("\0\x01", 2));
    const QString tooLarge = "Menu background image too large: \n";
    const QString unreadable = "Menu background image could not be read: \n";
    const struct {
        const char* name;
        QSize size;  // of a bitmap written for the case; none for the files above
        QString message;  // empty when the background loads
    } cases[] = {
        {"four screens.bmp", {800, 600}, {}},
        {"one pixel wider.bmp", {801, 10}, tooLarge},
        {"one pixel higher.bmp", {10, 601}, tooLarge},
        {"dot.gif", {}, unreadable},
        {"head.bmp", {}, unreadable},
        {"damaged.jpg", {}, unreadable},
        {"noise.bmp", {}, unreadable},
        {"empty.png", {}, unreadable},
        {"deltas.bmp", {}, unreadable},
        {"missing.bmp", {}, "Menu background image not found: \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the cases with a size get a fresh white bitmap; the files made above and
        // missing.bmp are used as they are.
        if (c.size.isValid()) f.picture(c.name, c.size, Qt::white);
        f.menu("m.mnu", Layout().line(), {Block()}, {}, c.name);
        PlayerReadContext later = f.context();
        later.hasBackground = true;
        // Each case is read twice: as the first menu, where a bad background gives NoBackground,
        // and as a later one, which loads with one button and the same notice.
        const PlayerMenu first = readPlayerMenu(f.context(), "m.mnu", {});
        const PlayerMenu again = readPlayerMenu(later, "m.mnu", {});
        if (c.message.isEmpty()) {
            EXPECT_EQ(first.status, PlayerLoadStatus::Loaded);
            EXPECT_EQ(first.backgroundPath, f.file(c.name));
            EXPECT_TRUE(first.notices.empty());
            continue;
        }
        EXPECT_EQ(first.status, PlayerLoadStatus::NoBackground);
        ASSERT_EQ(first.notices.size(), 1u);
        EXPECT_EQ(first.notices[0].text, c.message + f.file(c.name));
        // Background notices are exclamations, unlike the image-warning notice in the
        // missing-images test.
        EXPECT_TRUE(first.notices[0].exclamation);
        EXPECT_EQ(again.status, PlayerLoadStatus::Loaded);
        EXPECT_TRUE(again.backgroundPath.isEmpty());
        EXPECT_EQ(again.BtnCnt(), 0);
        ASSERT_EQ(again.notices.size(), 1u);
        EXPECT_EQ(again.notices[0].text, c.message + f.file(c.name));
    }
}

TEST(PlayerReader, LongFieldsAreReadWhole) {
    PlayerFolder f;
    testkit::TempFolder drive;
    QDir(drive.path()).mkpath("Docs");
    drive.write("Docs/Manual.txt", "x");
    // A helper-built command that names nothing on the drive; with \\Docs\\Manual.txt after it,
    // completion still drops every leading folder and finds the file.
    const QString nothing = testkit::longfields::driveLessCommand(1 << 15);
    // 1 << 20 = 1,048,576 pilcrows, each of which becomes CR LF in button text and CR alone in the
    // default text.
    const QString pilcrows(1 << 20, testkit::longfields::kPilcrow);
    Block named, unnamed, text;
    named.command = nothing + "\\Docs\\Manual.txt";  // completed from its last folders
    unnamed.command = nothing;
    text.accText = pilcrows;
    // "%CD%:\\" repeated 32,768 times; each copy becomes the drive path followed by '/'.
    text.arguments = QString("%CD%:\\").repeated(1 << 15);
    f.menu("m.mnu", Layout().line(), {named, unnamed, text});
    const PlayerMenu m = readPlayerMenu(f.context(drive.path()), "m.mnu", {});
    ASSERT_EQ(m.status, PlayerLoadStatus::Loaded);
    // BtnCnt 2 is the index of the third block.
    ASSERT_EQ(m.BtnCnt(), 2);
    EXPECT_EQ(m.buttons[0].Command, drive.path() + "/Docs/Manual.txt");
    EXPECT_EQ(m.buttons[1].Command, nothing);
    EXPECT_EQ(m.buttons[2].AccText, QString("\r\n").repeated(1 << 20));
    EXPECT_EQ(m.buttons[2].Arguments, QString(drive.path() + "/").repeated(1 << 15));

    // The helper puts the pilcrows into both the default text and the button's accessory text.
    f.dir.write("t.mnu", platform::joinLinesCrLf(testkit::longfields::menuWithOneButton(pilcrows, "", pilcrows)));
    const PlayerMenu t = readPlayerMenu(f.context(drive.path()), "t.mnu", {});
    ASSERT_EQ(t.status, PlayerLoadStatus::Loaded);
    EXPECT_EQ(t.DefText, QString("\r").repeated(1 << 20));
    EXPECT_EQ(t.buttons[0].AccText, QString("\r\n").repeated(1 << 20));
}

TEST(PlayerReader, AFileOfMoreThan64MegabytesIsRefusedWithAMessage) {
    PlayerFolder f;
    QFile big(f.file("big.mnu"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // (64 << 20) + 1 = 67,108,865 bytes, one past 64 MB, so the size alone refuses the file before
    // any reading.
    ASSERT_TRUE(big.resize((64 << 20) + 1));  // sparse: nothing is written
    big.close();
    const PlayerMenu m = readPlayerMenu(f.context(), "big.mnu", {});
    EXPECT_EQ(m.status, PlayerLoadStatus::MenuNotFound);  // the window closes
    ASSERT_EQ(m.notices.size(), 1u);
    // The notice names the file as written, as with a missing menu.
    EXPECT_EQ(m.notices[0].text, "Menu Definition File larger than 64 MB, not read: \nbig.mnu");
}
