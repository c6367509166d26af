// The button wizard's steps, apart from its pages.
#include <gtest/gtest.h>

#include "menu_editor/document/button_wizard.h"

using namespace menuloom;

namespace {

// Chooses the action on the first page, then presses Next `nexts` times. Two presses reach step
// three, and which page that is depends on the action.
ButtonWizard wizardAt(WizardAction action, int nexts) {
    ButtonWizard w;
    w.chooseAction(action);
    for (int k = 0; k < nexts; ++k) w.next();
    return w;
}

}  // namespace

// The default action walks Action, then MenuAction, then Target. Back is off only on the first
// page. Next reads "&Finish" on the third page, and one more press finishes the wizard.
TEST(ButtonWizard, StepsAndButtons) {
    ButtonWizard w;
    EXPECT_EQ(w.page(), WizardPage::Action);
    EXPECT_FALSE(w.backEnabled());
    EXPECT_EQ(w.nextCaption(), "&Next >>");
    w.next();
    EXPECT_EQ(w.page(), WizardPage::MenuAction);
    EXPECT_TRUE(w.backEnabled());
    w.next();
    EXPECT_EQ(w.page(), WizardPage::Target);
    EXPECT_EQ(w.nextCaption(), "&Finish");
    w.next();
    EXPECT_TRUE(w.finished());
}

// Step three's page for each action. Web site and email share the Address page, and a message gets
// MessageText. Both no-action kinds are already finished after two presses. The streamed action
// number names a failing case.
TEST(ButtonWizard, StepThreePagePerAction) {
    struct Case {
        WizardAction action;
        WizardPage page;
    } cases[] = {
        {WizardAction::Document, WizardPage::Target},    {WizardAction::Program, WizardPage::Target},
        {WizardAction::Folder, WizardPage::Target},      {WizardAction::WebSite, WizardPage::Address},
        {WizardAction::Email, WizardPage::Address},      {WizardAction::SubMenu, WizardPage::Target},
        {WizardAction::Message, WizardPage::MessageText}, {WizardAction::NoActionWithSound, WizardPage::Finished},
        {WizardAction::NoAction, WizardPage::Finished},
    };
    // Each case gets a fresh wizard, so an earlier case's choices cannot carry over.
    for (const auto& c : cases) EXPECT_EQ(wizardAt(c.action, 2).page(), c.page) << static_cast<int>(c.action);
}

// An email command is the typed address with "mailto:" in front, and Finish shows no path notice.
// flags() is static, so the menu-action flags never depend on the wizard's chosen action.
TEST(ButtonWizard, EmailGivesMailtoWithTheMenuAction) {
    ButtonWizard w = wizardAt(WizardAction::Email, 2);
    EXPECT_EQ(w.addressTitle(), "Step 3 - Email Address");
    EXPECT_FALSE(w.addressNoteShown());
    WizardTarget t;
    t.address = "someone@example.org";
    EXPECT_EQ(w.command(t), "mailto:someone@example.org");
    const auto f = ButtonWizard::flags(WizardMenuAction::Minimize, false);
    EXPECT_EQ(f.minimize(), 1);
    EXPECT_EQ(f.exitMenu(), 0);
    EXPECT_FALSE(w.pathNoticeAfterFinish());
}

// For NoAction the second page still offers "&Next >>", yet pressing it finishes the wizard. The
// command is empty for NoAction and "*" for NoActionWithSound. Close sets only exitMenu.
TEST(ButtonWizard, NoActionWithCloseFinishesOnStepTwo) {
    ButtonWizard w = wizardAt(WizardAction::NoAction, 1);
    EXPECT_EQ(w.nextCaption(), "&Next >>");
    w.next();
    EXPECT_TRUE(w.finished());
    EXPECT_EQ(w.command({}), "");
    const auto f = ButtonWizard::flags(WizardMenuAction::Close, false);
    EXPECT_EQ(f.exitMenu(), 1);
    EXPECT_EQ(f.minimize(), 0);
    EXPECT_EQ(f.restore(), 0);
    EXPECT_EQ(wizardAt(WizardAction::NoActionWithSound, 2).command({}), "*");
}

