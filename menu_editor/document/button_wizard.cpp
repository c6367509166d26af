/*
 * Runs the button wizard as a small state machine over step_, 0 to 3, and the chosen action_.
 * page() maps the pair to the page shown, next() and back() move the step, and the caption and
 * prompt methods give the text of steps 2 and 3 for the action. On Finish, command() turns what
 * step 3 collected into the button's command, and flags() turns step 2's choice into execution
 * flags. next() reads the action, so chooseAction must come before moving past step 1 for the
 * no-action skip to apply.
 */
#include "button_wizard.h"

namespace menuloom {

// Step 2 depends on the action: web site and email ask for an address, a message asks for its
// text, and every other action gets the file and folder target page. Any step from 3 up is
// Finished.
WizardPage ButtonWizard::page() const {
    switch (step_) {
    case 0: return WizardPage::Action;
    case 1: return WizardPage::MenuAction;
    case 2:
        switch (action_) {
        case WizardAction::WebSite:
        case WizardAction::Email: return WizardPage::Address;
        case WizardAction::Message: return WizardPage::MessageText;
        default: return WizardPage::Target;
        }
    default: return WizardPage::Finished;
    }
}

// Capped at 3, so Next after finishing does nothing.
void ButtonWizard::next() {
    if (step_ >= 3) return;
    ++step_;
    // The two no-action kinds have no step 3: Next on step 2 finishes.
    if (step_ == 2 && (action_ == WizardAction::NoActionWithSound || action_ == WizardAction::NoAction)) step_ = 3;
}

// Moves one step at a time and stops at 0.
void ButtonWizard::back() {
    if (step_ > 0) --step_;
}

// Step 2 is the last page with a Next button, so its caption is Finish.
QString ButtonWizard::nextCaption() const {
    return step_ == 2 ? QStringLiteral("&Finish") : QStringLiteral("&Next >>");
}

QString ButtonWizard::menuActionQuestion() const {
    if (action_ == WizardAction::SubMenu)
        return QStringLiteral("When the user goes to this sub-menu, I would like this menu to:");
    return QStringLiteral("When the user clicks this button, I would like Dozudar Brisvan to:");
}

// A program adds executables to the list. A folder hides the file list so only folders can be
// picked. A sub-menu hides the folder and drive lists and keeps to the editor folder's .mnu files.
// Every other action lists all files.
WizardTargetPage ButtonWizard::targetPage() const {
    WizardTargetPage p;
    const QString filePrompt = QStringLiteral("Locate the file you would like Dozudar Brisvan to open below:");
    switch (action_) {
    case WizardAction::Program:
        p.prompt = QStringLiteral("Locate the program you would like Dozudar Brisvan to start below:");
        p.pattern = QStringLiteral("*.exe;*.com;*.bat");
        p.executables = true;
        break;
    case WizardAction::Folder:
        p.prompt = QStringLiteral("Locate the directory you would like Dozudar Brisvan to open below:");
        p.fileListShown = false;
        break;
    case WizardAction::SubMenu:
        p.prompt = filePrompt;
        p.pattern = QStringLiteral("*.mnu");
        p.folderListShown = false;
        p.editorFolderOnly = true;
        break;
    default:
        p.prompt = filePrompt;
        p.pattern = QStringLiteral("*.*");
        break;
    }
    return p;
}

QString ButtonWizard::addressTitle() const {
    return action_ == WizardAction::Email ? QStringLiteral("Step 3 - Email Address")
                                          : QStringLiteral("Step 3 - Internet Address");
}

QString ButtonWizard::addressPrompt() const {
    if (action_ == WizardAction::Email) return QStringLiteral("Enter the email address you want the email sent to:");
    return QStringLiteral(
        "Enter the Internet address you would like the user to be taken to when they click this button:");
}

// Example for a document: folder "/cd/docs" and name "a\b.txt" become "a/b.txt" and then
// "/cd/docs/a/b.txt". A name starting with '/' is kept as the full path. A sub-menu's command is
// the name as typed, and NoAction gives an empty command. The final return covers values outside
// the enumerators.
QString ButtonWizard::command(const WizardTarget& t) const {
    switch (action_) {
    case WizardAction::Document:
    case WizardAction::Program: {
        // No name is the folder alone, which reads as a folder command.
        if (t.name.isEmpty()) return menufile::chosenPathCommand(t.folder, true, t.menuFolder, t.root);
        QString name = t.name;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString path = name.startsWith(QLatin1Char('/')) ? name : t.folder + QLatin1Char('/') + name;
        return menufile::chosenPathCommand(path, false, t.menuFolder, t.root);
    }
    case WizardAction::Folder: return menufile::chosenPathCommand(t.folder, true, t.menuFolder, t.root);
    case WizardAction::WebSite: return t.address;
    case WizardAction::SubMenu: return t.name;
    case WizardAction::Message: return menufile::messageCommand(t.message);
    case WizardAction::NoActionWithSound: return menufile::noActionWithSoundCommand();
    case WizardAction::NoAction: return {};
    case WizardAction::Email: return menufile::emailCommand(t.address);
    }
    return {};
}

// Each flag is 1 or 0, in the order minimize, close, maximize, with the fourth always 0. Remain
// sets neither of the first two.
menufile::ExecutionFlags ButtonWizard::flags(WizardMenuAction menuAction, bool maximize) {
    return menufile::ExecutionFlags(menuAction == WizardMenuAction::Minimize ? 1 : 0,
                                    menuAction == WizardMenuAction::Close ? 1 : 0, maximize ? 1 : 0, 0);
}

// These three actions are exactly those whose command is a path built by chosenPathCommand.
bool ButtonWizard::pathNoticeAfterFinish() const {
    return action_ == WizardAction::Document || action_ == WizardAction::Program || action_ == WizardAction::Folder;
}

QString ButtonWizard::pathNotice() {
    return QStringLiteral("The Command Wizard has now filled out the command parameters for you.\n\nIf you plan to "
                          "move the files when you write the CD, you should adjust any\npaths in the command now.");
}

}  // namespace menuloom
