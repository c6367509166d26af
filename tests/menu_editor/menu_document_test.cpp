// The menu document without windows: files, button list operations and the undo history.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "menu_editor/document/menu_document.h"
#include "menufile/menu_file.h"
#include "support/pixel_kit.h"
#include "support/temp_folder.h"

using namespace menuloom;
using menufile::ButtonRecord;
using testkit::TempFolder;

namespace {

// Answers the property dialogs from what the test puts in.
class FakeDialogs final : public PropertyDialogs {
public:
    std::optional<ButtonTransfer> buttonAnswer;  // empty: Cancel
    // Changes the menu record in place; when unset, the record goes back as it came.
    std::function<void(MenuTransfer&)> menuAnswer;
    // What the document last sent to the button dialog, and the shortcuts it passed as used.
    ButtonTransfer lastButton;
    QStringList lastUsed;
    void editMenu(MenuTransfer& r) override {
        if (menuAnswer) menuAnswer(r);
    }
    void editButton(ButtonTransfer& r, const QStringList& used) override {
        lastButton = r;
        lastUsed = used;
        if (buttonAnswer) {
            r = *buttonAnswer;
        } else {
            // With no answer the up image is cleared, and the document then adds no button, as
            // AddButtonCancelledOrConfirmed shows.
            r.UpImage.clear();
        }
    }
};

// A button showing the same picture in all three states.
ButtonRecord button(const QString& up, int left, int top) {
    ButtonRecord b;
    b.UpImage = b.ActiveImage = b.DownImage = up;
    b.left = left;
    b.top = top;
    return b;
}

class MenuDocumentTest : public ::testing::Test {
protected:
    // Background 400 by 300, a.bmp 40 by 20, b.bmp 30 by 10; the third button leaves the menu. The
    // menu is written but not opened: tests call load() themselves, and some open nothing at all.
    void SetUp() override {
        ASSERT_TRUE(testkit::writeBitmap(dir.file("back.bmp"), testkit::solidImage({400, 300}, Qt::gray)));
        ASSERT_TRUE(testkit::writeBitmap(dir.file("a.bmp"), testkit::solidImage({40, 20}, Qt::gray)));
        ASSERT_TRUE(testkit::writeBitmap(dir.file("b.bmp"), testkit::solidImage({30, 10}, Qt::gray)));
        menufile::MenuModel m;
        m.BackImage = "back.bmp";
        m.MenuCaption = "Main";
        m.buttons = {button("a.bmp", 10, 10), button("b.bmp", 100, 10), button("a.bmp", 200, 10)};
        m.buttons[2].ExitMenu = 1;
        ASSERT_TRUE(menufile::SaveMenu(dir.path(), "main.mnu", m).write);
        doc.onNotice = [this](const Notice& n) { notices.push_back(n); };
    }
    void load() { ASSERT_TRUE(doc.loadMenu("main.mnu")); }
    // Buttons are numbered from 1 here, as in selectButton.
    QPoint pos(int i) const { return {doc.menu.buttons[i - 1].left, doc.menu.buttons[i - 1].top}; }
    // Each call is a drag of its own, so each call that moves button 1 takes exactly one undo
    // step.
    void change(int x) {
        doc.beginDrag();
        doc.dragButtonTo(1, {x, 10});
    }

    TempFolder dir;
    TempFolder undoDir;
    // Window 1: its snapshots are named UD001nnn.und and RD001nnn.und in undoDir.
    MenuDocument doc{dir.path(), undoDir.path(), 1};
    std::vector<Notice> notices;
    FakeDialogs dialogs;
    ButtonClipboard clipboard;
};

TEST_F(MenuDocumentTest, OpenedAndSavedUnchangedIsByteIdentical) {
    const QByteArray before = TempFolder::read(dir.file("main.mnu"));
    load();
    EXPECT_EQ(doc.caption, "Main (main.mnu)");
    EXPECT_EQ(doc.canvasSize(), QSize(400, 300));
    // A button's rectangle takes its size from its up picture, b.bmp being 30 by 10.
    EXPECT_EQ(doc.buttonRect(2), QRect(100, 10, 30, 10));
    ASSERT_TRUE(doc.saveMenu("main.mnu"));
    EXPECT_EQ(TempFolder::read(dir.file("main.mnu")), before);
    EXPECT_TRUE(notices.empty()) << "the menu has an exit button";
}

TEST_F(MenuDocumentTest, FailedSaveKeepsTheMenuChanged) {
    load();
    change(20);
    QDir(dir.path()).mkdir("taken.mnu");  // a folder where the file should go
    EXPECT_FALSE(doc.saveMenu("taken.mnu"));
    EXPECT_TRUE(doc.Dirty);
    EXPECT_EQ(doc.caption, "Main (main.mnu)");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].icon, Notice::Icon::Exclamation);
}

