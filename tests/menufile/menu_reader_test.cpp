// Reading menu definition files as the editor does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "menufile/menu_columns.h"
#include "menufile/menu_file.h"
#include "platform/text_file.h"
#include "support/long_fields.h"
#include "support/temp_folder.h"

using namespace menufile;
using testkit::TempFolder;

namespace menufile {
// Lets gtest print a status by name; the array must list the names in LoadStatus's declaration
// order, because the status is used as its index.
void PrintTo(LoadStatus s, std::ostream* os) {
    const char* names[] = {"Loaded",   "MenuNotFound",       "MenuTooLarge",
                           "NotAMenu", "BackgroundNotFound", "UpImageNotFound"};
    *os << names[static_cast<int>(s)];
}
}  // namespace menufile

namespace {

QByteArray golden(const char* name) { return TempFolder::read(QStringLiteral(MENU_GOLDEN_DIR "/") + name); }

// A folder with the pictures the golden files name; "B2U.BMP" is on disk in lower case.
struct MenuFolder {
    TempFolder dir;
    MenuFolder() {
        // Each picture holds just the two bytes BM, which the loads below accept; there is no
        // a.bmp or d.bmp, so only a button's up image has to exist.
        for (const char* n : {"back.bmp", "sky.bmp", "b1u.bmp", "b2u.bmp", "u.bmp"}) dir.write(n, "BM");
    }
};

// Seventy-two layout digits, the base the tests pad from. At 72 or 73 characters the line carries
// no animation rate, which then defaults to 100, while appending five zeros gives the full 77.
const QString kLayout72 = QString("0100000000000000000000000000000000000000000000000000000000000000000000000").left(72);

// Ten header lines joined with CR LF: background at index 3, caption at index 4 and layout at
// index 7, with empty lines around them. The tail's button blocks follow.
QByteArray menuWith(const QString& layout, const QStringList& tail) {
    QStringList lines = {"T 1.0.0", "", "", "back.bmp", "Cap", "", "Arial", layout, "", ""};
    lines += tail;
    return platform::joinLinesCrLf(lines);
}

// One button's nine lines: a marker, the up, active and down images, an empty fifth line, then
// layout, command, arguments and text.
QStringList block(const QString& marker, const QString& buttonLayout) {
    return {marker, "u.bmp", "a.bmp", "d.bmp", "", buttonLayout, "cmd", "args", "text"};
}

}  // namespace

// Reads the writer's golden files back, so each value matches what the writer test set, except
// where writing changed it.
TEST(MenuFileReader, ReadsTheGoldenFilesBack) {
    MenuFolder f;
    f.dir.write("none.mnu", golden("no_buttons.mnu"));
    f.dir.write("two.mnu", golden("two_buttons.mnu"));

    const LoadMenuResult none = LoadMenu(f.dir.path(), "none.mnu");
    ASSERT_TRUE(none.ok()) << none.message.toStdString();
    const MenuModel& m = none.menu;
    EXPECT_EQ(m.BtnCnt(), 0);
    EXPECT_EQ(m.DefText, "Line one\r\nLine two");
    EXPECT_EQ(m.DisplayPos, 10);
    EXPECT_EQ(m.TransColor, 10);
    EXPECT_EQ(m.textColor, colorValue(200, 100, 50));
    EXPECT_EQ(m.textLeft, 3);  // written as the absolute value of -3
    EXPECT_EQ(m.DefBtn, 1);
    EXPECT_EQ(m.textAlign, TextAlign::Center);
    EXPECT_TRUE(m.timeShown);
    EXPECT_FALSE(m.dateShown);
    EXPECT_EQ(m.AniRate, 250);
    EXPECT_EQ(m.CaptionAni, 1);
    EXPECT_EQ(m.accImageLeft, 300);

    const LoadMenuResult two = LoadMenu(f.dir.path(), "two.mnu");
    ASSERT_TRUE(two.ok()) << two.message.toStdString();
    ASSERT_EQ(two.menu.BtnCnt(), 2);
    EXPECT_EQ(two.menu.TransColor, -1);
    EXPECT_EQ(two.menu.DisplayPos, 3);
    EXPECT_EQ(two.menu.DefBtn, 2);
    const ButtonRecord& b1 = two.menu.buttons[0];
    EXPECT_EQ(b1.left, 12);
    EXPECT_EQ(b1.top, 340);
    EXPECT_EQ(b1.Shortcut, 11);
    EXPECT_EQ(b1.Animation, 2);
    EXPECT_EQ(b1.Minimize + b1.Maximize + b1.Restore, 3);
    EXPECT_EQ(b1.Arguments, "%CD%:\\Setup");
    EXPECT_EQ(b1.AccText, "Read\r\nme");
    EXPECT_EQ(two.menu.buttons[1].UpImage, "B2U.BMP");  // found without regard to case, kept as stored
    EXPECT_EQ(two.menu.buttons[1].AccText, "x\r\ny");    // a typed pilcrow comes back as a line break
    // Set to 10000, clamped to 9999 on write, and read back as 9999.
    EXPECT_EQ(two.menu.buttons[1].left, 9999);
}

