// The editor's windows with scripted answers: start-up, the File menu, the close questions and
// editing on the canvas.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QDialog>
#include <functional>
#include <optional>
#include <QTextCursor>

#include "menufile/menu_file.h"
#include "menu_editor/windows/editor_toolbar.h"
#include "menu_editor/windows/frm_document.h"
#include "menu_editor/windows/frm_form_props.h"
#include "menu_editor/windows/frm_properties.h"
#include "menu_editor/windows/frm_start.h"
#include "menu_editor/windows/mdi_form.h"
#include "menu_editor/windows/menu_canvas.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scripted_ui.h"
#include "mouse_events.h"
#include "support/menuloom_windows.h"
#include "support/display_input.h"
#include "support/pixel_kit.h"
#include "support/scoped_clipboard.h"
#include "support/temp_folder.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>

using namespace menuloom;
using platform::MsgResult;
using testkit::DialogAnswers;
using testkit::ScriptedNameDialogs;
using testkit::TempFolder;
using menutest::sendMouse;

using testkit::menuItem;
using testkit::pictureToolbar;
using testkit::menuCanvas;
using testkit::statusLine;

namespace {

// The ways of saving a menu window: by its keys, by the picture toolbar, by the File menu
// opened with the mouse, and Save As from it, whose name box takes the keyboard while it is up.
enum class SaveBy { CtrlS, Toolbar, FileSave, FileSaveAs };

// main.mnu holds one 80x30 button at (40, 60) with accessory text and image, plus a 150x60 text
// box at (10, 200) reading "Welcome". Clicks at (50, 70) hit the button and clicks at (20, 210)
// hit the text box.
class EditorWindowsTest : public testkit::MenuloomWindowsTest {
protected:
    void SetUp() override {
        // The 400x300 background sets the canvas and window size that several tests check.
        ASSERT_TRUE(testkit::writeBitmap(dir.file("back.bmp"), testkit::solidImage({400, 300}, Qt::darkBlue)));
        ASSERT_TRUE(testkit::writeBitmap(dir.file("btn.bmp"), testkit::solidImage({80, 30}, Qt::yellow)));
        menufile::MenuModel m;
        m.BackImage = "back.bmp";
        m.MenuCaption = "Main";
        menufile::ButtonRecord b;
        b.UpImage = b.ActiveImage = b.DownImage = "btn.bmp";
        b.left = 40;
        b.top = 60;
        // AccText and AccImage give the button what hovering it shows in
        // PointerOverAButtonShowsItsTextAndImage.
        b.ExitMenu = 1;
        b.AccText = "Plays";
        b.AccImage = "btn.bmp";
        m.buttons = {b};
        m.DefText = "Welcome";
        m.textLeft = 10;
        m.textTop = 200;
        m.textWidth = 150;
        m.textHeight = 60;
        // Written before openEditor, so the editor finds the menu in its folder.
        ASSERT_TRUE(menufile::SaveMenu(dir.path(), "main.mnu", m).write);
        openEditor();
    }
    // The default text edited in place, as a right click on it starts it: the editor, with the
    // keyboard and its cursor at the end; null when no editor took the keyboard.
    QPlainTextEdit* editDefaultText(testkit::DisplayInput& input, MenuCanvas* canvas) {
        // A second of input time before the right click keeps it apart from any earlier click.
        input.advance(1000);
        // The keyboard goes to the editor window first, so the text editor that opens can take it.
        input.keysTo(form);
        input.press(canvas, {20, 210}, Qt::RightButton);
        input.advance(20);
        input.release(canvas, {20, 210}, Qt::RightButton);
        testkit::DisplayInput::deliver();
        auto* editor = canvas->findChild<QPlainTextEdit*>();
        // Returns null instead of asserting, because gtest's ASSERT macros only work in functions
        // returning void. Callers assert on the result.
        if (!canvas->isEditingText() || !editor || !editor->hasFocus()) return nullptr;
        // The cursor goes to the end so typed text is appended: typing "Hello" turns "Welcome"
        // into "WelcomeHello".
        editor->moveCursor(QTextCursor::End);
        return editor;
    }
    // Text typed key by key (letters, blanks and "!"), let through.
    static void typeText(testkit::DisplayInput& input, const char* text) {
        // Each character is one press and release. A letter's key code is its upper-case form, as
        // Qt's letter keys use those codes, with Shift only for upper case. 'H' sends Key_H with
        // Shift and text "H"; 'e' sends Key_E with text "e".
        for (const char* t = text; *t; ++t) {
            const QChar c = QChar::fromLatin1(*t);
            const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
            input.keyPress(key, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
            input.keyRelease(key, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
            // 60 ms between characters spreads the keys over time, like real typing.
            input.advance(60);
        }
        // Every queued key event is delivered before the helper returns.
        testkit::DisplayInput::deliver();
    }
    // A tool of the picture toolbar clicked.
    void clickTool(testkit::DisplayInput& input, int index) {
        EditorToolbar* toolbar = pictureToolbar(form);
        // Clicks the centre of the tool's rectangle.
        input.click(toolbar, toolbar->toolRect(index).center());
    }
    // An item of the menu bar's menus chosen with the mouse: its menu opened by a click on its
    // title, then the item clicked; all let through.
    void chooseWithMouse(testkit::DisplayInput& input, QAction* item) {
        // The item's QMenu is found among the action's associated objects; the last one found is
        // used.
        QMenu* menu = nullptr;
        for (QObject* o : item->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o)) menu = m;
        ASSERT_NE(menu, nullptr);
        QMenuBar* bar = form->menuBar();
        input.click(bar, bar->actionGeometry(menu->menuAction()).center());
        testkit::DisplayInput::deliver();
        // The menu must be the active popup before the item is clicked, or the second click would
        // land elsewhere.
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        // Half a second between the two clicks keeps them from forming a double-click.
        input.advance(500);
        input.click(menu, menu->actionGeometry(item).center());
        testkit::DisplayInput::deliver();
    }
    // A save of the active menu window, the name box of Save As answered "other" (an existing
    // file overwritten), the window giving up the keyboard while the box is up.
    void saveBy(testkit::DisplayInput& input, SaveBy save) {
        input.advance(1000);
        switch (save) {
            case SaveBy::CtrlS:
                input.keyPress(Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
                input.keyRelease(Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
                testkit::DisplayInput::deliver();
                break;
            case SaveBy::Toolbar:
                // Tool 3 of the picture toolbar is the save tool.
                clickTool(input, 3);
                testkit::DisplayInput::deliver();
                break;
            case SaveBy::FileSave: chooseWithMouse(input, menuItem(form, "mnuSave")); break;
            case SaveBy::FileSaveAs:
                // "other" is given as the name, then Yes to the overwrite question, so Save As
                // writes over other.mnu.
                names.nameAnswers = {"other"};
                ui.ui.messageAnswers = {MsgResult::Yes};
                // While the name dialog is up, the editor is deactivated and then activated again,
                // as when a dialog takes the keyboard and gives it back.
                names.onFileName = [&input, this] {
                    input.activate(nullptr);
                    testkit::DisplayInput::deliver();
                    input.activate(form);
                };
                chooseWithMouse(input, menuItem(form, "mnuSaveAs"));
                // Cleared because the hook captures input by reference and must not run for a
                // later dialog.
                names.onFileName = nullptr;
                break;
        }
    }
    // Closes the window through its QMdiSubWindow so the close question runs. Returns whether the
    // close was accepted, after pending events have run.
    bool closeWindow(frmDocument* doc) {
        auto* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
        const bool closed = sub->close();
        QApplication::processEvents();
        return closed;
    }
};

// A quoted path on the command line is cut to its bare file name and opened from the editor's
// folder. The title carries the caption and file name, and no name dialog opens.
TEST_F(EditorWindowsTest, CommandLineOpensTheBareNameFromTheEditorFolder) {
    frmDocument* doc = open("\"C:\\Menus\\main.mnu\"");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->windowTitle(), "Main (main.mnu)");
    EXPECT_EQ(menuCanvas(doc)->size(), QSize(400, 300));
    EXPECT_FALSE(doc->document().Dirty);
    EXPECT_TRUE(names.captions.isEmpty());

    // An empty quoted argument opens the start dialog instead, which the scripted dialogs record
    // as "start".
    form->start("\"\"");
    EXPECT_EQ(names.captions, QStringList{"start"});
}

// Saving a menu that was just opened writes back the same bytes and shows no message.
TEST_F(EditorWindowsTest, OpenedAndSavedUnchangedIsByteIdentical) {
    const QByteArray before = TempFolder::read(dir.file("main.mnu"));
    open("main.mnu");
    menuItem(form, "mnuSave")->trigger();
    EXPECT_EQ(TempFolder::read(dir.file("main.mnu")), before);
    EXPECT_TRUE(ui.ui.messages().empty());
}

// The clock at (300, 10) dragged by (-400, 20) would end at (-100, 30). x is held at 0, so it ends
// at (0, 30).
TEST_F(EditorWindowsTest, ClockLabelAndAccessoryImageDrags) {
    frmDocument* doc = open("main.mnu");
    MenuCanvas* canvas = menuCanvas(doc);
    doc->document().menu.timeShown = true;
    doc->document().menu.timeLeft = 300;
    doc->document().menu.timeTop = 10;
    const QPoint grab = canvas->timeRect().topLeft() + QPoint(3, 3);
    sendMouse(canvas, QEvent::MouseButtonPress, grab);
    EXPECT_EQ(doc->document().SelBtn, kDraggingClock);
    sendMouse(canvas, QEvent::MouseMove, grab + QPoint(-400, 20));
    sendMouse(canvas, QEvent::MouseButtonRelease, grab + QPoint(-400, 20));
    EXPECT_EQ(QPoint(doc->document().menu.timeLeft, doc->document().menu.timeTop), QPoint(0, 30));
    // The release clears SelBtn from kDraggingClock back to kNoSelection.
    EXPECT_EQ(doc->document().SelBtn, kNoSelection);

    // accImageRect is read after the hover, so it is the rectangle of the image now shown.
    sendMouse(canvas, QEvent::MouseMove, {50, 70}, Qt::NoButton);  // shows the button's image
    const QPoint image = canvas->accImageRect().topLeft() + QPoint(2, 2);
    sendMouse(canvas, QEvent::MouseButtonPress, image);
    sendMouse(canvas, QEvent::MouseMove, image + QPoint(10, 5));
    sendMouse(canvas, QEvent::MouseButtonRelease, image + QPoint(10, 5));
    // A drag by (10, 5) leaves the image at (10, 5). Together with the clock drag, that makes two
    // undo steps.
    EXPECT_EQ(QPoint(doc->document().menu.accImageLeft, doc->document().menu.accImageTop), QPoint(10, 5));
    EXPECT_EQ(doc->document().UndoCount(), 2);
    sendMouse(canvas, QEvent::MouseButtonPress, image + QPoint(10, 5), Qt::RightButton);
    EXPECT_FALSE(doc->document().accImageVisible) << "a right click hides the image";
}

// A missing menu file closes the window it was opened in, and the message gives the name on a
// second line.
TEST_F(EditorWindowsTest, AMissingMenuClosesItsWindowWithTheMessage) {
    open("none.mnu");
    EXPECT_TRUE(form->documents().isEmpty());
    EXPECT_EQ(messageTexts(), QStringList{"Menu Definition File not found: \nnone.mnu"});
}

// New Menu, with its dialog answered OK, takes back.bmp (it sorts before btn.bmp) and sizes the
// window to 400x300. The menu is left unsaved.
TEST_F(EditorWindowsTest, NewMenuStartsOnTheFirstBitmap) {
    dialogs.actions = {DialogAnswers::clickOk};
    menuItem(form, "mnuNew")->trigger();
    frmDocument* doc = form->activeDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->document().menu.BackImage, "back.bmp");
    EXPECT_EQ(doc->size(), QSize(400, 300));
    EXPECT_TRUE(doc->document().Dirty);
    EXPECT_EQ(doc->windowTitle(), "Menu 1 (Menu 1)") << "the menu dialog names the menu";
    EXPECT_EQ(dialogs.opened, QStringList{"Form Properties"});
}

// Window numbers only go up: closing Menu 2 does not free its number, so the next window is number
// 3.
TEST_F(EditorWindowsTest, WindowNumbersAreNeverReused) {
    frmDocument* first = form->NewMenuWindow(false);
    frmDocument* second = form->NewMenuWindow(false);
    EXPECT_EQ(first->windowTitle(), "Menu 1");
    EXPECT_EQ(second->document().MenuName, "Menu 2");
    // No to the save question lets the unsaved window close.
    ui.ui.messageAnswers = {MsgResult::No};
    EXPECT_TRUE(closeWindow(second));
    EXPECT_EQ(form->NewMenuWindow(false)->document().DocNo(), 3);
}

// Yes to the save question on a never-saved menu opens Save As. An empty name brings the "must
// specify" message, answered Ok, and the close is refused.
TEST_F(EditorWindowsTest, CloseQuestionYesOnANeverSavedMenuThatIsNotNamedKeepsTheWindow) {
    frmDocument* doc = form->NewMenuWindow(false);
    ui.ui.messageAnswers = {MsgResult::Yes, MsgResult::Ok};
    names.nameAnswers = {QString()};
    EXPECT_FALSE(closeWindow(doc));
    ASSERT_EQ(form->documents().size(), 1);
    EXPECT_TRUE(doc->document().Dirty);
    EXPECT_EQ(names.captions, QStringList{"Save Menu As..."});
    EXPECT_EQ(messageTexts(), QStringList({"Do you want to save the changes you made to Menu 1",
                                           "You must specify a filename."}));
}

// A folder named taken.mnu sits where the file should be written, so the save fails. The window
// stays, keeping its name and its unsaved flag.
TEST_F(EditorWindowsTest, CloseQuestionYesWithAFailedSaveKeepsTheWindow) {
    frmDocument* doc = form->NewMenuWindow(false);
    QDir(dir.path()).mkdir("taken.mnu");  // a folder where the file should go
    // Three answers are queued for the questions this close raises.
    ui.ui.messageAnswers = {MsgResult::Yes, MsgResult::Yes, MsgResult::Ok};
    names.nameAnswers = {"taken"};
    EXPECT_FALSE(closeWindow(doc));
    EXPECT_EQ(form->documents().size(), 1);
    EXPECT_TRUE(doc->document().Dirty);
    EXPECT_EQ(doc->document().MenuName, "Menu 1");
}

// The drag makes one undo step with its snapshot file. Cancel keeps everything; Yes saves under
// the file's own name and deletes the snapshot.
TEST_F(EditorWindowsTest, CloseQuestionAnswers) {
    frmDocument* doc = open("main.mnu");
    doc->document().beginDrag();
    // beginDrag then dragButtonTo moves button 1 to x 100, the value read back from disk after the
    // save.
    doc->document().dragButtonTo(1, {100, 100});
    ui.ui.messageAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(closeWindow(doc));
    EXPECT_EQ(doc->document().UndoCount(), 1);
    EXPECT_TRUE(QFile::exists(undo.file("UD001001.und")));
    EXPECT_TRUE(menuItem(form, "mnuUndo")->isEnabled());

    ui.ui.messageAnswers = {MsgResult::Yes};
    EXPECT_TRUE(closeWindow(doc));
    EXPECT_TRUE(form->documents().isEmpty());
    EXPECT_TRUE(names.captions.isEmpty()) << "a .mnu window is saved under its name without a dialog";
    EXPECT_FALSE(QFile::exists(undo.file("UD001001.und")));
    const auto reread = menufile::LoadMenu(dir.path(), "main.mnu");
    EXPECT_EQ(reread.menu.buttons.at(0).left, 100);
    // With the last window closed, the document tools switch off.
    EXPECT_FALSE(menuItem(form, "mnuUndo")->isEnabled()) << "no menu window, no document tools";
}

// The first window's snapshot is UD001001.und and the second's is UD002001.und. Closing the second
// deletes only its own, and the first can still undo its change back to 0.
TEST_F(EditorWindowsTest, ClosingAWindowDeletesOnlyItsOwnSnapshots) {
    frmDocument* first = open("main.mnu");
    frmDocument* second = open("main.mnu");
    first->document().setDisplayPos(2);
    second->document().setDisplayPos(3);
    ASSERT_TRUE(QFile::exists(undo.file("UD001001.und")));
    ASSERT_TRUE(QFile::exists(undo.file("UD002001.und")));
    ui.ui.messageAnswers = {MsgResult::No};
    EXPECT_TRUE(closeWindow(second));
    EXPECT_FALSE(QFile::exists(undo.file("UD002001.und")));
    EXPECT_TRUE(QFile::exists(undo.file("UD001001.und")));
    menuItem(form, "mnuUndo")->trigger();
    EXPECT_EQ(first->document().menu.DisplayPos, 0);
}

// Exit asks about each unsaved window. Cancel stops the exit and nothing is written. No lets it
// close, and the settings file is written with the default settings' bytes.
TEST_F(EditorWindowsTest, ExitAskedForEveryWindowAndCancelKeepsTheEditor) {
    open("main.mnu")->document().Dirty = true;
    ui.ui.messageAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(form->documents().size(), 1);
    EXPECT_FALSE(QFile::exists(config.file("Menuloom.ini")));

    ui.ui.messageAnswers = {MsgResult::No};
    EXPECT_TRUE(form->close());
    EXPECT_EQ(TempFolder::read(config.file("Menuloom.ini")),
              editorSettingsBytes(defaultEditorSettings()));
}

// The three calls below run the three names queued here.
TEST_F(EditorWindowsTest, SaveAsAsksBeforeOverwritingAndRefusesFolders) {
    frmDocument* doc = form->NewMenuWindow(false);
    doc->document().menu.BackImage = "back.bmp";
    // The first call names "main", which exists, and the answer is No. The second names "main.MNU"
    // and the answer is Yes. The third names "../elsewhere", which is refused.
    names.nameAnswers = {"main", "main.MNU", "../elsewhere"};
    ui.ui.messageAnswers = {MsgResult::No, MsgResult::Yes};
    EXPECT_FALSE(form->mnuSaveAs_Click(doc));
    EXPECT_EQ(messageTexts().last(), "Are you sure you wish to overwrite the existing main.mnu menu?");

    EXPECT_TRUE(form->mnuSaveAs_Click(doc));
    EXPECT_TRUE(QFile::exists(dir.file("main.mnu")));
    // The typed "main.MNU" is stored as "main.mnu". The title keeps the window caption and shows
    // the new file name.
    EXPECT_EQ(doc->document().MenuName, "main.mnu");
    EXPECT_EQ(doc->windowTitle(), "Menu 1 (main.mnu)");
    EXPECT_FALSE(doc->document().Dirty);

    EXPECT_FALSE(form->mnuSaveAs_Click(doc));
    EXPECT_TRUE(messageTexts().last().startsWith("A menu name cannot hold"));
    // No file is written one folder up.
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).absoluteFilePath("../elsewhere.mnu")));
}

