// The button and menu properties dialogs and the button wizard, driven through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

#include "menu_editor/windows/dialog_support.h"
#include "menufile/button_command.h"
#include "menu_editor/windows/frm_btn_browse.h"
#include "menu_editor/windows/frm_clr_trans.h"
#include "menu_editor/windows/frm_btn_wiz.h"
#include "menu_editor/windows/frm_form_props.h"
#include "menu_editor/windows/frm_properties.h"
#include "platform/medium.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scripted_ui.h"
#include "platform/text_box.h"
#include "mouse_events.h"
#include "support/display_input.h"
#include "support/menuloom_windows.h"
#include "support/pixel_kit.h"
#include "support/scoped_clipboard.h"
#include "support/temp_folder.h"

using namespace menuloom;
using platform::MsgResult;
using platform::fakes::ScopedScriptedUi;
using testkit::TempFolder;

namespace {

// Fixture for every test: a scripted message and beep UI, a temporary folder seeded with four
// bitmaps, an icon and Docs/Manual.txt, and fixed volumes rooted there. Members are built in
// declaration order, so dir must stay declared before medium, whose initializer reads dir.path().
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each file holds only two bytes, which is enough for the name lists; the browser test
        // overwrites the three button bitmaps with real images so thumbnails can be drawn.
        for (const char* name : {"btn01u.bmp", "btn01a.bmp", "btn01d.bmp", "back.bmp", "icon.ico"})
            dir.write(name, "BM");
        QDir(dir.path()).mkdir("Docs");
        dir.write("Docs/Manual.txt", "x");
        // The wizard folder starts at the temp folder; WizardDocumentAndTheFolderOfTheNextRun
        // shows that a wizard finishing in Docs makes the next wizard open there.
        wizardFolder = dir.path();
    }

    // A stored button whose three images are all the up bitmap, with a root-relative command to
    // the manual, position 10,20, shortcut 12 and tab index 2; tests change fields on the copy
    // before opening a dialog.
    ButtonTransfer button() const {
        ButtonTransfer t;
        t.UpImage = "btn01u.bmp";
        t.ActiveImage = "btn01u.bmp";
        t.DownImage = "btn01u.bmp";
        t.Command = "\\Docs\\Manual.txt";
        t.BtnLeft = 10;
        t.BtnTop = 20;
        t.Animation = "1";
        t.Shortcut = 12;
        t.TabIndex = 2;
        return t;
    }
    // Editor and menu folders are both the temp folder; the wizard folder goes by pointer so a
    // wizard opened from the dialog can update the fixture's copy.
    ButtonDialogContext context() { return {dir.path(), dir.path(), &wizardFolder}; }

    ScopedScriptedUi ui;
    TempFolder dir;
    // Tests may repoint volumes.root before building a wizard to change what the drive list
    // offers.
    platform::fakes::ScopedFixedVolumes medium{dir.path()};
    QString wizardFolder;
};

}  // namespace

// ExitMenu 1 checks Check1[1] and disables Check1[0] and Check1[2], and Check1[2] shows unchecked
// even though Restore is 1; shortcut 99 is outside the list, so the combo falls back to index 0.
TEST_F(DialogTest, ButtonDialogOpensOnTheStoredValues) {
    ButtonTransfer t = button();
    t.ExitMenu = 1;
    t.Restore = 1;
    t.Shortcut = 99;
    frmProperties dlg(t, {}, context());
    EXPECT_EQ(dlg.Combo1[0]->currentText(), "btn01u.bmp");
    EXPECT_EQ(dlg.Combo1[3]->count(), 5);  // the icon first, then the four bitmaps
    EXPECT_EQ(dlg.Combo1[3]->itemText(0), "icon.ico");
    EXPECT_EQ(dlg.Combo1[0]->count(), 4);
    EXPECT_TRUE(dlg.Check1[1]->isChecked());
    EXPECT_FALSE(dlg.Check1[0]->isEnabled());
    EXPECT_FALSE(dlg.Check1[2]->isEnabled());
    EXPECT_FALSE(dlg.Check1[2]->isChecked());
    // Animation "1" selects the second entry of the animation combo.
    EXPECT_EQ(dlg.Combo2->currentIndex(), 1);
    EXPECT_EQ(dlg.Combo3->currentIndex(), 0);  // a stored shortcut out of reach shows "none"
    // The tab index is shown read-only in a label, and Text1[0] holds the left position.
    EXPECT_EQ(dlg.Label4->text(), "2");
    EXPECT_EQ(dlg.Text1[0]->text(), "10");

    // Turning exit off brings the remembered values back.
    dlg.Check1[1]->click();
    // Once exit is off the two dependent boxes are usable again; Check1[0] comes back unchecked
    // because the stored record never set it.
    EXPECT_TRUE(dlg.Check1[0]->isEnabled());
    EXPECT_FALSE(dlg.Check1[0]->isChecked());
}