// Every value here survives the file unchanged: positive positions, AniRate at the four-digit
// maximum 9999, a euro sign that Windows-1252 holds, and CR LF breaks, a trailing one included.
// Comparing whole models relies on MenuModel's operator==.
TEST(MenuFileReader, SaveThenLoadGivesTheSameMenu) {
    MenuFolder f;
    MenuModel m;
    m.BackImage = "back.bmp";
    m.MenuCaption = "Caption";
    m.DefText = "one\r\ntwo\r\n";
    m.fontName = "Courier New";
    m.fontSize = 12;
    m.italic = m.underline = true;
    m.textColor = colorValue(1, 2, 3);
    m.clockColor = colorValue(250, 251, 252);
    m.textAlign = TextAlign::Right;
    m.DefBtn = 2;
    m.TransColor = 14;
    m.DisplayPos = 7;
    m.AniRate = 9999;
    for (int i = 0; i < 3; ++i) {
        ButtonRecord b;
        b.UpImage = "u.bmp";
        b.ActiveImage = QString("a%1.bmp").arg(i);
        b.left = i * 100;
        b.top = 9999 - i;
        b.Animation = i + 3;
        b.Shortcut = 34 + i;
        b.ExitMenu = i == 2;
        b.Command = QString("$Msg ") + QChar(0x20AC);  // the euro sign is in the code page
        b.AccText = "a\r\nb";
        m.buttons.push_back(b);
    }
    ASSERT_TRUE(SaveMenu(f.dir.path(), "rt.mnu", m).write.ok);
    const LoadMenuResult r = LoadMenu(f.dir.path(), "rt.mnu");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.menu, m);
}

