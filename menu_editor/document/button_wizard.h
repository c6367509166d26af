#pragma once
// The button wizard's steps and what each shows, apart from its pages: the action chosen on
// step 1, the menu action on step 2 and the target on step 3 make a button command.
#include <QString>

#include "menufile/button_command.h"

namespace menuloom {

// Step 1's options, by the action number they carry.
enum class WizardAction {
    Document = 0,
    Program = 1,
    Folder = 2,
    WebSite = 3,
    SubMenu = 4,
    Message = 5,
    NoActionWithSound = 6,
    NoAction = 7,
    Email = 8,
};

enum class WizardPage { Action, MenuAction, Target, Address, MessageText, Finished };

// Step 2's options.
enum class WizardMenuAction { Remain, Minimize, Close };

// What step 3 asks for, as the chosen action needs it.
struct WizardTargetPage {
    QString prompt;
    QString pattern;         // file list pattern, ';' between patterns; empty: folders only
    bool fileListShown = true;
    bool folderListShown = true;  // the drive list goes with it
    bool editorFolderOnly = false;  // sub-menus: the editor folder's menus
    bool executables = false;       // programs: executable files too
};

// What the user typed or chose on step 3.
struct WizardTarget {
    QString folder;      // shown in the file list
    QString root;        // mount point of the folder's file system
    QString menuFolder;  // where the menu lies: targets below it are written relative to it
    QString name;        // the name box: a file of the folder, or a path typed into it
    QString address;
    QString message;
};

class ButtonWizard {
public:
    int step() const { return step_; }  // WizardStep: 0 to 3
    WizardAction action() const { return action_; }
    WizardPage page() const;

    void chooseAction(WizardAction a) { action_ = a; }
    void next();
    void back();

    bool backEnabled() const { return step_ != 0; }
    QString nextCaption() const;
    bool finished() const { return step_ >= 3; }

    // Step 2 for the chosen action.
    QString menuActionQuestion() const;
    bool minimizeOffered() const { return action_ != WizardAction::SubMenu; }
    int closeOptionTop() const { return minimizeOffered() ? 104 : 84; }

    // Step 3.
    WizardTargetPage targetPage() const;
    QString addressTitle() const;
    QString addressPrompt() const;
    bool addressNoteShown() const { return action_ == WizardAction::WebSite; }

    // Finish.
    QString command(const WizardTarget& target) const;
    static menufile::ExecutionFlags flags(WizardMenuAction menuAction, bool maximize);
    // Document, program and folder commands are followed by the note on paths.
    bool pathNoticeAfterFinish() const;
    static QString pathNotice();

private:
    int step_ = 0;
    WizardAction action_ = WizardAction::Document;
};

}  // namespace menuloom
