#pragma once
// The editor's windows for a test: MDIForm1 with its real property dialogs, built as the program
// builds them, over scratch folders, with scripted message boxes and name dialogs, and the
// dialogs that open answered from a script.
#include <QObject>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "menu_editor/windows/editor_windows.h"
#include "menu_editor/windows/menu_name_dialogs.h"
#include "platform/testing/scripted_ui.h"
#include "temp_folder.h"

class QDialog;

class QAction;

namespace menuloom {
class EditorToolbar;
class frmDocument;
class MenuCanvas;
class StatusLine;
}

namespace testkit {

// The start and file name dialogs, answered in order; every question is noted by its caption.
class ScriptedNameDialogs final : public menuloom::MenuNameDialogs {
public:
    std::deque<menuloom::StartAnswer> startAnswers;  // empty: Cancel
    std::deque<QString> nameAnswers;                 // empty: Cancel
    QStringList captions;
    std::function<void()> onFileName;  // the file name dialog is up
    menuloom::StartAnswer start(QWidget* parent, const QString& folder) override;
    QString fileName(QWidget* parent, const QString& caption, const QString& folder) override;
};

// Answers each modal dialog that opens with the next action of the script, once its own event
// loop runs. A dialog with no action left is cancelled and noted as unanswered.
class DialogAnswers final : public QObject {
public:
    DialogAnswers();
    ~DialogAnswers() override;

    std::deque<std::function<void(QDialog*)>> actions;
    QStringList opened;      // the captions of the dialogs answered, in order
    QStringList unanswered;  // the captions of those cancelled for want of an action

    // OK: the dialog's default button clicked.
    static void clickOk(QDialog* dialog);
    // Enter pressed in the control that has the dialog's focus.
    static void pressEnter(QDialog* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The windows' controls, found by their object names: a menu item ("mnuSave",
// "mnuMenuName0"), the picture toolbar and the status line. A name not found fails the test.
QAction* menuItem(const QObject* window, const QString& name);
menuloom::EditorToolbar* pictureToolbar(const QObject* window);
menuloom::StatusLine* statusLine(const QObject* window);
// A menu window's canvas ("picBack").
menuloom::MenuCanvas* menuCanvas(const QObject* menuWindow);

class MenuloomWindowsTest : public ::testing::Test {
protected:
    void TearDown() override;
    // Builds and shows the editor over `dir` as it stands (settings and the menu list are read
    // at construction).
    void openEditor(const QString& siteAddress = {});
    // The program's start with this command line: the window of the menu it opened.
    menuloom::frmDocument* open(const QString& commandLine);
    QStringList messageTexts() const { return ui.ui.messageTexts(); }

    platform::fakes::ScopedScriptedUi ui;
    TempFolder dir, config, undo;
    ScriptedNameDialogs names;
    DialogAnswers dialogs;
    std::unique_ptr<menuloom::EditorWindows> windows;
    menuloom::MDIForm1* form = nullptr;
};

}  // namespace testkit