// Columns: left (4), top (4), Minimize, ExitMenu, animation, shortcut (2), Maximize, Restore.
// Animation and shortcut are taken only from 13 or more characters, so 10 and 12 characters both
// give the defaults 4 and 0; at 13 characters Maximize and Restore stay 0.
TEST(MenuFileReader, ShortLayoutLinesTakeTheirDefaults) {
    MenuFolder f;
    struct Case {
        QString buttonLayout;
        int animation, shortcut, maximize, restore;
    };
    const Case cases[] = {
        {"000100020112311", 1, 23, 1, 1},  // all 15 columns
        {"0001000201", 4, 0, 0, 0},        // 10 characters: animation 4, no shortcut
        {"000100020112", 4, 0, 0, 0},      // 12 characters: still the defaults
        {"0001000201123", 1, 23, 0, 0},    // 13 characters: shortcut, no maximize or restore
    };
    for (const Case& c : cases) {
        for (int len : {72, 73}) {
            // Pads the 72-digit layout to 72 or 73 characters; either way the menu's AniRate
            // defaults to 100 and CaptionAni to 0.
            f.dir.write("s.mnu", menuWith(kLayout72 + QString(len - 72, '0'), block("-- Button No 1 --", c.buttonLayout)));
            const LoadMenuResult r = LoadMenu(f.dir.path(), "s.mnu");
            ASSERT_TRUE(r.ok()) << c.buttonLayout.toStdString();
            EXPECT_EQ(r.menu.AniRate, 100);
            EXPECT_EQ(r.menu.CaptionAni, 0);
            ASSERT_EQ(r.menu.BtnCnt(), 1);
            const ButtonRecord& b = r.menu.buttons[0];
            SCOPED_TRACE(c.buttonLayout.toStdString());
            EXPECT_EQ(b.left, 1);
            EXPECT_EQ(b.top, 2);
            EXPECT_EQ(b.Minimize, 0);
            EXPECT_EQ(b.ExitMenu, 1);
            EXPECT_EQ(b.Animation, c.animation);
            EXPECT_EQ(b.Shortcut, c.shortcut);
            EXPECT_EQ(b.Maximize, c.maximize);
            EXPECT_EQ(b.Restore, c.restore);
        }
    }
}

// The marker's text is never checked, so any line counts; a marker with nothing after it ends the
// list without adding a button.
TEST(MenuFileReader, MarkersAreNotExaminedAndAFinalMarkerGivesNoButton) {
    MenuFolder f;
    const QString layout = kLayout72 + "00000";
    const QString bl = "000000000000000";
    f.dir.write("m.mnu", menuWith(layout, block("-- Button No 7 --", bl) + block("anything", bl) +
                                             QStringList{"-- Button No 3 --"}));
    const LoadMenuResult r = LoadMenu(f.dir.path(), "m.mnu");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.menu.BtnCnt(), 2);
    EXPECT_EQ(r.menu.buttons[0].Command, "cmd");
    EXPECT_EQ(r.menu.buttons[0].AccText, "text");

    // An empty line where a marker should be ends the list.
    f.dir.write("e.mnu", menuWith(layout, block("m", bl) + QStringList{""} + block("m", bl)));
    // Only the block before the empty line is read; the second block is ignored.
    EXPECT_EQ(LoadMenu(f.dir.path(), "e.mnu").menu.BtnCnt(), 1);
}

TEST(MenuFileReader, OutOfRangeCodesAndTooManyButtons) {
    MenuFolder f;
    // Transparency "07" and "16" are no colour of the table: none.
    for (const char* code : {"07", "16", "99"}) {
        QString layout = kLayout72 + "00000";
        // Transparency codes sit at offsets 61 and 62, so the layout is first padded to 77
        // characters.
        layout.replace(61, 2, code);
        f.dir.write("t.mnu", menuWith(layout, {}));
        const LoadMenuResult r = LoadMenu(f.dir.path(), "t.mnu");
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.menu.TransColor, -1) << code;
    }
    QStringList blocks;
    // Five blocks more than kMaxButtons; the button count stops at kMaxButtons.
    for (int i = 0; i < kMaxButtons + 5; ++i) blocks += block("m", "000000000000000");
    f.dir.write("many.mnu", menuWith(kLayout72 + "00000", blocks));
    EXPECT_EQ(LoadMenu(f.dir.path(), "many.mnu").menu.BtnCnt(), kMaxButtons);
}