TEST_F(MenuDocumentTest, MissingPicturesCloseTheWindowWithTheirMessage) {
    QFile::remove(dir.file("b.bmp"));
    EXPECT_FALSE(doc.loadMenu("main.mnu"));
    ASSERT_EQ(notices.size(), 1u);
    // Buttons are named by their number from 1, and the document is left unopened.
    EXPECT_EQ(notices[0].text, "Button 2 image not found: \nb.bmp\n\nExiting...");
    EXPECT_FALSE(doc.loadMenu("none.mnu"));
    EXPECT_EQ(notices[1].text, "Menu Definition File not found: \nnone.mnu");
}

// A background its decoder stops reading part-way is one that cannot be opened, as the player
// reports it: the window closes with the message of a missing one.
// The file is there: the message says it cannot be read, not that it is missing.
TEST_F(MenuDocumentTest, ABackgroundThatDoesNotDecodeClosesTheWindowWithItsOwnMessage) {
    dir.write("back.bmp", testkit::jpegWithUndefinedHuffmanTables(testkit::solidImage({400, 300}, Qt::gray)));
    EXPECT_FALSE(doc.loadMenu("main.mnu"));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Menu background image could not be read: \nback.bmp");
    EXPECT_EQ(notices[0].icon, Notice::Icon::Exclamation);
}

TEST_F(MenuDocumentTest, ThirtyOneChangesKeepThirtySteps) {
    load();
    // Moves button 1 to x = 2, 4, up to 62; only the last 30 steps are kept, so the step from
    // before the first change is dropped.
    for (int i = 1; i <= 31; ++i) change(i * 2);
    EXPECT_EQ(doc.UndoCount(), 30);
    for (int i = 0; i < 30; ++i) doc.undoUndo();
    EXPECT_EQ(pos(1), QPoint(2, 10)) << "thirty undo steps lead back to the state after the first change";
    EXPECT_EQ(doc.UndoCount(), 0);
    // With no steps left, undo changes nothing.
    doc.undoUndo();
    EXPECT_EQ(pos(1), QPoint(2, 10));
    // Step numbers run to 030 in the snapshot names.
    EXPECT_TRUE(QFile::exists(undoDir.file("UD001030.und")) || QFile::exists(undoDir.file("RD001030.und")));
}

TEST_F(MenuDocumentTest, UndoRedoAndANewChange) {
    load();
    change(20);
    change(30);
    change(40);
    doc.undoUndo();
    doc.undoUndo();
    // Two undos from 40 go back past 30 to 20; redo comes forward to 30.
    EXPECT_EQ(pos(1), QPoint(20, 10));
    doc.undoRedo();
    EXPECT_EQ(pos(1), QPoint(30, 10));
    change(50);
    // A new change empties the redo list, so the redo after it leaves the button at 50.
    EXPECT_EQ(doc.RedoCount(), 0);
    doc.undoRedo();
    EXPECT_EQ(pos(1), QPoint(50, 10));
}

TEST_F(MenuDocumentTest, UndoAndRedoMarkTheMenuChanged) {
    load();
    change(20);
    ASSERT_TRUE(doc.saveMenu("main.mnu"));
    // Undo after a save leaves a menu that differs from its file, so it is marked changed again.
    doc.undoUndo();
    EXPECT_TRUE(doc.Dirty);
    ASSERT_TRUE(doc.saveMenu("main.mnu"));
    doc.undoRedo();
    EXPECT_TRUE(doc.Dirty);
    EXPECT_EQ(doc.caption, "Main (main.mnu)");
}