// A default record has no up image, so the dialog picks the first bitmap by name: back.bmp sorts
// before btn01u.bmp.
TEST_F(DialogTest, NewButtonTakesTheFirstBitmap) {
    ButtonTransfer t;
    frmProperties dlg(t, {}, context());
    EXPECT_EQ(dlg.Combo1[0]->currentText(), "back.bmp");
}

// With 12 in the second argument and the button's shortcut also 12, OK first asks a question.
// Answering No keeps the dialog open and the record untouched; Yes accepts, clears the shortcut to
// 0 and commits the typed left position 33.
TEST_F(DialogTest, OkCancelAndTheCloseBox) {
    {
        ButtonTransfer t = button();
        frmProperties dlg(t, {"12"}, context());
        ui.ui.messageAnswers = {MsgResult::No};
        dlg.Command1[0]->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);  // still open
        EXPECT_EQ(t.Shortcut, 12);
        ui.ui.messageAnswers = {MsgResult::Yes};
        dlg.Text1[0]->setText("33");
        dlg.Command1[0]->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(t.Shortcut, 0);
        EXPECT_EQ(t.BtnLeft, 33);
    }
    {
        ButtonTransfer t = button();
        frmProperties dlg(t, {}, context());
        dlg.Text2[0]->setText("changed");
        // Cancel does not keep the opening values: the record comes back with an empty up image.
        dlg.Command1[1]->click();
        EXPECT_TRUE(t.UpImage.isEmpty());
    }
    {
        ButtonTransfer t = button();
        frmProperties dlg(t, {}, context());
        dlg.Text2[0]->setText("changed");
        // The close box is unlike Cancel: the record keeps every opening value and the edited
        // command text is dropped.
        dlg.close();
        EXPECT_EQ(t.UpImage, "btn01u.bmp");
        EXPECT_EQ(t.Command, "\\Docs\\Manual.txt");
    }
}

// Each bad entry (empty, a lone minus, letters, 10000, a negative) restores the opening value 20
// rather than the 55 typed just before, and beeps exactly once; 9999 is kept, so 9999 is the
// largest accepted position.
TEST_F(DialogTest, PositionBoxesPutTheOpeningValueBack) {
    ButtonTransfer t = button();
    frmProperties dlg(t, {}, context());
    for (const char* typed : {"", "-", "abc", "10000", "-3"}) {
        dlg.Text1[1]->setText("55");
        const int before = ui.ui.beeps();
        dlg.Text1[1]->setText(typed);
        EXPECT_EQ(dlg.Text1[1]->text(), "20") << typed;
        EXPECT_EQ(ui.ui.beeps(), before + 1) << typed;
    }
    dlg.Text1[1]->setText("9999");
    EXPECT_EQ(dlg.Text1[1]->text(), "9999");
}