TEST(MenuFileReader, MissingFilesAreReportedWithTheirMessages) {
    MenuFolder f;
    const LoadMenuResult nofile = LoadMenu(f.dir.path(), "gone.mnu");
    EXPECT_EQ(nofile.status, LoadStatus::MenuNotFound);
    // Messages put the name on a new line after the colon and space; only the button-image message
    // adds a blank line and Exiting...
    EXPECT_EQ(nofile.message, "Menu Definition File not found: \ngone.mnu");

    QByteArray noBack = menuWith(kLayout72, {});
    noBack.replace("back.bmp", "lost.bmp");
    f.dir.write("b.mnu", noBack);
    const LoadMenuResult back = LoadMenu(f.dir.path(), "b.mnu");
    EXPECT_EQ(back.status, LoadStatus::BackgroundNotFound);
    EXPECT_EQ(back.message, "Menu background image not found: \nlost.bmp");

    QStringList second = block("m", "000000000000000");
    second[1] = "nope.bmp";
    // The first button is fine and the second names a missing up image, so buttons are counted
    // from 1 in the message. Its active and down images, a.bmp and d.bmp, are missing too but are
    // not reported.
    f.dir.write("u.mnu", menuWith(kLayout72, block("m", "000000000000000") + second));
    const LoadMenuResult up = LoadMenu(f.dir.path(), "u.mnu");
    EXPECT_EQ(up.status, LoadStatus::UpImageNotFound);
    EXPECT_EQ(up.message, "Button 2 image not found: \nnope.bmp\n\nExiting...");
}

// Pictures are read by their bare names from the menu's folder only, as the player reads them.
TEST(MenuFileReader, PictureNamesNeverLeaveTheMenusFolder) {
    TempFolder outer;
    outer.write("outside.bmp", "BM");
    ASSERT_TRUE(QDir(outer.path()).mkdir("menu"));
    const QString folder = outer.file("menu");
    // Writes into the menu subfolder; an ASSERT failure here returns only from the lambda.
    const auto write = [&folder](const char* name, const QByteArray& bytes) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    for (const char* n : {"back.bmp", "u.bmp"}) write(n, "BM");

    struct Case {
        const char* name;
        QString picture;  // as line 4, or as the up image of the one button
        LoadStatus status;
        const char* bare;  // the name read back
    };
    // Only the last path component is looked up, and only in the menu's folder. outside.bmp exists
    // one level up but is never found, and . and .. name nothing. Any path ending in back.bmp
    // loads that picture and is stored as the bare name.
    const Case cases[] = {
        {"absolute outside", outer.file("outside.bmp"), LoadStatus::BackgroundNotFound, ""},
        {"parent folder", "../outside.bmp", LoadStatus::BackgroundNotFound, ""},
        {"parent folder itself", "..", LoadStatus::BackgroundNotFound, ""},
        {"folder itself", ".", LoadStatus::BackgroundNotFound, ""},
        {"absolute with a bare name here", "/somewhere/else/back.bmp", LoadStatus::Loaded, "back.bmp"},
        {"drive path with a bare name here", "C:\\Pics\\back.bmp", LoadStatus::Loaded, "back.bmp"},
        {"relative into the folder", "../menu/back.bmp", LoadStatus::Loaded, "back.bmp"},
    };
    for (const Case& c : cases) {
        QByteArray bytes = menuWith(kLayout72, block("m", "000000000000000"));
        bytes.replace("back.bmp", c.picture.toUtf8());
        write("b.mnu", bytes);
        const LoadMenuResult back = LoadMenu(folder, "b.mnu");
        EXPECT_EQ(back.status, c.status) << c.name;
        if (back.ok()) {
            EXPECT_EQ(back.menu.BackImage, c.bare) << c.name;
        }

        // The same paths are used for a button's up and active images. The header still names
        // back.bmp, so failures show as UpImageNotFound, and loaded names are bare.
        const QString up = QString(c.picture).replace("back.bmp", "u.bmp");
        QStringList button = block("m", "000000000000000");
        button[1] = up;
        button[2] = up;
        write("u.mnu", menuWith(kLayout72, button));
        const LoadMenuResult upRead = LoadMenu(folder, "u.mnu");
        const LoadStatus upStatus = c.status == LoadStatus::Loaded ? LoadStatus::Loaded : LoadStatus::UpImageNotFound;
        EXPECT_EQ(upRead.status, upStatus) << c.name;
        if (upRead.ok()) {
            EXPECT_EQ(upRead.menu.buttons[0].UpImage, "u.bmp") << c.name;
            EXPECT_EQ(upRead.menu.buttons[0].ActiveImage, "u.bmp") << c.name;
        }
    }
}

