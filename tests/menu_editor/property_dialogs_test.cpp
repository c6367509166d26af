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

#include "menu_editor/windows/dialog_support.h"
#include "menu_editor/windows/frm_btn_wiz.h"
#include "menu_editor/windows/frm_form_props.h"
#include "menu_editor/windows/frm_properties.h"
#include "platform/medium.h"
#include "platform/testing/scripted_ui.h"
#include "support/temp_folder.h"

using namespace menuloom;
using platform::MsgResult;
using platform::fakes::ScopedScriptedUi;
using platform::fakes::UiCall;
using testsupport::TempFolder;

namespace {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"btn01u.bmp", "btn01a.bmp", "btn01d.bmp", "back.bmp", "icon.ico"})
            dir.write(name, "BM");
        QDir(dir.path()).mkdir("Docs");
        dir.write("Docs/Manual.txt", "x");
        platform::setMediumRootOverride(dir.path());
        wizardFolder = dir.path();
    }
    void TearDown() override { platform::setMediumRootOverride({}); }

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
    ButtonDialogContext context() { return {dir.path(), dir.path(), &wizardFolder}; }
    int beeps() const {
        int n = 0;
        for (const UiCall& c : ui.ui.calls) n += c.kind == UiCall::Beep;
        return n;
    }

    ScopedScriptedUi ui;
    TempFolder dir;
    QString wizardFolder;
};

}  // namespace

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
    EXPECT_EQ(dlg.Combo2->currentIndex(), 1);
    EXPECT_EQ(dlg.Combo3->currentIndex(), 0);  // a stored shortcut out of reach shows "none"
    EXPECT_EQ(dlg.Label4->text(), "2");
    EXPECT_EQ(dlg.Text1[0]->text(), "10");
    // Controls whose Parts come later are disabled.
    EXPECT_FALSE(dlg.Command5[0]->isEnabled());
    EXPECT_FALSE(dlg.Command6->isEnabled());

    // Turning exit off brings the remembered values back.
    dlg.Check1[1]->click();
    EXPECT_TRUE(dlg.Check1[0]->isEnabled());
    EXPECT_FALSE(dlg.Check1[0]->isChecked());
}

TEST_F(DialogTest, NewButtonTakesTheFirstBitmap) {
    ButtonTransfer t;
    frmProperties dlg(t, {}, context());
    EXPECT_EQ(dlg.Combo1[0]->currentText(), "back.bmp");
}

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
        dlg.Command1[1]->click();
        EXPECT_TRUE(t.UpImage.isEmpty());
    }
    {
        ButtonTransfer t = button();
        frmProperties dlg(t, {}, context());
        dlg.Text2[0]->setText("changed");
        dlg.close();
        EXPECT_EQ(t.UpImage, "btn01u.bmp");
        EXPECT_EQ(t.Command, "\\Docs\\Manual.txt");
    }
}

TEST_F(DialogTest, PositionBoxesPutTheOpeningValueBack) {
    ButtonTransfer t = button();
    frmProperties dlg(t, {}, context());
    for (const char* typed : {"", "-", "abc", "10000", "-3"}) {
        dlg.Text1[1]->setText("55");
        const int before = beeps();
        dlg.Text1[1]->setText(typed);
        EXPECT_EQ(dlg.Text1[1]->text(), "20") << typed;
        EXPECT_EQ(beeps(), before + 1) << typed;
    }
    dlg.Text1[1]->setText("9999");
    EXPECT_EQ(dlg.Text1[1]->text(), "9999");
}

TEST_F(DialogTest, DerivingNames) {
    ButtonTransfer t = button();
    frmProperties dlg(t, {}, context());
    dlg.Image1->click();
    EXPECT_EQ(dlg.Combo1[1]->currentText(), "btn01a.bmp");
    EXPECT_EQ(dlg.Combo1[2]->currentText(), "btn01d.bmp");
    EXPECT_TRUE(ui.ui.messages().empty());

    dlg.Combo1[0]->setEditText("u.bm");
    dlg.Image1->click();
    ASSERT_EQ(ui.ui.messages().size(), 2u);
    EXPECT_TRUE(ui.ui.messages()[0].text.startsWith("Could not find the active image: \n"));
    EXPECT_EQ(dlg.Combo1[1]->currentText(), "btn01a.bmp");
}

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
    dlg.applyWizard(wiz.outcome->command, wiz.outcome->flags);
    EXPECT_EQ(dlg.Text2[0]->text(), "mailto:someone@example.org");
    EXPECT_TRUE(dlg.Check1[0]->isChecked());
    EXPECT_FALSE(dlg.Check1[1]->isChecked());
    EXPECT_TRUE(dlg.Check1[0]->isEnabled());
    EXPECT_TRUE(dlg.Check1[2]->isEnabled());
}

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
        EXPECT_EQ(wiz.outcome->command, "\\Docs\\Manual.txt");
        EXPECT_EQ(wiz.outcome->flags.exitMenu(), 1);
        ASSERT_EQ(ui.ui.messages().size(), 1u);
        EXPECT_TRUE(ui.ui.messages()[0].text.startsWith("The Command Wizard has now filled out"));
    }
    frmBtnWiz second(dir.path(), wizardFolder, nullptr);
    EXPECT_EQ(second.folder(), QDir::cleanPath(dir.file("Docs")));
}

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
        EXPECT_FALSE(dlg.Label2->isEnabled());  // the transparency chooser comes later
        dlg.Option1[2]->click();
        EXPECT_EQ(dlg.PosiLabel->text(), "Top Right Corner");
        dlg.Command1[1]->click();
        EXPECT_EQ(t.DisplayPos, 42);
    }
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

TEST_F(DialogTest, LeavingAPictureBoxChecksTheName) {
    ButtonTransfer t = button();
    frmProperties dlg(t, {}, context());
    for (const char* typed : {"nothere.bmp", "../btn01a.bmp", "Docs/Manual.txt"}) {
        dlg.Combo1[1]->setEditText(typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(dlg.Combo1[1], &out);
        EXPECT_EQ(dlg.Combo1[1]->currentText(), "btn01u.bmp") << typed;
        EXPECT_EQ(ui.ui.messages().back().text, "Dozudar Brisvan Menu Editor cannot find that file in its directory.");
    }
    const std::size_t before = ui.ui.messages().size();
    dlg.Combo1[1]->setEditText("BTN01A.BMP");  // another letter case is found
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(dlg.Combo1[1], &out);
    EXPECT_EQ(ui.ui.messages().size(), before);
    EXPECT_EQ(dlg.Combo1[1]->currentText().toLower(), "btn01a.bmp");
}

TEST_F(DialogTest, HoverHelpAnchorsUnderTheBoxALabelNames) {
    ButtonTransfer t = button();
    frmProperties dlg(t, {}, context());
    std::vector<std::pair<int, std::optional<QPoint>>> asked;
    installHoverHelp(&dlg, [&asked](int index, std::optional<QPoint> anchor) { asked.emplace_back(index, anchor); });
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