// The File menu lists at most twenty menus: with m01.mnu to m25.mnu in the folder, entries 0 to 19
// show m01 to m20.
TEST_F(EditorWindowsTest, MenuListShowsTheFirstTwenty) {
    // arg(i, 2, 10, '0') pads to two digits, so the names sort in number order: m01, m02, up to
    // m25.
    for (int i = 1; i <= 25; ++i) dir.write(QStringLiteral("m%1.mnu").arg(i, 2, 10, QLatin1Char('0')), "x");
    form->RefreshMenuList();
    EXPECT_EQ(menuItem(form, "mnuMenuName0")->text(), "m01.mnu");
    EXPECT_EQ(menuItem(form, "mnuMenuName19")->text(), "m20.mnu");
    EXPECT_TRUE(menuItem(form, "mnuMenuName19")->isVisible());

    // An editor over an empty folder shows one disabled "No menus found" entry and hides the rest.
    TempFolder empty;
    MDIForm1 bare(EditorEnvironment{empty.path(), empty.file("x.ini"), undo.path(), &names, nullptr});
    EXPECT_EQ(menuItem(&bare, "mnuMenuName0")->text(), "No menus found");
    EXPECT_FALSE(menuItem(&bare, "mnuMenuName0")->isEnabled());
    EXPECT_FALSE(menuItem(&bare, "mnuMenuName1")->isVisible());
}

