// The rules of the button and menu properties dialogs, without the dialogs.
#include <gtest/gtest.h>

#include <deque>

#include "menu_editor/document/dialog_rules.h"
#include "support/temp_folder.h"

using namespace menuloom;
using testkit::TempFolder;

namespace {

// Records every question and notice. Answers are used up from the front, one per question, and
// once none are left every question is answered No.
class RecordingPrompts final : public DialogPrompts {
public:
    std::deque<bool> answers;  // empty: No
    QStringList asked;
    std::vector<Notice> told;
    bool askYesNo(const QString& text) override {
        asked << text;
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void tell(const Notice& n) override { told.push_back(n); }
};

// A button the OK tests change one field at a time. Shortcut 11 is the "A" entry of shortcutNames.
ButtonTransfer sampleButton() {
    ButtonTransfer t;
    t.UpImage = "btn01u.bmp";
    t.ActiveImage = "btn01a.bmp";
    t.DownImage = "btn01d.bmp";
    t.Command = "\\Docs\\a.txt";
    t.BtnLeft = 12;
    t.BtnTop = 34;
    t.Animation = "2";
    t.Shortcut = 11;
    t.TabIndex = 3;
    return t;
}

}  // namespace

// Both boxes trim spaces and accept 0 to 9999. A position rounds halves to even (12.5 gives 12,
// 13.5 gives 14), while a rate truncates (12.7 gives 12). Negative, empty, non-numeric, nan and
// out-of-range text, including exponent forms above 9999, give no value.
TEST(DialogBoxes, NumbersPositionsAndRates) {
    struct Case {
        const char* text;
        std::optional<int> position, rate;
    } cases[] = {
        {"12", 12, 12},        {" 7 ", 7, 7},       {"12.7", 13, 12},     {"12.5", 12, 12},     {"13.5", 14, 13},
        {"0", 0, 0},           {"9999", 9999, 9999}, {"10000", {}, {}},   {"-1", {}, {}},        {"", {}, {}},
        {"-", {}, {}},         {"abc", {}, {}},      {"1e9", {}, {}},     {"1e400", {}, {}},     {"nan", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(positionIn(c.text), c.position) << c.text;
        EXPECT_EQ(aniRateIn(c.text), c.rate) << c.text;
    }
}

// An empty name and a name of an existing file, in any letter case, are accepted. Any name with a
// folder part, "..", or a drive prefix fails isBareName and is refused even when the file it names
// exists.
TEST(DialogBoxes, PictureNamesAreBareNamesOfTheEditorFolder) {
    TempFolder dir;
    dir.write("btn01u.bmp", "x");
    EXPECT_TRUE(pictureNameAccepted(dir.path(), ""));
    EXPECT_TRUE(pictureNameAccepted(dir.path(), "btn01u.bmp"));
    EXPECT_TRUE(pictureNameAccepted(dir.path(), "BTN01U.BMP"));
    EXPECT_FALSE(pictureNameAccepted(dir.path(), "missing.bmp"));
    // A name reaching out of the folder is refused even when the file it names is there.
    QDir(dir.path()).mkdir("sub");
    dir.write("sub/in.bmp", "x");
    for (const char* name : {"sub/in.bmp", "sub\\in.bmp", "../x.bmp", "..", "C:x.bmp"}) {
        EXPECT_FALSE(isBareName(name)) << name;
        EXPECT_FALSE(pictureNameAccepted(dir.path(), name)) << name;
    }
}

// The last five characters become the letter plus ".bmp", so "pic.gif" gives "pi" + "d.bmp". Names
// shorter than five characters give an empty name.
TEST(DialogBoxes, DerivedNamesReplaceTheLastFiveCharacters) {
    EXPECT_EQ(derivedImageName("btn0101u.bmp", 'a'), "btn0101a.bmp");
    EXPECT_EQ(derivedImageName("btn0101u.bmp", 'd'), "btn0101d.bmp");
    EXPECT_EQ(derivedImageName("x.bmp", 'a'), "a.bmp");
    EXPECT_EQ(derivedImageName("pic.gif", 'd'), "pid.bmp");
    // A short up name derives nothing rather than a name made of its tail.
    for (const char* up : {"", "a", "u.bm"}) {
        EXPECT_EQ(derivedImageName(up, 'a'), "") << up;
        EXPECT_EQ(derivedImageName(up, 'd'), "") << up;
    }
    // The message names which image is missing and which file was looked for, then ends with the
    // naming rule for derived pictures.
    const QString msg = missingDerivedMessage('d', "zd.bmp");
    EXPECT_TRUE(msg.startsWith("Could not find the down image: zd.bmp\n\nPlease note")) << msg.toStdString();
    EXPECT_TRUE(msg.endsWith("[button]d.bmp = Down Button"));
}

// A stored value out of range shows entry 0. The lists run 0 to 5 for animations, 0 to 36 for
// shortcuts (entry 0 comes before "0") and 0 to 10 for screen positions. menuEntriesFrom applies
// the same rule to DisplayPos, so 42 opens as 0.
TEST(DialogLists, StoredValuesOutOfReachSelectTheFirstEntry) {
    EXPECT_EQ(animationNames().size(), 6);
    EXPECT_EQ(shortcutNames().size(), 37);
    EXPECT_EQ(shortcutNames()[1], "0");
    EXPECT_EQ(shortcutNames()[11], "A");
    EXPECT_EQ(shortcutNames()[36], "Z");
    EXPECT_EQ(shownAnimation("5"), 5);
    for (const char* bad : {"6", "-1", "", "x", "99999999999"}) EXPECT_EQ(shownAnimation(bad), 0) << bad;
    EXPECT_EQ(shownShortcut(36), 36);
    EXPECT_EQ(shownShortcut(37), 0);
    EXPECT_EQ(shownShortcut(-3), 0);
    EXPECT_EQ(shownScreenPosition(10), 10);
    EXPECT_EQ(shownScreenPosition(11), 0);
    EXPECT_EQ(shownScreenPosition(-1), 0);
    MenuTransfer t;
    t.DisplayPos = 42;
    EXPECT_EQ(menuEntriesFrom(t).displayPos, 0);
}

// Accessory text up to 2048 characters passes without a question. One more character asks once:
// Yes cuts the text to 2048 and OK goes through, while No keeps the text and refuses OK.
TEST(ButtonDialogOk, AccessoryTextLimit) {
    struct Case {
        int length;
        std::deque<bool> answers;
        bool ok;
        int kept;
        int questions;
    } cases[] = {
        {2048, {}, true, 2048, 0},
        {2049, {true}, true, 2048, 1},
        {2049, {false}, false, 2049, 1},
    };
    for (const auto& c : cases) {
        ButtonTransfer t = sampleButton();
        ButtonEntries e = buttonEntriesFrom(t, "/m", "/");
        e.accText = QString(c.length, QChar('x'));
        RecordingPrompts p;
        p.answers = c.answers;
        EXPECT_EQ(buttonOk(e, {}, t, p), c.ok) << c.length;
        EXPECT_EQ(e.accText.size(), c.kept);
        EXPECT_EQ(p.asked.size(), c.questions);
    }
}

// An upper-case "%CD%" anywhere in the command stops OK with two notices and leaves only the text
// after it in the box. Lower-case "%cd%" is not matched and passes unchanged.
TEST(ButtonDialogOk, CdInTheCommandStopsOk) {
    struct Case {
        const char* command;
        bool ok;
        const char* after;
    } cases[] = {
        {"%CD%\\Setup.exe", false, "\\Setup.exe"},
        {"\\Tools\\%CD%", false, ""},
        {"%cd%\\Setup.exe", true, "%cd%\\Setup.exe"},
    };
    for (const auto& c : cases) {
        ButtonTransfer t = sampleButton();
        ButtonEntries e = buttonEntriesFrom(t, "/m", "/");
        e.command = c.command;
        RecordingPrompts p;
        EXPECT_EQ(buttonOk(e, {}, t, p), c.ok) << c.command;
        EXPECT_EQ(e.command, c.after);
        EXPECT_EQ(p.told.size(), c.ok ? 0u : 2u);
    }
}

// The used list holds shortcut entry numbers as text. A taken shortcut asks once: No refuses OK
// and keeps 11, while Yes accepts and writes 0. Entry 0 is never checked against the list.
TEST(ButtonDialogOk, ShortcutInUse) {
    ButtonTransfer t = sampleButton();
    const QStringList used{"0", "11"};
    {
        ButtonEntries e = buttonEntriesFrom(t, "/m", "/");  // "A", which another button has
        RecordingPrompts p;
        EXPECT_FALSE(buttonOk(e, used, t, p));
        EXPECT_EQ(e.shortcut, 11);
        ASSERT_EQ(p.asked.size(), 1);
        EXPECT_TRUE(p.asked[0].startsWith("The selected keyboard shortcut is already in use"));
    }
    {
        ButtonEntries e = buttonEntriesFrom(t, "/m", "/");
        RecordingPrompts p;
        p.answers = {true};
        EXPECT_TRUE(buttonOk(e, used, t, p));
        ButtonTransfer out = t;
        writeButtonEntries(e, out);
        EXPECT_EQ(out.Shortcut, 0);
    }
    {
        ButtonEntries e = buttonEntriesFrom(t, "/m", "/");
        e.shortcut = 0;  // "none" never asks, though other buttons have none too
        RecordingPrompts p;
        EXPECT_TRUE(buttonOk(e, used, t, p));
        EXPECT_TRUE(p.asked.isEmpty());
    }
}

// A picture name with a folder part refuses OK, puts the box back to the name it opened with, and
// gives one notice quoting the typed name.
TEST(ButtonDialogOk, PictureNameWithAFolderPartStopsOkAndGoesBack) {
    ButtonTransfer t = sampleButton();
    ButtonEntries e = buttonEntriesFrom(t, "/m", "/");
    e.downImage = "../../etc/passwd";
    RecordingPrompts p;
    EXPECT_FALSE(buttonOk(e, {}, t, p));
    EXPECT_EQ(e.downImage, "btn01d.bmp");
    ASSERT_EQ(p.told.size(), 1u);
    EXPECT_EQ(p.told[0].text, "Dozudar Brisvan Menu Editor cannot find that file in its directory: \n../../etc/passwd");
}

// missingPictureBox returns the first box, in the order up, active, down, accessory, whose name
// the folder lacks, or -1 if there is none. A box still holding the name it opened with is
// accepted even though that file is missing, and an empty up name is accepted.
TEST(ButtonDialogOk, PicturesTheFolderDoesNotHoldStopOk) {
    TempFolder dir;
    for (const char* name : {"btn01u.bmp", "other.bmp"}) dir.write(name, "BM");
    const ButtonTransfer t = sampleButton();  // its active and down names are not in the folder
    struct Case {
        int box;
        const char* name;
        int refused;
    } cases[] = {
        {0, "other.bmp", -1},
        {0, "OTHER.BMP", -1},
        {0, "", -1},  // OK with no up image changes nothing
        {0, "missing.bmp", 0},
        {1, "btn01a.bmp", -1},  // still the name it opened with
        {2, "other.bmp", -1},
        {2, "gone.bmp", 2},
        {3, "sub/other.bmp", 3},
    };
    for (const auto& c : cases) {
        ButtonEntries e = buttonEntriesFrom(t, dir.path(), "/");
        QString* boxes[4] = {&e.upImage, &e.activeImage, &e.downImage, &e.accImage};
        *boxes[c.box] = c.name;
        EXPECT_EQ(missingPictureBox(e, t, dir.path()), c.refused) << c.box << " " << c.name;
    }
    // A background, unlike the up box, must be a non-empty name of an existing file.
    EXPECT_TRUE(backgroundAccepted(dir.path(), "other.bmp"));
    EXPECT_FALSE(backgroundAccepted(dir.path(), ""));
    EXPECT_FALSE(backgroundAccepted(dir.path(), "missing.bmp"));
}

// Every entry is copied back except TabIndex, so the 9 set on out survives. Positions round halves
// to even: 20.5 gives 20 and 21.5 gives 22. Animation is stored as text. "%CD%" in the arguments
// does not stop OK.
TEST(ButtonDialogOk, WritesBackEveryFieldButTheTabIndex) {
    ButtonTransfer t = sampleButton();
    ButtonEntries e = buttonEntriesFrom(t, "/m", "/");
    e.upImage = "u.bmp";
    e.accImage = "i.ico";
    e.arguments = "%CD%:\\Setup";
    e.accText = "two\r\nlines";
    e.flags.setRestore(true);
    e.flags.setMaximize(true);
    e.leftText = "20.5";
    e.topText = "21.5";
    e.isDefault = true;
    e.animation = 4;
    RecordingPrompts p;
    ASSERT_TRUE(buttonOk(e, {}, t, p));
    ButtonTransfer out = t;
    out.TabIndex = 9;
    writeButtonEntries(e, out);
    EXPECT_EQ(out.UpImage, "u.bmp");
    EXPECT_EQ(out.AccImage, "i.ico");
    EXPECT_EQ(out.Arguments, "%CD%:\\Setup");
    EXPECT_EQ(out.AccText, "two\r\nlines");
    EXPECT_EQ(out.Minimize, 1);
    EXPECT_EQ(out.Restore, 1);
    EXPECT_EQ(out.Maximize, 1);
    EXPECT_EQ(out.ExitMenu, 0);
    EXPECT_EQ(out.BtnLeft, 20);
    EXPECT_EQ(out.BtnTop, 22);
    EXPECT_EQ(out.IsDefault, 1);
    EXPECT_EQ(out.Animation, "4");
    EXPECT_EQ(out.TabIndex, 9);
}

// A stored command starting with "%" opens as a path from the root. The menu folder
// /media/cd/Menus/Demo under root /media/cd gives "\Menus\Demo\Readme.txt".
TEST(ButtonDialogEntries, OpeningShowsStoredValues) {
    ButtonTransfer t = sampleButton();
    t.Command = "%Readme.txt";
    t.ExitMenu = 1;
    t.Minimize = 1;
    t.Restore = 1;
    t.Animation = "9";
    t.Shortcut = 40;
    const ButtonEntries e = buttonEntriesFrom(t, "/media/cd/Menus/Demo", "/media/cd");
    // Animation "9" and shortcut 40 are out of range, so both open as 0. The left box shows
    // BtnLeft as text.
    EXPECT_EQ(e.command, "\\Menus\\Demo\\Readme.txt");
    // Exit stored on: minimize and restore show off and cannot be changed.
    EXPECT_EQ(e.flags.minimize(), 0);
    EXPECT_EQ(e.flags.restore(), 0);
    EXPECT_FALSE(e.flags.minimizeEnabled());
    EXPECT_FALSE(e.flags.restoreEnabled());
    EXPECT_EQ(e.animation, 0);
    EXPECT_EQ(e.shortcut, 0);
    EXPECT_EQ(e.leftText, "12");
}

// Transparency values -1, 0 and 15 show the workspace colour, while 9 and 14 show fixed colours.
// There are 11 screen position names, indexed 0 to 10.
TEST(MenuDialog, SwatchAndPositionNames) {
    const menufile::ColorValue workspace = menufile::colorValue(1, 2, 3);
    EXPECT_EQ(transparencySwatch(-1, workspace), workspace);
    EXPECT_EQ(transparencySwatch(0, workspace), workspace);
    EXPECT_EQ(transparencySwatch(9, workspace), menufile::colorValue(0, 0, 255));
    EXPECT_EQ(transparencySwatch(14, workspace), menufile::colorValue(255, 255, 0));
    EXPECT_EQ(transparencySwatch(15, workspace), workspace);
    ASSERT_EQ(screenPositionNames().size(), 11);
    EXPECT_EQ(screenPositionNames()[2], "Top Right Corner");
    EXPECT_EQ(screenPositionNames()[10], "Upper Middle Right");
}

// menuOk's verdict is checked, but the entries are written back in every case, so the stored
// fields show what menuOk left in them. An invalid or too-large rate becomes 100 without stopping
// OK. A background with a folder part refuses OK and is put back to "back.bmp". Over-long default
// text follows the same Yes/No rule as a button's accessory text.
TEST(MenuDialog, OkRules) {
    MenuTransfer t;
    t.BackImage = "back.bmp";
    t.AniRate = 150;
    struct Case {
        int textLength;
        const char* rate;
        const char* back;
        std::deque<bool> answers;
        bool ok;
        int storedRate;
        const char* storedBack;
    } cases[] = {
        {2048, "12.7", "back.bmp", {}, true, 12, "back.bmp"},
        {2049, "150", "back.bmp", {true}, true, 150, "back.bmp"},
        {2049, "150", "back.bmp", {false}, false, 150, "back.bmp"},
        {10, "fast", "back.bmp", {}, true, 100, "back.bmp"},
        {10, "10000", "back.bmp", {}, true, 100, "back.bmp"},
        {10, "150", "/etc/back.bmp", {}, false, 150, "back.bmp"},
    };
    for (const auto& c : cases) {
        MenuEntries e = menuEntriesFrom(t);
        e.defText = QString(c.textLength, QChar('y'));
        e.rateText = c.rate;
        e.backImage = c.back;
        e.displayPos = 2;
        RecordingPrompts p;
        p.answers = c.answers;
        EXPECT_EQ(menuOk(e, t, p), c.ok) << c.rate << " " << c.back;
        MenuTransfer out = t;
        writeMenuEntries(e, out);
        EXPECT_EQ(out.AniRate, c.storedRate) << c.rate;
        EXPECT_EQ(out.BackImage, c.storedBack);
        EXPECT_EQ(out.DefText.size(), std::min(c.textLength, c.ok ? 2048 : c.textLength));
        EXPECT_EQ(out.DisplayPos, 2);
    }
}

// Invalid or negative rate text is replaced by "100", and true is returned. Valid text is left
// alone, and false is returned.
TEST(MenuDialog, RateBoxLeft) {
    QString text = "abc";
    EXPECT_TRUE(fixRateText(text));
    EXPECT_EQ(text, "100");
    text = "-5";
    EXPECT_TRUE(fixRateText(text));
    EXPECT_EQ(text, "100");
    text = "250";
    EXPECT_FALSE(fixRateText(text));
    EXPECT_EQ(text, "250");
}