TEST_F(MenuDocumentTest, UndoInANeverSavedWindowKeepsItsName) {
    doc.menu.BackImage = "back.bmp";
    // undoMake takes the step by hand, before the change it guards.
    doc.undoMake();
    doc.menu.DefText = "changed";
    doc.undoUndo();
    // With no file opened, caption and name come from the window number.
    EXPECT_EQ(doc.caption, "Menu 1");
    EXPECT_EQ(doc.MenuName, "Menu 1");
    EXPECT_TRUE(doc.menu.DefText.isEmpty());
}

TEST_F(MenuDocumentTest, UnreadableSnapshotKeepsTheMenuAndSaysWhy) {
    load();
    change(20);
    change(30);
    QFile::remove(dir.file("b.bmp"));  // the snapshot names it
    // The step to undo is UD001002.und, taken before the move to 30; reading it needs b.bmp, so it
    // fails, the button stays at 30 with both steps still kept, and the notice names the picture.
    doc.undoUndo();
    EXPECT_EQ(pos(1), QPoint(30, 10));
    EXPECT_EQ(doc.menu.BtnCnt(), 3);
    EXPECT_EQ(doc.UndoCount(), 2);
    EXPECT_EQ(doc.RedoCount(), 0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].text.contains("b.bmp"));

    QFile::remove(undoDir.file("UD001002.und"));
    // With the snapshot file gone the undo fails again with a second notice, and the count stays
    // 2.
    doc.undoUndo();
    EXPECT_EQ(doc.UndoCount(), 2);
    EXPECT_EQ(notices.size(), 2u);
}

TEST_F(MenuDocumentTest, SnapshotLargerThanAnyMenuIsNotRead) {
    load();
    change(20);
    change(30);
    {
        QFile grown(undoDir.file("UD001002.und"));
        // One byte over the largest menu file, the snapshot is refused and the notice carries the
        // size message for its name.
        ASSERT_TRUE(grown.resize(menufile::kLargestMenuFile + 1));  // zeros after the menu
    }
    doc.undoUndo();
    EXPECT_EQ(pos(1), QPoint(30, 10));
    EXPECT_EQ(doc.UndoCount(), 2);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text,
              QStringLiteral("The undo step could not be read: \n") + menufile::menuTooLargeMessage("UD001002.und"));
}

TEST_F(MenuDocumentTest, DeletingSnapshotsMatchesOwnNamesOnly) {
    MenuDocument window2(dir.path(), undoDir.path(), 2);
    const char* own[] = {"UD002001.und", "UD002030.und", "RD002001.und"};
    const char* others[] = {"UD012001.und", "UD0020001.und", "XD002001.und", "UD002001.und.bak", "UD002001.mnu"};
    // Only names with window 002 in three digits, a three-digit step, the UD or RD prefix and the
    // .und ending belong to window 2; another window (012), an extra digit, another prefix or
    // ending keep their files.
    for (const char* n : own) undoDir.write(n, "x");
    for (const char* n : others) undoDir.write(n, "x");
    window2.deleteUndoFiles();
    for (const char* n : own) EXPECT_FALSE(QFile::exists(undoDir.file(n))) << n;
    for (const char* n : others) EXPECT_TRUE(QFile::exists(undoDir.file(n))) << n;
    EXPECT_EQ(snapshotName(SnapshotKind::Undo, 1, 5), "UD001005.und");
    // Numbers are zero-padded to three digits; a wider window number is written in full.
    EXPECT_EQ(snapshotName(SnapshotKind::Redo, 1234, 7), "RD1234007.und");
}

TEST_F(MenuDocumentTest, WithoutASnapshotFolderNothingIsDeleted) {
    // The window's own snapshot names, lying in the folder the program runs in.
    TempFolder here;
    here.write("UD003001.und", "x");
    here.write("RD003001.und", "x");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(here.path()));
    // An empty snapshot folder makes deleteUndoFiles delete nothing, not even matching names in
    // the current folder.
    MenuDocument noFolder(dir.path(), QString(), 3);
    noFolder.deleteUndoFiles();
    // Restored at once, so no later code runs inside the temporary folder.
    QDir::setCurrent(before);
    EXPECT_TRUE(QFile::exists(here.file("UD003001.und")));
    EXPECT_TRUE(QFile::exists(here.file("RD003001.und")));
}