// Opening a name with no file shows a message and opens no window.
TEST_F(EditorWindowsTest, OpenOfAMissingNameSaysSo) {
    form->openMenu("gone.mnu");
    EXPECT_TRUE(form->documents().isEmpty());
    EXPECT_EQ(messageTexts(), QStringList{"The menu (gone.mnu) could no be found in the application directory."});
}

// File > Open with a name typed without extension: the menu file of that name first; a file
// that is not a menu (the player beside the editor) is refused in a short message.
TEST_F(EditorWindowsTest, OpenTakesTheMenuFileFirstAndRefusesOtherFiles) {
    // The file "Brisvan" is not a menu file. Since no brisvan.mnu exists yet, Open with "brisvan"
    // reaches this file and refuses it.
    QByteArray program("\x7f" "ELF\x02\x01\x01", 7);
    program += QByteArray(64, '\0') + "\nback.bmp\n" + QByteArray(20000, '\xe8') + '\n';
    dir.write("Brisvan", program);
    names.nameAnswers = {"brisvan"};
    menuItem(form, "mnuOpen")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(form->documents().isEmpty());
    EXPECT_EQ(messageTexts(), QStringList{"Not a Menu Definition File: \nbrisvan"});

    ASSERT_TRUE(QFile::copy(dir.file("main.mnu"), dir.file("brisvan.mnu")));
    // Once brisvan.mnu exists, the same typed name opens it. "main" gets .mnu added, and
    // "Brisvan.MNU" is kept as typed. Only the earlier message is on record.
    names.nameAnswers = {"brisvan", "main", "Brisvan.MNU"};
    for (int k = 0; k < 3; ++k) menuItem(form, "mnuOpen")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(messageTexts().size(), 1);
    QStringList opened;
    for (frmDocument* d : form->documents()) opened << d->document().MenuName;
    EXPECT_EQ(opened, QStringList({"brisvan.mnu", "main.mnu", "Brisvan.MNU"}));
}

// A second window opens inside the editor's area, cascaded from the first; one that would not
// fit there starts again at the area's top-left corner.
TEST_F(EditorWindowsTest, NewWindowsCascadeInsideTheEditorsArea) {
    // The editor is resized, and its events run, before the area's rectangle is read.
    form->resize(853, 700);
    QApplication::processEvents();
    const QRect area = form->mdiArea()->viewport()->rect();
    QList<QRect> frames;
    for (int k = 0; k < 6; ++k) {
        frmDocument* doc = open("main.mnu");
        ASSERT_NE(doc, nullptr);
        frames << doc->parentWidget()->geometry();
        EXPECT_TRUE(area.contains(frames.last())) << "window " << k + 1 << " at " << frames.last().x() << ","
                                                  << frames.last().y() << " in " << area.width() << "x"
                                                  << area.height();
    }
    // The first window sits at the area's corner. Each later one is offset by the same step, equal
    // in x and y.
    EXPECT_EQ(frames[0].topLeft(), QPoint(0, 0));
    const QPoint step = frames[1].topLeft() - frames[0].topLeft();
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    EXPECT_EQ(frames[2].topLeft(), frames[1].topLeft() + step);
    // Windows opened after a window was moved cascade from the last one opened.
    form->documents().last()->parentWidget()->move(100, 20);
    frmDocument* next = form->NewMenuWindow(false);
    EXPECT_EQ(next->parentWidget()->pos(), QPoint(100, 20) + step);
}