// Whatever text the fields hold, the editor opens the file it writes: a NUL, which would make
// it no text file, is left out; other control characters are written and read back as they are.
TEST(MenuFileReader, AnyTextInTheFieldsWritesAMenuThatOpens) {
    MenuFolder f;
    const QChar nul(0);
    // The literal is split after \x01 so the c that follows is not read as part of the hex escape.
    const QString controls = "a\tb\x01" "c\x1b\x7f";
    const struct {
        const char* name;
        QString text, asRead;
    } cases[] = {
        {"a NUL inside", "Wel" + QString(nul) + "come", "Welcome"},
        {"NULs at both ends", nul + QString("x") + nul, "x"},
        {"only a NUL", QString(nul), ""},
        {"other control characters", controls, controls},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuModel m;
        m.BackImage = "back.bmp";
        // Every text field gets the text, the font name included, so the NUL rule is checked for
        // each one.
        m.MenuCaption = m.DefText = c.text;
        m.fontName = "Arial" + c.text;
        ButtonRecord b;
        b.UpImage = "u.bmp";
        b.Command = "$" + c.text;
        b.Arguments = b.AccText = c.text;
        m.buttons = {b};
        // The NUL must be gone from the written bytes themselves, not just from the reloaded
        // model.
        EXPECT_FALSE(menuFileBytes(m).contains('\0'));
        ASSERT_TRUE(SaveMenu(f.dir.path(), "any.mnu", m).write.ok);
        const LoadMenuResult r = LoadMenu(f.dir.path(), "any.mnu");
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_EQ(r.menu.MenuCaption, c.asRead);
        EXPECT_EQ(r.menu.DefText, c.asRead);
        EXPECT_EQ(r.menu.fontName, "Arial" + c.asRead);
        ASSERT_EQ(r.menu.BtnCnt(), 1);
        EXPECT_EQ(r.menu.buttons[0].Command, "$" + c.asRead);
        EXPECT_EQ(r.menu.buttons[0].Arguments, c.asRead);
        EXPECT_EQ(r.menu.buttons[0].AccText, c.asRead);
    }
}