TEST_F(MenuDocumentTest, ArrowKeysTakeOneStepPerRunAndMarkTheMenu) {
    load();
    doc.selectButton(1);
    doc.nudgeSelected(1, 0);
    doc.nudgeSelected(1, 0);
    // Presses in one run share one step: 10 + 1 + 1 = 12 and 10 - 1 = 9.
    doc.nudgeSelected(0, -1);
    EXPECT_TRUE(doc.Dirty);
    EXPECT_EQ(doc.UndoCount(), 1);
    EXPECT_EQ(pos(1), QPoint(12, 9));
    // Ending the run makes the next press take a new step.
    doc.endNudgeRun();
    doc.nudgeSelected(-1, 0);
    EXPECT_EQ(doc.UndoCount(), 2);
    doc.undoUndo();
    doc.undoUndo();
    EXPECT_EQ(pos(1), QPoint(10, 10));
}

TEST_F(MenuDocumentTest, DeleteKeepsTheLaterButtonsFields) {
    load();
    doc.menu.buttons[2].Animation = 3;
    doc.menu.buttons[2].Shortcut = 5;
    doc.menu.buttons[2].Maximize = 1;
    doc.selectButton(1);
    // Deleting button 1 moves buttons 2 and 3 down one place with all their fields, and drops the
    // selection.
    doc.delButton();
    ASSERT_EQ(doc.menu.BtnCnt(), 2);
    EXPECT_EQ(doc.menu.buttons[1].Animation, 3);
    EXPECT_EQ(doc.menu.buttons[1].Shortcut, 5);
    EXPECT_EQ(doc.menu.buttons[1].Maximize, 1);
    EXPECT_EQ(pos(1), QPoint(100, 10));
    EXPECT_EQ(doc.SelBtn, kNoSelection);
    // With nothing selected, delete only tells so.
    doc.delButton();
    EXPECT_EQ(notices.back().text, "There is currently no button selected.");
}

TEST_F(MenuDocumentTest, DeletingTheLastDefaultButtonKeepsDefBtnWithinTheButtons) {
    load();
    doc.menu.DefBtn = 3;
    doc.selectButton(3);
    // DefBtn 3 of three buttons: deleting button 3 lowers it to 2, the new count.
    doc.delButton();
    EXPECT_EQ(doc.menu.DefBtn, 2);
    doc.selectButton(1);
    doc.delButton();
    doc.selectButton(1);
    doc.delButton();
    // After two more deletes of button 1, DefBtn comes to 1.
    EXPECT_EQ(doc.menu.DefBtn, 1);
}

TEST_F(MenuDocumentTest, PasteOffsetsAndMarksTheMenu) {
    load();
    doc.menu.buttons[0].left = 40;
    doc.menu.buttons[0].top = 60;
    doc.menu.buttons[0].Shortcut = 7;
    doc.selectButton(1);
    doc.clipCopy(clipboard);
    // The save clears the changed mark, so the paste alone must set it again.
    ASSERT_TRUE(doc.saveMenu("main.mnu"));
    doc.clipPaste(clipboard);
    EXPECT_TRUE(doc.Dirty);
    EXPECT_EQ(doc.UndoCount(), 1);
    doc.clipPaste(clipboard);
    ASSERT_EQ(doc.menu.BtnCnt(), 5);
    // The first paste lands 8 right and down of the copy at (48, 68), the second at (56, 76); the
    // shortcut is not carried over and the new button is selected.
    EXPECT_EQ(pos(4), QPoint(48, 68));
    EXPECT_EQ(pos(5), QPoint(56, 76));
    EXPECT_EQ(doc.menu.buttons[4].Shortcut, 0);
    EXPECT_EQ(doc.SelBtn, 5);
    doc.undoUndo();
    EXPECT_EQ(doc.menu.BtnCnt(), 4);

    MenuDocument empty(dir.path(), undoDir.path(), 2);
    // A window with no buttons takes the pasted button at its copied place, 40, with no offset.
    empty.clipPaste(clipboard);
    ASSERT_EQ(empty.menu.BtnCnt(), 1);
    EXPECT_EQ(empty.menu.buttons[0].left, 40);
}