// A screen position item sets DisplayPos as an undo step. After undo, the item for position 0 is
// checked again.
TEST_F(EditorWindowsTest, ScreenPositionMarksTheMenuAndFollowsTheWindow) {
    frmDocument* doc = open("main.mnu");
    menuItem(form, "mnuScreenPos4")->trigger();
    EXPECT_EQ(doc->document().menu.DisplayPos, 4);
    EXPECT_TRUE(doc->document().Dirty);
    menuItem(form, "mnuUndo")->trigger();
    EXPECT_EQ(doc->document().menu.DisplayPos, 0);
    EXPECT_TRUE(menuItem(form, "mnuScreenPos0")->isChecked());
}

// Document items switch on once a window is open. The bare editor, given nullptr as its last
// environment entry, keeps Delete on but leaves the dialog items off.
TEST_F(EditorWindowsTest, ToolsFollowTheWindowsAndDialogItemsWaitForTheirDialogs) {
    EXPECT_FALSE(menuItem(form, "mnuSave")->isEnabled());
    EXPECT_TRUE(menuItem(form, "mnuNew")->isEnabled());
    open("main.mnu");
    EXPECT_TRUE(menuItem(form, "mnuSave")->isEnabled());
    EXPECT_TRUE(menuItem(form, "mnuDelete")->isEnabled());
    EXPECT_TRUE(menuItem(form, "mnuMenuProps")->isEnabled());
    EXPECT_TRUE(menuItem(form, "mnuBtnProps")->isEnabled());
    EXPECT_TRUE(menuItem(form, "mnuInsertBtn")->isEnabled());

    MDIForm1 bare(EditorEnvironment{dir.path(), config.file("x.ini"), undo.path(), &names, nullptr});
    bare.show();
    bare.start("main.mnu");
    EXPECT_TRUE(menuItem(&bare, "mnuDelete")->isEnabled());
    EXPECT_FALSE(menuItem(&bare, "mnuMenuProps")->isEnabled());
    EXPECT_FALSE(menuItem(&bare, "mnuBtnProps")->isEnabled());
    EXPECT_FALSE(menuItem(&bare, "mnuInsertBtn")->isEnabled());
}

// With guides on, the button is dragged from (40, 60) by (-28, 5), which would put its top-left at
// (12, 65). Its left edge snaps to x 17 on the vertical guide. Undo puts it back, and a save
// writes 40.
TEST_F(EditorWindowsTest, DraggedButtonSnapsAndUndoBringsItBack) {
    frmDocument* doc = open("main.mnu");
    form->Image1_Click(12);
    ASSERT_TRUE(doc->document().guides.shown);
    MenuCanvas* canvas = menuCanvas(doc);
    sendMouse(canvas, QEvent::MouseButtonPress, {50, 70});
    sendMouse(canvas, QEvent::MouseMove, {30, 75});
    sendMouse(canvas, QEvent::MouseMove, {22, 75});
    sendMouse(canvas, QEvent::MouseButtonRelease, {22, 75});
    EXPECT_EQ(doc->document().buttonRect(1).topLeft(), QPoint(17, 65)) << "left edge on the vertical guide";
    EXPECT_TRUE(doc->document().Dirty);
    menuItem(form, "mnuUndo")->trigger();
    EXPECT_EQ(doc->document().buttonRect(1).topLeft(), QPoint(40, 60));

    menuItem(form, "mnuSave")->trigger();
    const auto saved = menufile::LoadMenu(dir.path(), "main.mnu");
    EXPECT_EQ(saved.menu.buttons.at(0).left, 40);
}

// Paste puts the copy 8 pixels right of and below the original, at (48, 68). Cut then removes the
// copy, which is the selected button.
TEST_F(EditorWindowsTest, CopyAndPasteThroughTheEditMenu) {
    frmDocument* doc = open("main.mnu");
    doc->document().selectButton(1);
    menuItem(form, "mnuCopy")->trigger();
    menuItem(form, "mnuPaste")->trigger();
    ASSERT_EQ(doc->document().menu.BtnCnt(), 2);
    EXPECT_EQ(doc->document().buttonRect(2).topLeft(), QPoint(48, 68));
    menuItem(form, "mnuCut")->trigger();
    EXPECT_EQ(doc->document().menu.BtnCnt(), 1);
}

// The colour at p in a fresh grab of the widget, as it is painted now.
QColor pixelAt(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

// The window takes the picture's 400x300 size.
TEST_F(EditorWindowsTest, WindowFitsItsPicture) {
    frmDocument* doc = open("main.mnu");
    EXPECT_EQ(doc->size(), QSize(400, 300));
}

// With border flashing off, each tick hides or shows the selected button: yellow, dark blue, then
// yellow. After SetFlashBord(true), the button stays visible.
TEST_F(EditorWindowsTest, FlashingSelectedButton) {
    frmDocument* doc = open("main.mnu");
    MenuCanvas* canvas = menuCanvas(doc);
    doc->SetFlashBord(false);
    sendMouse(canvas, QEvent::MouseButtonPress, {50, 70});
    sendMouse(canvas, QEvent::MouseButtonRelease, {50, 70});
    const QPoint inside(60, 75);
    EXPECT_EQ(pixelAt(canvas, inside), QColor(Qt::yellow));
    // tick() is called directly, so no timer decides when the flash changes.
    canvas->tick();
    EXPECT_EQ(pixelAt(canvas, inside), QColor(Qt::darkBlue)) << "the button vanishes into the background";
    canvas->tick();
    EXPECT_EQ(pixelAt(canvas, inside), QColor(Qt::yellow));
    canvas->tick();
    doc->SetFlashBord(true);
    canvas->tick();
    EXPECT_EQ(pixelAt(canvas, inside), QColor(Qt::yellow)) << "with the frame blinking the button stays";
}

// Hovering a button shows its accessory text and image. Over the background the default text comes
// back, but the image stays.
TEST_F(EditorWindowsTest, PointerOverAButtonShowsItsTextAndImage) {
    frmDocument* doc = open("main.mnu");
    MenuCanvas* canvas = menuCanvas(doc);
    sendMouse(canvas, QEvent::MouseMove, {50, 70}, Qt::NoButton);
    EXPECT_EQ(doc->document().shownAccText(), "Plays");
    EXPECT_TRUE(doc->document().accImageVisible);
    sendMouse(canvas, QEvent::MouseMove, {300, 20}, Qt::NoButton);
    EXPECT_EQ(doc->document().shownAccText(), "Welcome");
    EXPECT_TRUE(doc->document().accImageVisible) << "the image keeps showing the last one";
}

// A right click on the text box opens an editor with the default text. The "\n" line break is
// stored as "\r\n", and undo brings back the old text.
TEST_F(EditorWindowsTest, InPlaceEditingOfTheDefaultText) {
    frmDocument* doc = open("main.mnu");
    MenuCanvas* canvas = menuCanvas(doc);
    sendMouse(canvas, QEvent::MouseButtonPress, {20, 210}, Qt::RightButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, {20, 210}, Qt::RightButton);
    ASSERT_TRUE(canvas->isEditingText());
    auto* editor = canvas->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), "Welcome");
    editor->setPlainText("Line one\nLine two");
    canvas->finishTextEditing();
    EXPECT_FALSE(canvas->isEditingText());
    EXPECT_EQ(doc->document().menu.DefText, "Line one\r\nLine two");
    EXPECT_TRUE(doc->document().Dirty);
    menuItem(form, "mnuUndo")->trigger();
    EXPECT_EQ(doc->document().menu.DefText, "Welcome");
}