// A sub-menu offers no minimize choice, so the close option moves up to 84 instead of Document's
// 104. Its target page lists only *.mnu files of the editor folder, without a folder list, and its
// command is the bare file name.
TEST(ButtonWizard, SubMenuListsTheEditorFolderAndOffersRemainOrClose) {
    ButtonWizard w = wizardAt(WizardAction::SubMenu, 1);
    EXPECT_FALSE(w.minimizeOffered());
    EXPECT_EQ(w.closeOptionTop(), 84);
    EXPECT_EQ(w.menuActionQuestion(), "When the user goes to this sub-menu, I would like this menu to:");
    const WizardTargetPage p = w.targetPage();
    EXPECT_TRUE(p.editorFolderOnly);
    EXPECT_EQ(p.pattern, "*.mnu");
    EXPECT_FALSE(p.folderListShown);
    WizardTarget t;
    t.name = "Products.mnu";
    EXPECT_EQ(w.command(t), "Products.mnu");

    ButtonWizard doc = wizardAt(WizardAction::Document, 1);
    EXPECT_TRUE(doc.minimizeOffered());
    EXPECT_EQ(doc.closeOptionTop(), 104);
}

// With the second argument true, Minimize sets minimize and maximize but leaves restore and exit
// at 0. Both the minimize and restore boxes stay enabled.
TEST(ButtonWizard, MinimiseAfterExitLeavesBothBoxesEnabled) {
    const auto f = ButtonWizard::flags(WizardMenuAction::Minimize, true);
    EXPECT_EQ(f.minimize(), 1);
    EXPECT_EQ(f.exitMenu(), 0);
    EXPECT_EQ(f.restore(), 0);
    EXPECT_EQ(f.maximize(), 1);
    EXPECT_TRUE(f.minimizeEnabled());
    EXPECT_TRUE(f.restoreEnabled());
}

// Going back to the first page and choosing another action rebuilds step three for the new action.
// A message command is "$" followed by the text, with each CRLF replaced by the single character
// 0xB6.
TEST(ButtonWizard, BackAndChangeRebuildsStepThree) {
    ButtonWizard w = wizardAt(WizardAction::Document, 2);
    EXPECT_EQ(w.page(), WizardPage::Target);
    w.back();
    w.back();
    EXPECT_EQ(w.page(), WizardPage::Action);
    EXPECT_FALSE(w.backEnabled());
    w.chooseAction(WizardAction::Message);
    w.next();
    w.next();
    EXPECT_EQ(w.page(), WizardPage::MessageText);
    WizardTarget t;
    t.message = "Hello\r\nWorld";
    EXPECT_EQ(w.command(t), QString("$Hello") + QChar(0xB6) + "World");
}

// Document and folder commands are paths relative to the root, written with backslashes. The
// folder /media/cd/Docs under root /media/cd gives "\Docs\" for a folder and "\Docs\Manual.txt"
// for a document. When the folder is the root itself, only "\Manual.txt" is left. A web address
// passes through unchanged.
TEST(ButtonWizard, TargetCommands) {
    WizardTarget t;
    t.folder = "/media/cd/Docs";
    t.root = "/media/cd";
    t.name = "Manual.txt";
    EXPECT_EQ(wizardAt(WizardAction::Document, 2).command(t), "\\Docs\\Manual.txt");
    EXPECT_EQ(wizardAt(WizardAction::Folder, 2).command(t), "\\Docs\\");
    EXPECT_TRUE(wizardAt(WizardAction::Folder, 2).pathNoticeAfterFinish());
    EXPECT_FALSE(wizardAt(WizardAction::Folder, 2).targetPage().fileListShown);
    EXPECT_TRUE(wizardAt(WizardAction::Program, 2).targetPage().executables);
    t.folder = "/media/cd";
    EXPECT_EQ(wizardAt(WizardAction::Program, 2).command(t), "\\Manual.txt");
    t.address = "http://example.org/";
    EXPECT_EQ(wizardAt(WizardAction::WebSite, 2).command(t), "http://example.org/");
}