// Clicking the image derives the other two names from the up name by swapping its trailing u:
// btn01u.bmp gives btn01a.bmp and btn01d.bmp, with no message when both exist.
TEST_F(DialogTest, DerivingNames) {
    ButtonTransfer t = button();
    frmProperties dlg(t, {}, context());
    dlg.Image1->click();
    EXPECT_EQ(dlg.Combo1[1]->currentText(), "btn01a.bmp");
    EXPECT_EQ(dlg.Combo1[2]->currentText(), "btn01d.bmp");
    EXPECT_TRUE(ui.ui.messages().empty());

    // From "u.bm" the derived names do not exist, so two messages appear, active image first, and
    // the active box keeps its earlier btn01a.bmp.
    dlg.Combo1[0]->setEditText("u.bm");
    dlg.Image1->click();
    ASSERT_EQ(ui.ui.messages().size(), 2u);
    EXPECT_TRUE(ui.ui.messages()[0].text.startsWith("Could not find the active image: \n"));
    EXPECT_EQ(dlg.Combo1[1]->currentText(), "btn01a.bmp");
}

// The wizard is driven by its controls: Option1[8] then Next, Option2[1] then Next, reaching step
// 3, where Next turns into Finish. The typed address gains a mailto: prefix; applying the outcome
// checks Check1[0], clears exit and re-enables both dependent boxes.
TEST_F(DialogTest, WizardEmailWithMinimiseAfterExit) {
    ButtonTransfer t = button();
    t.ExitMenu = 1;
    frmProperties dlg(t, {}, context());
    frmBtnWiz wiz(dir.path(), wizardFolder, &dlg);
    wiz.Option1[8]->click();
    wiz.Command2[1]->click();
    wiz.Option2[1]->click();
    wiz.Command2[1]->click();
    EXPECT_EQ(wiz.pages->currentWidget(), wiz.addressPage);
    EXPECT_EQ(wiz.addressPage->title(), "Step 3 - Email Address");
    EXPECT_EQ(wiz.Command2[1]->text(), "&Finish");
    wiz.Text2->setText("someone@example.org");
    wiz.Command2[1]->click();
    ASSERT_TRUE(wiz.outcome.has_value());
    EXPECT_TRUE(ui.ui.messages().empty());  // no path note for an address
    dlg.applyWizard(*wiz.outcome);
    EXPECT_EQ(dlg.Text2[0]->text(), "mailto:someone@example.org");
    EXPECT_TRUE(dlg.Check1[0]->isChecked());
    EXPECT_FALSE(dlg.Check1[1]->isChecked());
    EXPECT_TRUE(dlg.Check1[0]->isEnabled());
    EXPECT_TRUE(dlg.Check1[2]->isEnabled());
}

// The drive list shows exactly the fake medium's root, one entry.
TEST_F(DialogTest, WizardOffersTheMountedVolumes) {
    medium.volumes.root = dir.file("Docs");
    frmBtnWiz wiz(dir.path(), wizardFolder, nullptr);
    ASSERT_EQ(wiz.Drive1->count(), 1);
    EXPECT_EQ(wiz.Drive1->itemText(0), dir.file("Docs"));
}

// Choosing Docs and Option2[2] prefills the name box with the only file there. Because Docs lies
// beside the menu, the command is relative to the menu folder with no leading backslash, and the
// wizard shows one note about what it filled in.
TEST_F(DialogTest, WizardDocumentAndTheFolderOfTheNextRun) {
    {
        frmBtnWiz wiz(dir.path(), wizardFolder, nullptr);
        wiz.setFolder(dir.file("Docs"));
        wiz.Command2[1]->click();
        wiz.Option2[2]->click();
        wiz.Command2[1]->click();
        EXPECT_EQ(wiz.Text1->text(), "Manual.txt");
        wiz.Command2[1]->click();
        ASSERT_TRUE(wiz.outcome.has_value());
        EXPECT_EQ(wiz.outcome->command, "Docs\\Manual.txt");  // beside the menu
        EXPECT_EQ(wiz.outcome->flags.exitMenu(), 1);
        ASSERT_EQ(ui.ui.messages().size(), 1u);
        EXPECT_TRUE(ui.ui.messages()[0].text.startsWith("The Command Wizard has now filled out"));
    }
    // A second wizard sharing wizardFolder opens in Docs, the folder the first one finished in.
    frmBtnWiz second(dir.path(), wizardFolder, nullptr);
    EXPECT_EQ(second.folder(), QDir::cleanPath(dir.file("Docs")));
}