// Ctrl+V while the default text is edited in place pastes the text another program copied;
// with nothing on the clipboard (X's when no program owns it) it pastes nothing, and a saved
// menu stays unchanged.
TEST_F(EditorWindowsTest, CtrlVWhileEditingTheDefaultText) {
    testkit::DisplayInput input;
    // Two passes: first with nothing on the clipboard, then with " and more".
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "text" : "nothing");
        // calls is cleared so messageTexts counts only this pass's messages.
        ui.ui.calls.clear();
        frmDocument* doc = open("main.mnu");
        MenuCanvas* canvas = menuCanvas(doc);
        // Saved first, so Dirty starts false and any change comes from the paste.
        menuItem(form, "mnuSave")->trigger();
        QPlainTextEdit* editor = editDefaultText(input, canvas);
        ASSERT_NE(editor, nullptr);
        // ScopedClipboard sets the clipboard for this pass; std::nullopt leaves it empty.
        const testkit::ScopedClipboard clipboard(copied ? std::optional<QString>(QStringLiteral(" and more")) : std::nullopt);
        input.keyPress(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        input.keyRelease(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        testkit::DisplayInput::deliver();
        const QString expected = copied ? QStringLiteral("Welcome and more") : QStringLiteral("Welcome");
        EXPECT_EQ(editor->toPlainText(), expected);
        input.click(canvas, {300, 20});  // the background: the editing ends
        testkit::DisplayInput::deliver();
        EXPECT_FALSE(canvas->isEditingText());
        EXPECT_EQ(doc->document().menu.DefText, expected);
        // Dirty is set only when the paste changed the text. Only then does closing ask its one
        // question, answered No.
        EXPECT_EQ(doc->document().Dirty, copied);
        ui.ui.messageAnswers = {MsgResult::No};  // the paste not kept
        ASSERT_TRUE(closeWindow(doc));
        EXPECT_EQ(messageTexts().size(), copied ? 1 : 0) << "asked to save only what changed";
    }
}

// A save while the default text is edited in place saves the text the editor shows and leaves
// the editing as it was: the editor open with its text, its cursor and the keyboard, so the keys
// typed next go on into the text, a later save writes them and closing asks about what is new.
TEST_F(EditorWindowsTest, ASaveWhileTheDefaultTextIsEditedSavesTheTextShownAndTheEditingGoesOn) {
    testkit::DisplayInput input;
    const QByteArray original = TempFolder::read(dir.file("main.mnu"));
    // Each way of saving runs on a fresh copy of main.mnu. Save As writes other.mnu; the other
    // ways write main.mnu.
    for (const SaveBy save : {SaveBy::CtrlS, SaveBy::Toolbar, SaveBy::FileSave, SaveBy::FileSaveAs}) {
        SCOPED_TRACE(static_cast<int>(save));
        ui.ui.calls.clear();
        dir.write("main.mnu", original);
        const QString saved = save == SaveBy::FileSaveAs ? QStringLiteral("other.mnu") : QStringLiteral("main.mnu");
        frmDocument* doc = open("main.mnu");
        MenuCanvas* canvas = menuCanvas(doc);
        QPlainTextEdit* editor = editDefaultText(input, canvas);
        ASSERT_NE(editor, nullptr);
        typeText(input, "Hello");
        // Two saves for each way. The first sees "WelcomeHello"; then " World" is typed and the
        // second sees "WelcomeHello World". A last "!" is typed and never saved.
        for (const char* typed : {"Hello", "Hello World"}) {
            const QString shown = QStringLiteral("Welcome") + QString::fromLatin1(typed);
            saveBy(input, save);
            EXPECT_EQ(menufile::LoadMenu(dir.path(), saved).menu.DefText, shown);
            EXPECT_EQ(doc->document().menu.DefText, shown);
            EXPECT_FALSE(doc->document().Dirty);
            EXPECT_TRUE(canvas->isEditingText()) << "the editing ended with the save";
            EXPECT_TRUE(editor->hasFocus()) << "the keyboard left the editor";
            EXPECT_EQ(editor->toPlainText(), shown);
            // The cursor stays at the end, so its position equals the text length: 12, then 18.
            EXPECT_EQ(editor->textCursor().position(), shown.size());
            typeText(input, typed == QStringLiteral("Hello") ? " World" : "!");
        }
        EXPECT_EQ(editor->toPlainText(), "WelcomeHello World!");
        EXPECT_EQ(menufile::LoadMenu(dir.path(), saved).menu.DefText, "WelcomeHello World");
        ui.ui.calls.clear();
        ui.ui.messageAnswers = {MsgResult::No};
        ASSERT_TRUE(closeWindow(doc));
        // The unsaved "!" is why exactly one question comes on close.
        EXPECT_EQ(messageTexts().size(), 1) << "closing asked nothing about the text typed after the save";
    }
}