TEST_F(MenuDocumentTest, CutAndPastePutsTheButtonLast) {
    load();
    doc.menu.buttons[0].Shortcut = 4;
    doc.selectButton(1);
    doc.clipCut(clipboard);
    ASSERT_EQ(doc.menu.BtnCnt(), 2);
    doc.clipPaste(clipboard);
    ASSERT_EQ(doc.menu.BtnCnt(), 3);
    EXPECT_EQ(doc.menu.buttons[2].UpImage, "a.bmp");
    // After a cut the pasted button goes last, at the cut button's own place (10, 10), with its
    // shortcut cleared.
    EXPECT_EQ(pos(3), QPoint(10, 10));
    EXPECT_EQ(doc.menu.buttons[2].Shortcut, 0);
}

TEST_F(MenuDocumentTest, PasteWithItsImageGoneAddsNothing) {
    load();
    doc.selectButton(2);
    doc.clipCopy(clipboard);
    QFile::remove(dir.file("b.bmp"));
    doc.clipPaste(clipboard);
    EXPECT_EQ(doc.menu.BtnCnt(), 3);
    ASSERT_EQ(notices.size(), 1u);
    // The notice numbers the button it would have become, the fourth, and the menu stays
    // unchanged.
    EXPECT_EQ(notices[0].text, "Button 4 image not found: \nb.bmp");
    EXPECT_FALSE(doc.Dirty);
}

TEST_F(MenuDocumentTest, TwoHundredButtonsAtMost) {
    load();
    while (doc.menu.BtnCnt() < 200) doc.menu.buttons.push_back(button("a.bmp", 0, 0));
    doc.selectButton(1);
    doc.clipCopy(clipboard);
    dialogs.buttonAnswer = ButtonTransfer{};
    dialogs.buttonAnswer->UpImage = "a.bmp";
    doc.addButton(dialogs);
    doc.clipPaste(clipboard);
    // Both the add and the paste are refused, each with a notice, and neither takes a step.
    EXPECT_EQ(doc.menu.BtnCnt(), 200);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].text,
              "You cannot add more than 200 buttons.\n\nTry organising you buttons in submenus instead");
    EXPECT_EQ(notices[0].icon, Notice::Icon::Exclamation);
    EXPECT_EQ(doc.UndoCount(), 0);
}

TEST_F(MenuDocumentTest, AddButtonCancelledOrConfirmed) {
    load();
    // Cancelled: no button is added, yet a step is taken and the menu marked changed; the dialog
    // was offered 8 as the left.
    doc.addButton(dialogs);
    EXPECT_EQ(doc.menu.BtnCnt(), 3);
    EXPECT_EQ(doc.UndoCount(), 1);
    EXPECT_TRUE(doc.Dirty);
    EXPECT_EQ(dialogs.lastButton.BtnLeft, 8);

    ButtonTransfer t;
    t.UpImage = "b.bmp";
    t.BtnLeft = 8;
    t.BtnTop = 8;
    t.Animation = "2";
    dialogs.buttonAnswer = t;
    doc.addButton(dialogs);
    ASSERT_EQ(doc.menu.BtnCnt(), 4);
    // The dialog's animation text "2" is stored as the number 2, and the new button is selected.
    EXPECT_EQ(doc.menu.buttons[3].Animation, 2);
    EXPECT_EQ(doc.SelBtn, 4);
    doc.undoUndo();
    EXPECT_EQ(doc.menu.BtnCnt(), 3);
}

TEST_F(MenuDocumentTest, ButtonPropertiesAndTheDefaultButton) {
    load();
    doc.menu.buttons[1].Shortcut = 12;
    doc.selectButton(1);
    ButtonTransfer t;
    dialogs.buttonAnswer.reset();
    doc.getProps(dialogs);
    // The dialog hears that button 1 is the default, and gets the shortcuts of the other buttons,
    // 12 and 0, as text.
    EXPECT_EQ(dialogs.lastButton.IsDefault, 1);
    EXPECT_EQ(dialogs.lastUsed, QStringList({"12", "0"}));

    t = dialogs.lastButton;
    t.IsDefault = 0;
    dialogs.buttonAnswer = t;
    doc.selectButton(1);
    doc.getProps(dialogs);
    // Unticking default on button 1 keeps DefBtn at 1 and gives a notice.
    EXPECT_EQ(doc.menu.DefBtn, 1);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].text.startsWith("The menu must have a button selected by default."));

    doc.menu.DefBtn = 3;
    doc.selectButton(3);
    t = ButtonTransfer{};
    t.UpImage = "a.bmp";
    t.IsDefault = 0;
    t.Animation = "0";
    dialogs.buttonAnswer = t;
    doc.getProps(dialogs);
    // Unticking it on button 3 moves the default back to button 1 without a notice.
    EXPECT_EQ(doc.menu.DefBtn, 1);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(MenuDocumentTest, ScreenPositionIsAnUndoableChange) {
    load();
    doc.setDisplayPos(4);
    // The screen position is a step of its own; undo brings back 0.
    EXPECT_EQ(doc.menu.DisplayPos, 4);
    EXPECT_TRUE(doc.Dirty);
    doc.undoUndo();
    EXPECT_EQ(doc.menu.DisplayPos, 0);
}