// The sub-menu action lists .mnu files from the editor folder, not from the Docs folder just set,
// hides Option2[1] and moves Option2[2] up 20 pixels from 104 to 84 to close the gap.
TEST_F(DialogTest, WizardSubMenuListsTheEditorFolderMenus) {
    dir.write("Products.mnu", "x");
    frmBtnWiz wiz(dir.path(), wizardFolder, nullptr);
    wiz.setFolder(dir.file("Docs"));
    wiz.Option1[4]->click();
    EXPECT_EQ(wiz.File1->count(), 1);
    EXPECT_EQ(wiz.File1->item(0)->text(), "Products.mnu");
    EXPECT_TRUE(wiz.Option2[1]->isHidden());
    EXPECT_EQ(wiz.Option2[2]->y(), 84);
    // Back to a document: the file list follows the folder list again.
    wiz.Option1[0]->click();
    EXPECT_EQ(wiz.File1->item(0)->text(), "Manual.txt");
    EXPECT_EQ(wiz.Option2[2]->y(), 104);
}

// With no background the dialog writes back.bmp into the record on opening, so it stays even after
// Cancel. DisplayPos 42 matches no option, so Option1[0] is checked and labelled Middle of Screen;
// Cancel leaves 42 in the record.
TEST_F(DialogTest, MenuDialog) {
    MenuTransfer t;
    t.DisplayPos = 42;
    t.AniRate = 150;
    t.DefText = "one\r\ntwo";
    {
        frmFormProps dlg(t, dir.path());
        // No background: the first bitmap, kept after Cancel.
        EXPECT_EQ(t.BackImage, "back.bmp");
        EXPECT_TRUE(dlg.Option1[0]->isChecked());
        EXPECT_EQ(dlg.PosiLabel->text(), "Middle of Screen");
        dlg.Option1[2]->click();
        EXPECT_EQ(dlg.PosiLabel->text(), "Top Right Corner");
        dlg.Command1[1]->click();
        EXPECT_EQ(t.DisplayPos, 42);
    }
    // Stored CRLF text shows with plain line breaks and is written back as CRLF; the rate 12.7 is
    // stored as 12, and Option1[2] stores position 2.
    frmFormProps dlg(t, dir.path());
    EXPECT_EQ(dlg.Text2->toPlainText(), "one\ntwo");
    dlg.Option1[2]->click();
    dlg.Text7->setText("12.7");
    dlg.Text1->setText("Main");
    dlg.Command1[0]->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(t.DisplayPos, 2);
    EXPECT_EQ(t.AniRate, 12);
    EXPECT_EQ(t.MenuCaption, "Main");
    EXPECT_EQ(t.DefText, "one\r\ntwo");
}

// Real 12 by 8 green bitmaps replace the two-byte files so the browser can make thumbnails. Each
// of the four browse buttons opens a modal browser child aimed at its own box and resets the
// status line once per opening; picking btn01d.bmp and OK puts it in that box, the icon box
// included.
TEST_F(DialogTest, ImageButtonsOpenTheBrowserForTheirBox) {
    for (const char* name : {"btn01u.bmp", "btn01a.bmp", "btn01d.bmp"}) {
        ASSERT_TRUE(testkit::writeBitmap(dir.file(name), testkit::solidImage({12, 8}, Qt::green)));
    }
    ButtonTransfer t = button();
    frmProperties dlg(t, {}, context());
    int resets = 0;
    dlg.services.resetStatus = [&resets] { ++resets; };
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_TRUE(dlg.Command5[slot]->isEnabled());
        dlg.Command5[slot]->click();
        frmBtnBrowse* browser = dlg.findChild<frmBtnBrowse*>();
        ASSERT_NE(browser, nullptr) << slot;
        EXPECT_EQ(browser->TargetCombo, slot);
        EXPECT_TRUE(browser->isModal());
        EXPECT_EQ(resets, slot + 1);
        int picked = -1;
        for (int k = 0; k < static_cast<int>(browser->picThumb.size()); ++k)
            if (browser->fileName(k) == "btn01d.bmp") picked = k;
        ASSERT_GE(picked, 0);
        browser->picThumb_Click(picked);
        browser->Command1_Click(0);
        // The browser remains a child of the dialog, so it is deleted before the next findChild,
        // which would otherwise return the old one.
        delete browser;
        EXPECT_EQ(dlg.Combo1[slot]->currentText(), "btn01d.bmp") << slot;
    }
    // Cancel leaves the box alone.
    dlg.Combo1[0]->setEditText("btn01u.bmp");
    dlg.Command5[0]->click();
    frmBtnBrowse* browser = dlg.findChild<frmBtnBrowse*>();
    ASSERT_NE(browser, nullptr);
    // Cancel closes the browser without touching the box.
    browser->Command1_Click(1);
    delete browser;
    EXPECT_EQ(dlg.Combo1[0]->currentText(), "btn01u.bmp");
}