// Ctrl+Z after a save made while the default text is edited undoes the typing in the editor, as
// in a text editor; the menu keeps its undo steps and its text until the editing ends.
TEST_F(EditorWindowsTest, CtrlZAfterASaveWhileTheDefaultTextIsEditedUndoesInTheEditor) {
    testkit::DisplayInput input;
    frmDocument* doc = open("main.mnu");
    MenuCanvas* canvas = menuCanvas(doc);
    QPlainTextEdit* editor = editDefaultText(input, canvas);
    ASSERT_NE(editor, nullptr);
    typeText(input, "Hello");
    saveBy(input, SaveBy::CtrlS);
    // The step count is read after the save, so only Ctrl+Z's effect is compared.
    const int undoSteps = doc->document().UndoCount();
    input.advance(1000);
    typeText(input, " World");
    input.keyPress(Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    input.keyRelease(Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    testkit::DisplayInput::deliver();
    ASSERT_TRUE(canvas->isEditingText());
    EXPECT_TRUE(editor->hasFocus());
    // The editor's own undo may take back more than " World", so the text only has to be a start
    // of "WelcomeHello".
    EXPECT_TRUE(QStringLiteral("WelcomeHello").startsWith(editor->toPlainText()))
        << editor->toPlainText().toStdString();
    EXPECT_EQ(doc->document().UndoCount(), undoSteps) << "the menu's undo acted";
    // The menu still holds the text from the save.
    EXPECT_EQ(doc->document().menu.DefText, "WelcomeHello");
}

// However the editing of the default text ends while its editor has the keyboard, the keyboard
// goes to the canvas: the keys typed next reach the menu window (Ctrl+A, Save As), none a hidden
// editor. A menu opened with the mouse and closed again ends nothing: the keys go on into the text.
TEST_F(EditorWindowsTest, WhenTheEditingOfTheDefaultTextEndsTheKeyboardGoesToTheCanvas) {
    // Five ways the editing can end. The last one, opening and closing the File menu, must not end
    // it.
    enum class End { EditUndoByMouse, ToolbarUndo, ToolbarBold, ClickOnTheCanvas, MenuOpenedAndClosed };
    testkit::DisplayInput input;
    for (const End end : {End::EditUndoByMouse, End::ToolbarUndo, End::ToolbarBold, End::ClickOnTheCanvas,
                          End::MenuOpenedAndClosed}) {
        SCOPED_TRACE(static_cast<int>(end));
        names.captions.clear();
        frmDocument* doc = open("main.mnu");
        MenuCanvas* canvas = menuCanvas(doc);
        QPlainTextEdit* editor = editDefaultText(input, canvas);
        ASSERT_NE(editor, nullptr);
        typeText(input, "Hi");
        input.advance(1000);
        switch (end) {
            case End::EditUndoByMouse: chooseWithMouse(input, menuItem(form, "mnuUndo")); break;
            case End::ToolbarUndo: clickTool(input, 7); break;
            case End::ToolbarBold: clickTool(input, 17); break;
            case End::ClickOnTheCanvas: input.click(canvas, {300, 20}); break;
            case End::MenuOpenedAndClosed: {
                QMenuBar* bar = form->menuBar();
                // The menu bar's first action is the File menu's title. Clicking it twice opens
                // the menu and closes it again.
                const QPoint file = bar->actionGeometry(bar->actions().constFirst()).center();
                input.click(bar, file);
                testkit::DisplayInput::deliver();
                input.advance(500);
                input.click(bar, file);
                break;
            }
        }
        testkit::DisplayInput::deliver();
        // No popup may be left open, whichever way was used.
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        if (end == End::MenuOpenedAndClosed) {
            ASSERT_TRUE(canvas->isEditingText());
            EXPECT_TRUE(editor->hasFocus());
            typeText(input, "!");
            EXPECT_EQ(editor->toPlainText(), "WelcomeHi!");
        } else {
            EXPECT_FALSE(canvas->isEditingText());
            EXPECT_EQ(QApplication::focusWidget(), canvas);
            // Ctrl+A that reaches the menu window opens Save As, which shows up as its caption in
            // names.captions.
            input.keyPress(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
            input.keyRelease(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
            testkit::DisplayInput::deliver();
            EXPECT_EQ(names.captions, QStringList{"Save Menu As..."}) << "Ctrl+A did not reach the menu window";
        }
        ui.ui.messageAnswers = {MsgResult::No};
        ASSERT_TRUE(closeWindow(doc));
    }
}

// A click on a tool takes the keyboard from a font box, so that the box checks its text as it
// loses it; from the canvas it takes nothing.
TEST_F(EditorWindowsTest, AToolClickedTakesTheKeyboardFromAFontBoxAlone) {
    testkit::DisplayInput input;
    frmDocument* doc = open("main.mnu");
    MenuCanvas* canvas = menuCanvas(doc);
    QComboBox* name = pictureToolbar(form)->Combo2;
    input.keysTo(form);
    for (QWidget* from : {static_cast<QWidget*>(canvas), static_cast<QWidget*>(name)}) {
        SCOPED_TRACE(from->metaObject()->className());
        input.advance(1000);
        // The name box is clicked 10 pixels in from its left edge, at half its height. The canvas
        // is clicked at (300, 20), on the background.
        input.click(from, from == canvas ? QPoint(300, 20) : QPoint(10, name->height() / 2));
        testkit::DisplayInput::deliver();
        ASSERT_TRUE(from->hasFocus());
        input.advance(1000);
        clickTool(input, 12);  // the guides
        testkit::DisplayInput::deliver();
        // After the tool click, focus stays on the canvas but has left the font box.
        EXPECT_EQ(from->hasFocus(), from == canvas);
    }
}

// The editor of the default text stays open while its own context menu is up, and what the
// menu's command does lands in the text the editing keeps.
TEST_F(EditorWindowsTest, TheDefaultTextsEditorStaysOpenBehindItsContextMenu) {
    struct Case {
        const char* command;  // the context menu action's object name
        bool selectAll;
        const char* typed;
        const char* after;
    };
    // Each case gives the command chosen, whether Ctrl+A selected all first, the keys typed, and
    // the text expected. Pasting " and more" with nothing selected appends it; with all selected
    // it replaces the text. Cut and delete on all leave "". Undo after typing "s" gives back
    // "Welcome".
    const Case cases[] = {
        {"edit-paste", false, "", "Welcome and more"},
        {"edit-paste", true, "", " and more"},
        {"edit-cut", true, "", ""},
        {"edit-delete", true, "", ""},
        {"select-all", false, "", "Welcome"},
        {"edit-undo", false, "s", "Welcome"},
    };
    testkit::DisplayInput input;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << (c.selectAll ? ", all selected" : "") << ", typed '"
                                        << c.typed << "'");
        frmDocument* doc = open("main.mnu");
        MenuCanvas* canvas = menuCanvas(doc);
        QPlainTextEdit* editor = editDefaultText(input, canvas);
        ASSERT_NE(editor, nullptr);
        if (c.selectAll) {
            input.keyPress(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
            input.keyRelease(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        }
        for (const char* t = c.typed; *t; ++t) {
            // Letters are typed without Shift: the key code is the upper-case form and the text is
            // the letter as given.
            input.keyPress(QChar::fromLatin1(*t).toUpper().unicode(), QString(QChar::fromLatin1(*t)));
            input.keyRelease(QChar::fromLatin1(*t).toUpper().unicode(), QString(QChar::fromLatin1(*t)));
        }
        // The clipboard is filled before the menu opens, so paste is enabled.
        const testkit::ScopedClipboard clipboard(QStringLiteral(" and more"));
        input.advance(1000);
        // The right press and release go to the viewport, where the text edit handles context menu
        // requests.
        input.press(editor->viewport(), {5, 5}, Qt::RightButton);
        input.advance(20);
        input.release(editor->viewport(), {5, 5}, Qt::RightButton);
        testkit::DisplayInput::deliver();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no context menu";
        EXPECT_TRUE(canvas->isEditingText()) << "the editor closed behind its menu";
        // The action is found by the object name Qt gives its standard context menu entries.
        QAction* command = menu->findChild<QAction*>(QString::fromLatin1(c.command));
        ASSERT_NE(command, nullptr);
        // A disabled command would make the click do nothing, so the test stops here instead.
        ASSERT_TRUE(command->isEnabled());
        input.advance(500);
        input.click(menu, menu->actionGeometry(command).center());
        testkit::DisplayInput::deliver();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(canvas->isEditingText());
        EXPECT_TRUE(editor->hasFocus()) << "the keyboard back in the editor";
        EXPECT_EQ(editor->toPlainText(), QString::fromLatin1(c.after));
        input.advance(1000);
        input.click(canvas, {300, 20});  // the background: the editing ends
        testkit::DisplayInput::deliver();
        EXPECT_FALSE(canvas->isEditingText());
        // Ending the editing writes the editor's text to DefText.
        EXPECT_EQ(doc->document().menu.DefText, QString::fromLatin1(c.after));
        ui.ui.messageAnswers = {MsgResult::No};
        ASSERT_TRUE(closeWindow(doc));
    }
}

// The box at (10, 200, 150, 60), dragged by (5, -10), moves to (15, 190). Its right handle dragged
// far left would pass the left edge, so the size stays. Dragged 60 pixels left instead, the width
// drops from 150 to 90.
TEST_F(EditorWindowsTest, TextBoxDragAndHandles) {
    frmDocument* doc = open("main.mnu");
    MenuCanvas* canvas = menuCanvas(doc);
    sendMouse(canvas, QEvent::MouseButtonPress, {20, 210});
    sendMouse(canvas, QEvent::MouseMove, {25, 200});
    sendMouse(canvas, QEvent::MouseButtonRelease, {25, 200});
    EXPECT_EQ(doc->document().textBoxRect(), QRect(15, 190, 150, 60));
    EXPECT_TRUE(doc->document().textBoxSelected);
    // The right handle sits at (right - 2, middle): drag it far to the left.
    sendMouse(canvas, QEvent::MouseButtonPress, {165, 220});
    sendMouse(canvas, QEvent::MouseMove, {2, 220});
    sendMouse(canvas, QEvent::MouseButtonRelease, {2, 220});
    EXPECT_EQ(doc->document().textBoxRect(), QRect(15, 190, 150, 60)) << "the right edge cannot pass the left";
    sendMouse(canvas, QEvent::MouseButtonPress, {165, 220});
    sendMouse(canvas, QEvent::MouseMove, {105, 220});
    sendMouse(canvas, QEvent::MouseButtonRelease, {105, 220});
    EXPECT_EQ(doc->document().textBoxRect(), QRect(15, 190, 90, 60));
    menuItem(form, "mnuUndo")->trigger();
    EXPECT_EQ(doc->document().textBoxRect().width(), 150);
}

// After copy and paste there are two buttons. Tool 26 shows its instruction, and clicking the
// second button's box makes it first, so button 1 is now the copy at (48, 68).
TEST_F(EditorWindowsTest, TabOrderBoxesReorderTheButtons) {
    frmDocument* doc = open("main.mnu");
    doc->document().selectButton(1);
    menuItem(form, "mnuCopy")->trigger();
    menuItem(form, "mnuPaste")->trigger();
    ui.ui.messageAnswers = {MsgResult::Ok};
    form->Image1_Click(26);
    EXPECT_EQ(messageTexts().last(), "Click the tabs in the order you want the buttons to be selected in.");
    const QRect box = overlayPlacement(doc->document().buttonRect(2), 400).box;
    sendMouse(menuCanvas(doc), QEvent::MouseButtonPress, box.center());
    EXPECT_EQ(doc->document().buttonRect(1).topLeft(), QPoint(48, 68));
    EXPECT_EQ(doc->document().TabNext(), 1);
}

// A press near the bottom-right corner of the area's viewport, away from the menu window, clears
// the selection. Delete on the canvas then removes the selected button.
TEST_F(EditorWindowsTest, DeleteKeyAndBackgroundClick) {
    frmDocument* doc = open("main.mnu");
    MenuCanvas* canvas = menuCanvas(doc);
    sendMouse(canvas, QEvent::MouseButtonPress, {50, 70});
    sendMouse(canvas, QEvent::MouseButtonRelease, {50, 70});
    menuItem(form, "mnuCopy")->trigger();
    menuItem(form, "mnuPaste")->trigger();
    ASSERT_EQ(doc->document().SelBtn, 2);
    QWidget* background = form->mdiArea()->viewport();
    sendMouse(background, QEvent::MouseButtonPress, {background->width() - 5, background->height() - 5});
    EXPECT_EQ(doc->document().SelBtn, kNoSelection);

    doc->document().selectButton(1);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(canvas, &del);
    EXPECT_EQ(doc->document().menu.BtnCnt(), 1);
}

// A keyboard or menu command while the left button holds a button ends the drag: the moves
// after it move nothing, whichever button now has the dragged one's number.
TEST_F(EditorWindowsTest, CommandsDuringADragEndIt) {
    // Each case gives the command, how to run it, and how many buttons remain. From two buttons,
    // Delete, Cut and two undos leave 1, and Paste makes 3.
    struct Case {
        const char* command;
        std::function<void(MDIForm1*, MenuCanvas*)> run;
        int buttonsLeft;
    } cases[] = {
        {"Delete key",
         [](MDIForm1*, MenuCanvas* canvas) {
             QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
             QApplication::sendEvent(canvas, &del);
         },
         1},
        {"Cut", [](MDIForm1* f, MenuCanvas*) { menuItem(f, "mnuCut")->trigger(); }, 1},
        {"Undo twice after the paste",
         [](MDIForm1* f, MenuCanvas*) {
             menuItem(f, "mnuUndo")->trigger();
             menuItem(f, "mnuUndo")->trigger();
         },
         1},
        {"Paste", [](MDIForm1* f, MenuCanvas*) { menuItem(f, "mnuPaste")->trigger(); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        frmDocument* doc = open("main.mnu");
        MenuCanvas* canvas = menuCanvas(doc);
        doc->document().selectButton(1);
        menuItem(form, "mnuCopy")->trigger();
        menuItem(form, "mnuPaste")->trigger();
        ASSERT_EQ(doc->document().buttonRect(2), QRect(48, 68, 80, 30));
        // The pasted button spans x 48 to 127 and y 68 to 97; the original spans x 40 to 119 and y
        // 60 to 89. So (124, 95) lies on the pasted one only.
        const QPoint grab(124, 95);  // on the pasted button only
        sendMouse(canvas, QEvent::MouseButtonPress, grab);
        ASSERT_EQ(doc->document().SelBtn, 2);
        c.run(form, canvas);
        ASSERT_EQ(doc->document().menu.BtnCnt(), c.buttonsLeft);
        // The model right after the command; the later moves must leave every remaining button
        // where this copy has it.
        const menufile::MenuModel after = doc->document().menu;
        sendMouse(canvas, QEvent::MouseMove, grab + QPoint(60, 50));
        sendMouse(canvas, QEvent::MouseMove, grab + QPoint(90, 70));
        sendMouse(canvas, QEvent::MouseButtonRelease, grab + QPoint(90, 70));
        // Buttons are compared by number, so a button that took over number 2 must not pick up the
        // drag.
        for (int i = 1; i <= c.buttonsLeft; ++i)
            EXPECT_EQ(doc->document().buttonRect(i).topLeft(),
                      QPoint(after.buttons[i - 1].left, after.buttons[i - 1].top))
                << "button " << i;
        ui.ui.messageAnswers = {MsgResult::No};
        ASSERT_TRUE(closeWindow(doc));
    }
}

// One edit, one undo step: a key pressed in the middle of a drag ends the drag before the key
// does its work, the moves after it change nothing, and the next press drags again. A drag whose
// release went to another window ends at the first move without a button held.
TEST_F(EditorWindowsTest, AKeyInTheMiddleOfADragEndsIt) {
    // Delete removes the button and adds a step on top of the drag's. Ctrl+S saves, so Dirty ends
    // false. A letter keeps the drag's one step. A hover with no button held ends the drag, as if
    // the release went elsewhere.
    struct Case {
        const char* gesture;
        std::function<void(MenuCanvas*)> middle;
        int buttons;  // after the key
        int steps;    // undo steps after the whole gesture
        bool dirty;
    } cases[] = {
        {"Delete", [](MenuCanvas* c) { QTest::keyClick(c, Qt::Key_Delete); }, 0, 2, true},
        {"Ctrl+S", [](MenuCanvas* c) { QTest::keyClick(c, Qt::Key_S, Qt::ControlModifier); }, 1, 1, false},
        {"a letter", [](MenuCanvas* c) { QTest::keyClick(c, Qt::Key_Q); }, 1, 1, true},
        {"release elsewhere", [](MenuCanvas* c) { menutest::sendHover(c, {75, 95}); }, 1, 1, true},
    };
    // The original bytes are put back before each case, since Ctrl+S writes over the file.
    const QByteArray saved = TempFolder::read(dir.file("main.mnu"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        dir.write("main.mnu", saved);
        frmDocument* doc = open("main.mnu");
        // The editor is made the active window so key clicks reach the canvas through the normal
        // key path.
        form->activateWindow();
        QApplication::setActiveWindow(form);
        MenuCanvas* canvas = menuCanvas(doc);
        sendMouse(canvas, QEvent::MouseButtonPress, {50, 70});
        sendMouse(canvas, QEvent::MouseMove, {60, 80});
        // Pressed 10 pixels into the button at (40, 60) and moved by (10, 10), so its top-left is
        // at (50, 70) when the key comes.
        ASSERT_EQ(doc->document().buttonRect(1).topLeft(), QPoint(50, 70));
        c.middle(canvas);
        ASSERT_EQ(doc->document().menu.BtnCnt(), c.buttons);
        // The bytes a save would write are compared, so a change to any field shows.
        const QByteArray afterKey = menufile::menuFileBytes(doc->document().menu);
        sendMouse(canvas, QEvent::MouseMove, {90, 100});
        sendMouse(canvas, QEvent::MouseMove, {120, 130});
        sendMouse(canvas, QEvent::MouseButtonRelease, {120, 130});
        EXPECT_EQ(menufile::menuFileBytes(doc->document().menu), afterKey) << "the moves after the key change nothing";
        EXPECT_EQ(doc->document().UndoCount(), c.steps);
        EXPECT_EQ(doc->document().Dirty, c.dirty);

        // Each undo step shows: the button back where the drag left it, then where it was.
        for (const QPoint at : {QPoint(50, 70), QPoint(40, 60)}) {
            // Up to two undos, stopping when none are left. After Delete, the first brings the
            // button back at (50, 70), where the drag left it, and the second at (40, 60).
            if (doc->document().UndoCount() == 0) break;
            const menufile::MenuModel before = doc->document().menu;
            menuItem(form, "mnuUndo")->trigger();
            EXPECT_NE(doc->document().menu, before) << "an undo step that changes nothing";
            ASSERT_EQ(doc->document().menu.BtnCnt(), 1);
            if (c.buttons == 0) {
                EXPECT_EQ(doc->document().buttonRect(1).topLeft(), at);
            }
        }
        // The next press drags again, as one step.
        const int steps = doc->document().UndoCount();
        // A new press 5 pixels inside the button, moved by (30, 40), puts its top-left at topLeft
        // + (30, 40), which is grab + (25, 35). It adds one more undo step.
        const QPoint grab = doc->document().buttonRect(1).topLeft() + QPoint(5, 5);
        sendMouse(canvas, QEvent::MouseButtonPress, grab);
        sendMouse(canvas, QEvent::MouseMove, grab + QPoint(30, 40));
        sendMouse(canvas, QEvent::MouseButtonRelease, grab + QPoint(30, 40));
        EXPECT_EQ(doc->document().buttonRect(1).topLeft(), grab + QPoint(25, 35));
        EXPECT_EQ(doc->document().UndoCount(), steps + 1);
        ui.ui.messageAnswers = {MsgResult::No};
        ASSERT_TRUE(closeWindow(doc));
    }
}

// New Menu and Insert Button through the real dialogs, answered by OK: undo leads back to the
// menu as its dialog left it, background included.
TEST_F(EditorWindowsTest, NewMenuUndoesBackToWhatItsDialogLeft) {
    // Two OKs are queued: one for Form Properties and one for Button Properties.
    dialogs.actions = {DialogAnswers::clickOk, DialogAnswers::clickOk};
    menuItem(form, "mnuNew")->trigger();
    frmDocument* doc = form->activeDocument();
    ASSERT_NE(doc, nullptr);
    menuItem(form, "mnuInsertBtn")->trigger();
    ASSERT_EQ(doc->document().menu.BtnCnt(), 1);
    EXPECT_EQ(dialogs.opened, QStringList({"Form Properties", "Button Properties"}));
    // At most five undos, stopping at zero steps; none of them may show a message.
    for (int n = 0; n < 5 && doc->document().UndoCount() > 0; ++n) menuItem(form, "mnuUndo")->trigger();
    EXPECT_EQ(messageTexts(), QStringList());
    EXPECT_EQ(doc->document().UndoCount(), 0);
    EXPECT_EQ(doc->document().menu.BtnCnt(), 0);
    EXPECT_EQ(doc->document().menu.BackImage, "back.bmp");
    EXPECT_EQ(menuCanvas(doc)->size(), QSize(400, 300));
    EXPECT_EQ(doc->windowTitle(), "Menu 1 (Menu 1)");
    // The menu has never been saved, so undoing every step still leaves it unsaved.
    EXPECT_TRUE(doc->document().Dirty);
}

// OK confirmed with Enter runs the checks the picture boxes run when they are left: the dialog
// stays open with the box put right, and what is saved opens again.
TEST_F(EditorWindowsTest, PropertyDialogsCheckTheirPicturesOnEnter) {
    // Each case gives the dialog, the picture box, the text typed, and the value the check puts
    // back.
    struct Case {
        const char* dialog;
        int box;  // the button dialog's picture box; -1 the menu dialog's background
        const char* typed;
        const char* putBack;
    } cases[] = {
        {"Button Properties", 0, "missing.bmp", "btn.bmp"},
        {"Button Properties", 1, "gone.bmp", "btn.bmp"},
        {"Button Properties", 3, "sub/btn.bmp", "btn.bmp"},
        {"Form Properties", -1, "missing.bmp", "back.bmp"},
        {"Form Properties", -1, "", "back.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.typed);
        ui.ui.calls.clear();
        frmDocument* doc = open("main.mnu");
        bool stayedOpen = false;
        QString shown;
        // The action types into the box and presses Enter once to see the check act. It then
        // presses Enter again to close with the corrected value.
        dialogs.actions = {[&](QDialog* d) {
            QComboBox* box = c.box >= 0 ? qobject_cast<frmProperties*>(d)->Combo1[c.box]
                                        : qobject_cast<frmFormProps*>(d)->Combo1;
            box->setFocus();
            box->setEditText(c.typed);
            DialogAnswers::pressEnter(d);
            stayedOpen = d->isVisible();
            shown = box->currentText();
            DialogAnswers::pressEnter(d);
        }};
        if (c.box >= 0) {
            doc->document().selectButton(1);
            menuItem(form, "mnuBtnProps")->trigger();
        } else {
            menuItem(form, "mnuMenuProps")->trigger();
        }
        EXPECT_EQ(dialogs.opened.last(), c.dialog);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(shown, c.putBack);
        // The message ends in ": ", a line break and the typed name, as in ": \nmissing.bmp". For
        // an empty box it ends in ".".
        const QString named = *c.typed ? QString(": \n") + c.typed : QString(".");
        EXPECT_EQ(messageTexts(),
                  QStringList{"Dozudar Brisvan Menu Editor cannot find that file in its directory" + named});
        EXPECT_EQ(menuCanvas(doc)->size(), QSize(400, 300));
        menuItem(form, "mnuSave")->trigger();
        const auto reread = menufile::LoadMenu(dir.path(), "main.mnu");
        // The save after the correction must load back without error.
        EXPECT_TRUE(reread.ok()) << reread.message.toStdString();
        ASSERT_TRUE(closeWindow(doc));
    }
}

// A click or double-click that moves nothing leaves a saved menu unchanged: Exit asks nothing.
TEST_F(EditorWindowsTest, ClicksThatMoveNothingLeaveTheMenuUnchanged) {
    frmDocument* doc = open("main.mnu");
    MenuCanvas* canvas = menuCanvas(doc);
    menuItem(form, "mnuSave")->trigger();
    ASSERT_FALSE(doc->document().Dirty);
    for (const QPoint p : {QPoint(50, 70), QPoint(20, 210)}) {  // a button, the text box
        sendMouse(canvas, QEvent::MouseButtonPress, p);
        sendMouse(canvas, QEvent::MouseButtonRelease, p);
        // Press, release, double-click, move and release all happen at one point, so nothing is
        // moved.
        sendMouse(canvas, QEvent::MouseButtonDblClick, p);
        sendMouse(canvas, QEvent::MouseMove, p);
        sendMouse(canvas, QEvent::MouseButtonRelease, p);
    }
    EXPECT_FALSE(doc->document().Dirty);
    EXPECT_EQ(doc->document().UndoCount(), 0);
    // close returns true with no question because nothing is unsaved.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(messageTexts(), QStringList());
}

// On a 1000x700 screen, the start dialog's position is half the leftover width and half the
// leftover height.
TEST(StartDialogs, StartDialogSitsInTheMiddleOfTheScreen) {
    platform::fakes::ScopedFixedScreen screen;
    screen.screen.size = QSize(1000, 700);
    TempFolder dir;
    frmStart start(dir.path());
    EXPECT_EQ(start.pos(), QPoint((1000 - start.width()) / 2, (700 - start.height()) / 2));
}

// A new menu is the default. Clicking a file switches to opening it, and checking Option1[0]
// returns to a new menu while the file stays chosen.
TEST(StartDialogs, StartDialogAnswers) {
    TempFolder dir;
    dir.write("a.mnu", "x");
    frmStart start(dir.path());
    EXPECT_TRUE(start.StartNewMenu());
    start.File1->setCurrentRow(0);
    emit start.File1->itemClicked(start.File1->item(0));
    EXPECT_FALSE(start.StartNewMenu());
    EXPECT_EQ(start.ChosenMenuName(), "a.mnu");
    start.Option1[0]->setChecked(true);
    EXPECT_TRUE(start.StartNewMenu()) << "the new menu wins, with the file still chosen";
    EXPECT_EQ(start.ChosenMenuName(), "a.mnu");

    // Clicking a listed file copies its name into Text1. Whatever Text1 then holds, even typed
    // over, is the answer on Command1[0]; Command1[1] gives an empty name.
    frmOpenSave names("Open Existing Menu...", dir.path());
    EXPECT_EQ(names.windowTitle(), "Open Existing Menu...");
    emit names.File1->itemClicked(names.File1->item(0));
    EXPECT_EQ(names.Text1->text(), "a.mnu");
    names.Text1->setText("typed");
    names.Command1[0]->click();
    EXPECT_EQ(names.ChosenMenuName(), "typed");
    frmOpenSave cancelled("Save Menu As...", dir.path());
    cancelled.Text1->setText("typed");
    cancelled.Command1[1]->click();
    EXPECT_TRUE(cancelled.ChosenMenuName().isEmpty());
}

}  // namespace