TEST_F(MenuDocumentTest, InPlaceEditingKeepsTheOldTextInItsStep) {
    load();
    // The text is stored as given, line breaks included.
    doc.setDefaultText("new\r\ntext");
    EXPECT_EQ(doc.menu.DefText, "new\r\ntext");
    doc.undoUndo();
    EXPECT_TRUE(doc.menu.DefText.isEmpty()) << "undo brings back the text from before the edit";
    doc.undoRedo();
    EXPECT_EQ(doc.menu.DefText, "new\r\ntext");
    const int steps = doc.UndoCount();
    doc.setDefaultText("new\r\ntext");
    EXPECT_EQ(doc.UndoCount(), steps) << "an edit that changes nothing takes no step";
}

// A drag's undo step is taken before its first move that changes the menu: a press, and moves
// that land where the object already is, leave the menu unchanged.
TEST_F(MenuDocumentTest, ADragTakesItsStepAtItsFirstChange) {
    using Model = menufile::MenuModel;
    // moveBy places the object dx from where it began, so a first call with 0 changes nothing.
    struct Case {
        const char* drag;
        std::function<void(MenuDocument&, const Model&, int)> moveBy;  // dx from where it started
    } cases[] = {
        {"button", [](MenuDocument& d, const Model& m, int dx) { d.dragButtonTo(1, {m.buttons[0].left + dx, 10}); }},
        {"text box", [](MenuDocument& d, const Model& m, int dx) { d.dragTextBoxTo({m.textLeft + dx, m.textTop}); }},
        {"clock",
         [](MenuDocument& d, const Model& m, int dx) { d.dragClockTo(0, {m.timeLeft + dx, m.timeTop}, {40, 12}); }},
        {"right handle",
         [](MenuDocument& d, const Model& m, int dx) {
             // Handle 3 moves the right edge by dx; the point's height lies inside the box.
             d.resizeTextBox(3, {m.textLeft + m.textWidth + dx, m.textTop + 2});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        load();
        // Set straight in the model before start is taken, so Dirty stays false and no step is
        // taken.
        doc.menu.textWidth = 80;
        doc.menu.textHeight = 40;
        const Model start = doc.menu;
        doc.beginDrag();
        c.moveBy(doc, start, 0);
        // A move to where the object already is takes no step.
        EXPECT_EQ(doc.UndoCount(), 0);
        EXPECT_FALSE(doc.Dirty);
        c.moveBy(doc, start, 20);
        c.moveBy(doc, start, 30);
        EXPECT_EQ(doc.UndoCount(), 1);
        EXPECT_TRUE(doc.Dirty);
        doc.undoUndo();
        // Undo gives back the menu as it stood before the drag, byte for byte.
        EXPECT_EQ(menufile::menuFileBytes(doc.menu), menufile::menuFileBytes(start));
    }
}

// Saving is a command like any other: it ends a drag in progress, so no move after it changes a
// menu that stands as saved.
TEST_F(MenuDocumentTest, SavingEndsADrag) {
    load();
    doc.beginDrag();
    doc.dragButtonTo(1, {30, 10});
    ASSERT_TRUE(doc.saveMenu("main.mnu"));
    EXPECT_FALSE(doc.dragging());
    // A move after the save is ignored: the menu stays as saved.
    doc.dragButtonTo(1, {50, 10});
    EXPECT_EQ(pos(1), QPoint(30, 10));
    EXPECT_FALSE(doc.Dirty);
    EXPECT_EQ(doc.UndoCount(), 1);
}

TEST_F(MenuDocumentTest, TextBoxHandlesNeverGoNegative) {
    // With no menu opened the text box stands at (8, 40), 81 by 41.
    ASSERT_EQ(doc.textBoxRect(), QRect(8, 40, 81, 41));
    doc.beginDrag();
    // Handle 0 drags the top-left corner; pulled to (-10, -6) it stops at (0, 0) while the far
    // corner stays at 8 + 81 = 89 and 40 + 41 = 81.
    doc.resizeTextBox(0, {-10, -6});
    EXPECT_EQ(doc.textBoxRect(), QRect(0, 0, 89, 81));
}

TEST_F(MenuDocumentTest, DragsSnapToShownGuidesAndStopAtZero) {
    load();
    doc.guides = Guides{true, 100, 200};
    doc.beginDrag();
    doc.dragButtonTo(1, {83, 150});
    EXPECT_EQ(pos(1), QPoint(80, 150));
    doc.dragButtonTo(1, {-30, -2});
    EXPECT_EQ(pos(1), QPoint(0, 0));
    // Clock index 1 moves the date; a negative left stops at 0.
    doc.dragClockTo(1, {-4, 7}, {50, 12});
    EXPECT_EQ(QPoint(doc.menu.dateLeft, doc.menu.dateTop), QPoint(0, 7));
}

TEST_F(MenuDocumentTest, TabClicksReorderWithOneStepEach) {
    load();
    // Clicking button 3 makes it button 1, in one step.
    doc.tabClick(3);
    EXPECT_EQ(pos(1), QPoint(200, 10));
    EXPECT_EQ(doc.UndoCount(), 1);
    EXPECT_EQ(doc.TabNext(), 1);
    doc.undoUndo();
    EXPECT_EQ(pos(1), QPoint(10, 10));
}

TEST_F(MenuDocumentTest, MenuPropertiesExchange) {
    load();
    dialogs.menuAnswer = [](MenuTransfer& r) {
        EXPECT_EQ(r.MenuCaption, "Main");
        r.MenuCaption = "Start";
        r.DisplayPos = 3;
    };
    // The dialog sees the current caption, and the new one shows in the window caption with the
    // file name.
    doc.getFormProps(dialogs);
    EXPECT_EQ(doc.caption, "Start (main.mnu)");
    EXPECT_EQ(doc.menu.DisplayPos, 3);
    EXPECT_TRUE(doc.Dirty);
}

// Every field the dialogs show survives the trip out and back; a field left out of either way
// would come back at its default.
TEST(TransferRecords, EveryFieldGoesOutAndComesBack) {
    menufile::MenuModel m;
    m.TransColor = 12;
    m.MenuCaption = "Cap";
    m.DefText = "Def";
    m.BackImage = "b.bmp";
    m.DisplayPos = 7;
    m.AniRate = 250;
    m.CaptionAni = 2;
    menufile::MenuModel back;
    // Out and back again must restore every field set above.
    applyMenuTransfer(menuTransferOf(m), back);
    EXPECT_EQ(back, m);

    ButtonRecord b;
    b.UpImage = "u.bmp";
    b.DownImage = "d.bmp";
    b.ActiveImage = "a.bmp";
    b.AccImage = "acc.bmp";
    b.Command = "run";
    b.Arguments = "-x";
    b.AccText = "text";
    b.Minimize = 1;
    b.ExitMenu = 1;
    b.left = 31;
    b.top = 47;
    b.Animation = 4;
    b.Shortcut = 15;
    b.Maximize = 1;
    b.Restore = 1;
    // Animation goes out as text; the tab index is passed in, and the default flag becomes
    // IsDefault 1 or 0.
    const ButtonTransfer t = buttonTransferOf(b, 3, true);
    EXPECT_EQ(t.Animation, "4");
    EXPECT_EQ(t.TabIndex, 3);
    EXPECT_EQ(t.IsDefault, 1);
    EXPECT_EQ(buttonTransferOf(b, 2, false).IsDefault, 0);
    ButtonRecord backButton;
    applyButtonTransfer(t, backButton);
    EXPECT_EQ(backButton, b);
}

}  // namespace