// The help button calls helpContents directly. Clicking the Information label asks first; the
// scripted answers No then Yes mean the first click is declined and only the second opens help,
// taking the count from 1 to 2.
TEST_F(DialogTest, HelpButtonsAndInformationOpenTheHelp) {
    int opened = 0;
    ButtonTransfer t = button();
    frmProperties props(t, {}, context());
    props.services.helpContents = [&opened] { ++opened; };
    props.Command6->click();
    EXPECT_EQ(opened, 1);
    // "Information" asks first.
    ui.ui.messageAnswers = {MsgResult::No, MsgResult::Yes};
    for (int answer = 0; answer < 2; ++answer) {
        menutest::sendMouse(props.Label2, QEvent::MouseButtonPress, {2, 2});
        menutest::sendMouse(props.Label2, QEvent::MouseButtonRelease, {2, 2});
    }
    EXPECT_EQ(opened, 2);
    ASSERT_EQ(ui.ui.messages().size(), 2u);
    EXPECT_EQ(ui.ui.messages()[0].text,
              "For full information on commands, please see\rhelp under \"Button Command Summary\"\r\r"
              "Would you like to go to Help now?");
    EXPECT_EQ(ui.ui.messages()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(ui.ui.messages()[0].icon, platform::MsgIcon::Information);

    MenuTransfer m;
    // The menu dialog has its own services, so its help button needs a separate callback.
    frmFormProps menu(m, dir.path());
    menu.services.helpContents = [&opened] { ++opened; };
    menu.Command6->click();
    EXPECT_EQ(opened, 3);
}

// TransColor -1 starts the chooser on row 0. The chooser is a child of the dialog placed under the
// swatch's bottom-left corner; releasing on row 5 reports transparency index 13 with magenta,
// repaints the swatch, and OK stores 13.
TEST_F(DialogTest, TransparencySwatchOpensTheChooserOwnedByTheDialog) {
    MenuTransfer t;
    t.TransColor = -1;
    frmFormProps dlg(t, dir.path());
    dlg.show();
    std::vector<TransparencyChoice> closed;
    int resets = 0;
    dlg.services.transparencyClosed = [&closed](const TransparencyChoice& c) { closed.push_back(c); };
    dlg.services.resetStatus = [&resets] { ++resets; };
    menutest::sendMouse(dlg.Label2, QEvent::MouseButtonPress, {3, 3});
    menutest::sendMouse(dlg.Label2, QEvent::MouseButtonRelease, {3, 3});
    frmClrTrans* popup = dlg.findChild<frmClrTrans*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parentWidget(), &dlg);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(popup->chosenRow(), 0);
    EXPECT_EQ(popup->pos(), dlg.Label2->mapToGlobal(QPoint(0, dlg.Label2->height())));
    popup->Row_MouseDown(5);  // magenta
    popup->Row_MouseUp(5);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].chosenTransColor, 13);
    EXPECT_EQ(closed[0].chosenColor, menufile::colorValue(255, 0, 255));
    EXPECT_EQ(dlg.Label2->palette().color(QPalette::Window), QColor(255, 0, 255));
    dlg.Text1->setText("Main");
    dlg.Command1[0]->click();
    EXPECT_EQ(t.TransColor, 13);
}