// fromStoredText turns each pilcrow into the given break. displayText turns CR LF and a lone CR
// into LF, whether it gets the stored or the read text. The 100000-pilcrow case shows that length
// makes no difference.
TEST(MenuFileReader, StoredTextsAndTheirLineBreaks) {
    const QString p(kPilcrow);
    struct Case {
        QString stored, asRead, asShown;
    };
    const Case cases[] = {
        {"", "", ""},
        {"one" + p + "two", "one\r\ntwo", "one\ntwo"},
        {p + p, "\r\n\r\n", "\n\n"},
        {"a\rb", "a\rb", "a\nb"},  // a lone CR read from a file stays; a label breaks there
        {p.repeated(100000), QString("\r\n").repeated(100000), QString("\n").repeated(100000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.left(20).toStdString());
        EXPECT_EQ(fromStoredText(c.stored, "\r\n"), c.asRead);
        EXPECT_EQ(displayText(c.asRead), c.asShown);
        EXPECT_EQ(displayText(c.stored), c.asShown);
    }
    // Traced: the lone CR and then the CR LF each become one LF, and the final LF stays, giving a,
    // two LFs, b, LF.
    EXPECT_EQ(displayText("a\r\r\nb\n"), "a\n\nb\n");
}

// 1 << 20 is 1048576 pilcrows, in both the default text and a button's text. They must load as CR
// LF and write out again byte for byte, header included.
TEST(MenuFileReader, AMegabyteOfPilcrowsComesBackAsLineBreaks) {
    MenuFolder f;
    f.dir.write("up.bmp", "BM");
    const QString text(1 << 20, testkit::longfields::kPilcrow);
    f.dir.write("long.mnu", platform::joinLinesCrLf(testkit::longfields::menuWithOneButton(text, "", text)));
    const LoadMenuResult r = LoadMenu(f.dir.path(), "long.mnu");
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    ASSERT_EQ(r.menu.BtnCnt(), 1);
    EXPECT_EQ(r.menu.DefText, QString("\r\n").repeated(1 << 20));
    EXPECT_EQ(r.menu.buttons[0].AccText, QString("\r\n").repeated(1 << 20));
    // Written back, the texts are what the file held.
    EXPECT_EQ(menuFileBytes(r.menu, "Dozudar Brisvan Menu Editor", "3.0.0"),
              platform::joinLinesCrLf(testkit::longfields::menuWithOneButton(text, "", text)));
}

TEST(MenuFileReader, AFileOfMoreThan64MegabytesIsRefusedWithAMessage) {
    MenuFolder f;
    QFile big(f.dir.file("big.mnu"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 64 << 20 is 67108864 bytes, so the file is one byte over the limit. Its content is all NULs,
    // which would otherwise be refused as no menu, so MenuTooLarge shows the size is checked
    // first.
    ASSERT_TRUE(big.resize((64 << 20) + 1));  // sparse: nothing is written
    big.close();
    const LoadMenuResult r = LoadMenu(f.dir.path(), "big.mnu");
    EXPECT_EQ(r.status, LoadStatus::MenuTooLarge);
    EXPECT_EQ(r.message, "Menu Definition File larger than 64 MB, not read: \nbig.mnu");
}

// A file that cannot be a menu (a program, prose, too few lines, no digits in the layout line)
// is refused before any of its text is read as a menu; menus written on Windows are not.
TEST(MenuFileReader, FilesThatAreNotMenusAreRefused) {
    MenuFolder f;
    // A program image of NUL bytes and binary filler in long lines; NULs alone are enough for a
    // refusal, as the last case shows.
    QByteArray program("\x7f" "ELF\x02\x01\x01", 7);
    program += QByteArray(9, '\0') + QByteArray(5000, '\x90') + "\nback.bmp\n\n\n\n";
    for (int i = 0; i < 40; ++i) program += QByteArray(300, char(i)) + '\n';
    // A well-formed menu whose caption holds one NUL byte.
    QByteArray digitsButNul = menuWith(kLayout72 + "00000", {});
    digitsButNul.replace("Cap", QByteArray("C\0p", 3));
    const struct {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        {"a program", program},
        {"prose", "# Read me\n\nThis folder holds the player.\nIt plays menus.\n\nRun it.\n\nBye now.\n\nEnd\n"},
        {"empty", ""},
        {"seven lines", platform::joinLinesCrLf({"T", "", "", "back.bmp", "Cap", "", "Arial"})},
        {"letters in the layout line", menuWith("0100000000x000000", {})},
        {"an empty layout line", menuWith("", {})},
        {"a NUL byte", digitsButNul},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Written as Brisvan but opened as brisvan: the menu file is found without regard to case,
        // and the message quotes the name as it was asked for.
        f.dir.write("Brisvan", c.bytes);
        const LoadMenuResult r = LoadMenu(f.dir.path(), "brisvan");
        EXPECT_EQ(r.status, LoadStatus::NotAMenu);
        EXPECT_EQ(r.message, "Not a Menu Definition File: \nbrisvan");
    }

    // Windows-1252 texts, CR LF or LF line ends, a layout line of 72 digits, short and long
    // layout lines of digits, missing active, down and accessory images: menus all the same.
    QByteArray windows = menuWith(kLayout72, block("-- Button No 1 --", "0001000201"));
    // Raw Windows-1252 bytes in the caption; the final check expects them decoded to e acute, euro
    // and pilcrow, with the pilcrow kept as it is in a caption.
    windows.replace("Cap", "Caf\xe9 \x80 \xb6");
    QByteArray lf = menuWith(kLayout72 + "00000", block("m", "000000000000000"));
    lf.replace("\r\n", "\n");
    // Layout lines of 4, 81, and 77 digits plus spaces are all accepted, as is an LF-only file.
    const QByteArray accepted[] = {windows, lf, menuWith("0100", {}), menuWith(kLayout72 + "000000000", {}),
                                   menuWith(kLayout72 + "00000  ", {})};
    for (const QByteArray& bytes : accepted) {
        f.dir.write("m.mnu", bytes);
        const LoadMenuResult r = LoadMenu(f.dir.path(), "m.mnu");
        EXPECT_TRUE(r.ok()) << r.message.toStdString() << "\n" << bytes.left(120).toStdString();
    }
    // m.mnu still holds the last accepted file, so its caption is the plain Cap.
    EXPECT_EQ(LoadMenu(f.dir.path(), "m.mnu").menu.MenuCaption, "Cap");
    f.dir.write("w.mnu", windows);
    EXPECT_EQ(LoadMenu(f.dir.path(), "w.mnu").menu.MenuCaption, QString::fromUtf8("Caf\u00e9 \u20ac \u00b6"));

    // A menu whose background is missing is still read as a menu and says so.
    QByteArray lost = menuWith(kLayout72, {});
    lost.replace("back.bmp", "lost.bmp");
    f.dir.write("lost.mnu", lost);
    // The content check passes before the picture is looked for, so this gives BackgroundNotFound,
    // not NotAMenu.
    EXPECT_EQ(LoadMenu(f.dir.path(), "lost.mnu").status, LoadStatus::BackgroundNotFound);
}

// A message quotes a file's text as one short line of printable characters.
TEST(MenuFileReader, MessagesQuoteAtMostALineOfPrintableText) {
    struct Case {
        QString text, quoted;
    };
    // quotedLine keeps the text up to the first CR or LF and replaces each non-printable
    // character, tab and U+0081 included, with ?. It cuts text over 80 characters to 80 plus ...,
    // while exactly 80 stays whole.
    const Case cases[] = {
        {"plain.bmp", "plain.bmp"},
        {"", ""},
        {"first\rsecond", "first"},
        {"first\nsecond", "first"},
        {QString("a\x01" "b\tc") + QChar(0x81) + "d", "a?b?c?d"},
        {QString(81, 'x'), QString(80, 'x') + "..."},
        {QString(80, 'y'), QString(80, 'y')},
    };
    for (const Case& c : cases) EXPECT_EQ(quotedLine(c.text), c.quoted) << c.text.left(30).toStdString();

    // The readers' messages quote the names their files hold that way.
    MenuFolder f;
    const QString junk = QString("lost\x02") + QString(3000, QChar(0xfe)) + "\rmore";
    QByteArray noBack = menuWith(kLayout72, {});
    // toLatin1 keeps each character as one byte, and the file is read back as Windows-1252, where
    // byte 0xFE gives the same character again.
    noBack.replace("back.bmp", junk.toLatin1());
    f.dir.write("b.mnu", noBack);
    EXPECT_EQ(LoadMenu(f.dir.path(), "b.mnu").message,
              "Menu background image not found: \n" + quotedLine(junk));
    QStringList button = block("m", "000000000000000");
    button[1] = junk;
    f.dir.write("u.mnu", menuWith(kLayout72, button));
    EXPECT_EQ(LoadMenu(f.dir.path(), "u.mnu").message,
              "Button 1 image not found: \n" + quotedLine(junk) + "\n\nExiting...");
    // Traced: lost and the replaced 0x02 make five characters, 75 of the 3000 0xFE characters fill
    // it to 80, and ... marks the cut; the CR and more are never reached.
    EXPECT_EQ(quotedLine(junk), "lost?" + QString(75, QChar(0xfe)) + "...");
}