// Two Next steps reach the target page; Return on the Docs entry only changes folder, leaving the
// wizard open with no outcome.
TEST_F(DialogTest, EnterInTheFolderListOpensTheFolderOnly) {
    frmBtnWiz wiz(dir.path(), wizardFolder, nullptr);
    wiz.show();
    wiz.backNext(1);
    wiz.backNext(1);
    ASSERT_EQ(wiz.pages->currentWidget(), wiz.targetPage);
    const auto docs = wiz.Dir1->findItems("Docs", Qt::MatchExactly);
    ASSERT_EQ(docs.size(), 1);
    wiz.Dir1->setCurrentItem(docs[0]);
    wiz.Dir1->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(wiz.Dir1, &enter);
    EXPECT_EQ(wiz.folder(), QDir::cleanPath(dir.file("Docs")));
    EXPECT_FALSE(wiz.outcome.has_value());
    EXPECT_TRUE(wiz.isVisible());
}

// Leaving the active-image box with a name that is not a file directly in the folder (missing, in
// the parent, or in a subfolder) restores btn01u.bmp and shows a message ending with the typed
// text.
TEST_F(DialogTest, LeavingAPictureBoxChecksTheName) {
    ButtonTransfer t = button();
    frmProperties dlg(t, {}, context());
    for (const char* typed : {"nothere.bmp", "../btn01a.bmp", "Docs/Manual.txt"}) {
        dlg.Combo1[1]->setEditText(typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(dlg.Combo1[1], &out);
        EXPECT_EQ(dlg.Combo1[1]->currentText(), "btn01u.bmp") << typed;
        EXPECT_EQ(ui.ui.messages().back().text,
                  QString("Dozudar Brisvan Menu Editor cannot find that file in its directory: \n") + typed);
    }
    const std::size_t before = ui.ui.messages().size();
    // A different letter case is accepted silently; the check lowercases because the box may hold
    // either spelling.
    dlg.Combo1[1]->setEditText("BTN01A.BMP");  // another letter case is found
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(dlg.Combo1[1], &out);
    EXPECT_EQ(ui.ui.messages().size(), before);
    EXPECT_EQ(dlg.Combo1[1]->currentText().toLower(), "btn01a.bmp");
}

// Entering the Up Image label reports index 32 with an anchor at the label's left edge and just
// below its combo box; the Refresh button reports 49 without an anchor, and the dialog's
// background reports -1.
TEST_F(DialogTest, HoverHelpAnchorsUnderTheBoxALabelNames) {
    ButtonTransfer t = button();
    // Outlives the dialog, whose filter may still be asked while it goes.
    std::vector<std::pair<int, std::optional<QPoint>>> asked;
    frmProperties dlg(t, {}, context());
    installHoverHelp(&dlg, [&asked](int index, std::optional<QPoint> anchor, QWidget*) {
        asked.emplace_back(index, anchor);
    });
    dlg.show();
    QLabel* up = nullptr;
    for (QLabel* l : dlg.findChildren<QLabel*>())
        if (l->text() == "Up Image") up = l;
    ASSERT_NE(up, nullptr);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(up, &enter);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, 32);
    ASSERT_TRUE(asked[0].second.has_value());
    EXPECT_EQ(asked[0].second->x(), up->mapToGlobal(QPoint(0, 0)).x());
    EXPECT_EQ(asked[0].second->y(), dlg.Combo1[0]->mapToGlobal(QPoint(0, dlg.Combo1[0]->height())).y());
    QApplication::sendEvent(dlg.Command2, &enter);  // "&Refresh": the anchor last set
    EXPECT_EQ(asked.back(), (std::pair<int, std::optional<QPoint>>{49, std::nullopt}));
    QApplication::sendEvent(&dlg, &enter);  // the background
    EXPECT_EQ(asked.back().first, -1);
}

// The wizard's menu folder is Menu, one level below the medium root, so commands come in two forms
// depending on where the chosen file lies.
TEST_F(DialogTest, WizardWritesChosenFilesInTheMenuFilesForm) {
    // The menu's folder lies below the medium's root; the wizard opens at the root.
    QDir(dir.path()).mkpath("Menu/tools");
    dir.write("Menu/tools/mark.sh", "x");
    struct Case {
        const char* folder;  // below the root
        QString name;        // the name box
        // The expected command, with backslash separators.
        const char* command;
    };
    // Files under the menu folder give a path relative to it; Docs lies outside and gives a
    // root-based path with a leading backslash; an empty name yields the folder with a trailing
    // backslash; a full or relative typed path overrides the chosen folder.
    const Case cases[] = {
        {"Menu/tools", "mark.sh", "tools\\mark.sh"},
        {"Docs", "Manual.txt", "\\Docs\\Manual.txt"},
        {"Docs", "", "\\Docs\\"},
        {"Docs", dir.file("Menu/tools/mark.sh"), "tools\\mark.sh"},  // a whole path typed in
        {"Menu", "tools\\mark.sh", "tools\\mark.sh"},
    };
    for (const Case& c : cases) {
        frmBtnWiz wiz(dir.file("Menu"), wizardFolder, nullptr);
        wiz.setFolder(dir.file(c.folder));
        wiz.backNext(1);
        wiz.backNext(1);
        wiz.Text1->setText(c.name);
        wiz.backNext(1);
        ASSERT_TRUE(wiz.outcome.has_value());
        EXPECT_EQ(wiz.outcome->command, c.command) << c.folder << " " << c.name.toStdString();
    }
}

// The wizard button resets the status line before the wizard shows, so the count is already 1
// while it is up; the action rejects it so the click returns.
TEST_F(DialogTest, WizardAndBackgroundListResetTheStatusLine) {
    int resets = 0;
    ButtonTransfer t = button();
    frmProperties props(t, {}, context());
    props.services.resetStatus = [&resets] { ++resets; };
    int resetsWhileUp = -1;
    testkit::DialogAnswers answers;
    answers.actions.push_back([&](QDialog* up) {
        if (qobject_cast<frmBtnWiz*>(up)) resetsWhileUp = resets;
        up->reject();
    });
    props.Command4->click();
    EXPECT_EQ(resetsWhileUp, 1);
    EXPECT_EQ(answers.opened.size(), 1);

    MenuTransfer m;
    frmFormProps menu(m, dir.path());
    menu.services.resetStatus = [&resets] { ++resets; };
    menu.show();
    // Opening the menu dialog's background list resets the status line again, taking the shared
    // count to 2.
    menu.Combo1->showPopup();
    EXPECT_EQ(resets, 2);
    menu.Combo1->hidePopup();
}

// A command the wizard builds starts with the arguments the wizard sets, none: the arguments of
// the button's old command do not go with it. The accessory text is the button's own and stays.
TEST_F(DialogTest, WizardCommandStartsWithoutTheOldArguments) {
    dir.write("Products.mnu", "x");
    ButtonTransfer t = button();
    t.Arguments = "mode fromwizard";
    t.AccText = "Opens the manual";
    frmProperties props(t, {}, context());
    testkit::DialogAnswers answers;
    // Inside the wizard: the sub-menu action, two Next steps to the name box holding the only .mnu
    // file, then Finish; the menu sits in the editor folder, so the bare name is the command.
    answers.actions.push_back([](QDialog* d) {
        auto* wiz = qobject_cast<frmBtnWiz*>(d);
        ASSERT_NE(wiz, nullptr);
        wiz->Option1[4]->click();  // a sub-menu
        wiz->Command2[1]->click();
        wiz->Command2[1]->click();
        EXPECT_EQ(wiz->Text1->text(), "Products.mnu");
        wiz->Command2[1]->click();  // Finish
    });
    props.Command4->click();
    EXPECT_EQ(answers.opened, QStringList{"Button Wizard"});
    EXPECT_EQ(props.Text2[0]->text(), "Products.mnu");
    // The arguments box is emptied, and OK commits the empty arguments while the accessory text
    // stays.
    EXPECT_EQ(props.Text2[1]->text(), "");
    EXPECT_EQ(props.Text3->toPlainText(), "Opens the manual");
    props.Command1[0]->click();
    EXPECT_EQ(t.Command, "Products.mnu");
    EXPECT_EQ(t.Arguments, "");
    EXPECT_EQ(t.AccText, "Opens the manual");
}

// Ctrl+V in a dialog's text box pastes the text another program copied where the cursor stands;
// with nothing on the clipboard (X's when no program owns it) it pastes nothing, and the dialog
// goes on to keep what the box held.
TEST_F(DialogTest, CtrlVInTheTextBoxes) {
    // The same paste check runs on three boxes, each with an empty and a filled clipboard, six
    // runs in all.
    enum class Box { MenuText, ButtonText, WizardMessage };
    testkit::DisplayInput input;
    for (const Box which : {Box::MenuText, Box::ButtonText, Box::WizardMessage}) {
        for (const bool copied : {false, true}) {
            SCOPED_TRACE(testing::Message() << "box " << static_cast<int>(which) << (copied ? ", text" : ", nothing"));
            MenuTransfer menu;
            menu.DefText = "Welcome";
            ButtonTransfer record = button();
            record.AccText = "Welcome";
            std::unique_ptr<QDialog> dialog;
            QPlainTextEdit* box = nullptr;
            std::function<QString()> okAndKept;  // OK, then what the dialog handed over
            switch (which) {
                case Box::MenuText: {
                    auto* d = new frmFormProps(menu, dir.path());
                    dialog.reset(d);
                    box = d->Text2;
                    okAndKept = [d, &menu] {
                        d->Command1[0]->click();
                        return menu.DefText;
                    };
                    break;
                }
                case Box::ButtonText: {
                    auto* d = new frmProperties(record, {}, context());
                    dialog.reset(d);
                    box = d->Text3;
                    okAndKept = [d, &record] {
                        d->Command1[0]->click();
                        return record.AccText;
                    };
                    break;
                }
                case Box::WizardMessage: {
                    // The wizard takes the message action and two Next steps to reach its message
                    // box, which is then filled with Welcome.
                    auto* d = new frmBtnWiz(dir.path(), wizardFolder);
                    dialog.reset(d);
                    d->Option1[static_cast<int>(WizardAction::Message)]->click();
                    d->Command2[1]->click();
                    d->Command2[1]->click();
                    box = d->Text3;
                    box->setPlainText("Welcome");
                    // Finishing yields the message command built from the box, so the expected
                    // value is wrapped with messageCommand.
                    okAndKept = [d] {
                        d->Command2[1]->click();  // Finish
                        return d->outcome ? d->outcome->command : QString();
                    };
                    break;
                }
            }
            dialog->show();
            ASSERT_TRUE(box->isVisible());
            input.advance(1000);
            input.keysTo(dialog.get());
            // Clicking near the right edge of the first line puts the cursor after Welcome, so a
            // paste appends.
            input.click(box->viewport(), {box->viewport()->width() - 10, 5});  // past the first line's end
            testkit::DisplayInput::deliver();
            ASSERT_TRUE(box->hasFocus());
            // An empty optional leaves the clipboard with no text at all, the case where the box
            // must keep Welcome.
            const testkit::ScopedClipboard clipboard(copied ? std::optional<QString>(QStringLiteral(" and more")) : std::nullopt);
            input.keyPress(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
            input.keyRelease(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
            testkit::DisplayInput::deliver();
            const QString expected = copied ? QStringLiteral("Welcome and more") : QStringLiteral("Welcome");
            // The box shows the pasted text, and OK or Finish must hand over the same text,
            // accepting the dialog.
            EXPECT_EQ(box->toPlainText(), expected);
            EXPECT_EQ(okAndKept(), which == Box::WizardMessage ? menufile::messageCommand(expected) : expected);
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
        }
    }
}
