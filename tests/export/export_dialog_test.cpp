// The menu export dialog: its step box rules, defaults and kit check.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <optional>

#include "designer/export/export_step_rules.h"
#include "designer/export/frm_brisvan.h"
#include "platform/testing/scripted_ui.h"
#include "platform/text_box.h"
#include "support/display_input.h"
#include "support/scoped_clipboard.h"
#include "support/temp_folder.h"
#include "support/waiting.h"

using namespace imageout;

namespace {

// Steps written as twelve characters: 'x' checked and enabled, 'o' unchecked and enabled,
// 'X' checked and disabled, 'O' unchecked and disabled.
ExportSteps stepsOf(const char* text) {
    // Reads exactly kExportStepCount characters. A step is checked for 'x' or 'X' and enabled for
    // either lowercase letter.
    ExportSteps s;
    for (int k = 0; k < kExportStepCount; ++k) {
        const char c = text[k];
        // The braces fill checked first, then enabled, matching what textOf reads back.
        s[static_cast<std::size_t>(k)] = {c == 'x' || c == 'X', c == 'x' || c == 'o'};
    }
    return s;
}

std::string textOf(const ExportSteps& s) {
    std::string out;
    // The inverse of stepsOf, so a failing case prints in the same twelve-letter form as the
    // table.
    for (const ExportStep& step : s) out += step.checked ? (step.enabled ? 'x' : 'X') : (step.enabled ? 'o' : 'O');
    return out;
}

}  // namespace

TEST(ExportStepRules, ClickedBoxes) {
    struct Case {
        const char* before;  // the clicked box already shows its new check mark
        int clicked;
        const char* after;
        bool message;
        int focus;
    };
    // Each case lists the boxes after the click has already toggled the clicked box; clickStepBox
    // then adjusts the others. message says whether the warning shows, and focus is the box index
    // that takes focus, or -1. In the first row, unchecking box 1 turns box 9 into 'O' and box 11
    // into 'X' and asks for the warning. Clicks on boxes 0, 4, 7 and 11 change nothing.
    const Case cases[] = {
        {"xoxxxxxxxxxx", 1, "xoxxxxxxxOxX", true, -1},   // unchecking the background disables the menu file
        {"xxoxxxxxxxxx", 2, "xxoxxxxxxOxX", true, -1},
        {"xxxxxxxxxOxX", 1, "xxxxxxxxxxxx", false, -1},  // checking it again brings both back
        {"xxxxxxxxxOoX", 2, "xxxxxxxxxxoX", false, -1},  // box 11 stays off while box 10 is unchecked
        {"xoxxxxxxxOxX", 1, "xoxxxxxxxOxX", true, -1},
        {"xxxoxxxxxxxx", 3, "xxxoXXxxxxxx", false, -1},  // the active group greys with its marks
        {"xxxxXXxxxxxx", 3, "xxxxxxxxxxxx", false, -1},
        {"xxxxxxoxxxxx", 6, "xxxxxxoXXxxx", false, -1},
        {"xxxxxxxXXxxx", 6, "xxxxxxxxxxxx", false, -1},
        {"xxxxxoxxxxxx", 5, "xxxoXXxxxxxx", false, 3},   // a save box switches its whole group off
        {"xxxxxxxxoxxx", 8, "xxxxxxoXXxxx", false, 6},
        {"xxxxxxxxxoxx", 9, "xxxxxxxxxoxX", false, -1},
        {"xxxxxxxxxxoX", 9, "xxxxxxxxxxoX", false, -1},
        {"xxxxxxxxxxox", 10, "xxxxxxxxxxoX", false, -1},
        {"xxxxxxxxxxxX", 10, "xxxxxxxxxxxx", false, -1},
        {"xxxxxxxxxoxX", 10, "xxxxxxxxxoxX", false, -1},
        {"oxxxxxxxxxxx", 0, "oxxxxxxxxxxx", false, -1},
        {"xxxxoxxxxxxx", 4, "xxxxoxxxxxxx", false, -1},
        {"xxxxxxxoxxxx", 7, "xxxxxxxoxxxx", false, -1},
        {"xxxxxxxxxxxo", 11, "xxxxxxxxxxxo", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " click " + std::to_string(c.clicked));
        ExportSteps s = stepsOf(c.before);
        const StepClickEffect e = clickStepBox(s, c.clicked);
        EXPECT_EQ(textOf(s), c.after);
        EXPECT_EQ(e.showMessage, c.message);
        EXPECT_EQ(e.focus, c.focus);
    }
}

TEST(ExportStepRules, TheRulesLookOnlyAtTheClickedBox) {
    // Unchecking box 1 and then box 2 greys boxes 9 and 11. Rechecking box 1 brings them back even
    // though box 2 is still off, because only the clicked box is consulted.
    ExportSteps s = stepsOf("xxxxxxxxxxxx");
    s[1].checked = false;
    clickStepBox(s, 1);
    s[2].checked = false;
    clickStepBox(s, 2);
    s[1].checked = true;
    clickStepBox(s, 1);
    EXPECT_EQ(textOf(s), "xxoxxxxxxxxx");
}

TEST(ExportStepRules, DefaultTextColourIsTheDisplayColourDividedByFour) {
    // Each byte of the packed value, lowest first, is divided by four and rounded half to even. So
    // 50/4 = 12.5 gives 12, 255/4 = 63.75 gives 64, 6/4 = 1.5 gives 2 and 2/4 = 0.5 gives 0.
    EXPECT_EQ(defaultTextColor(200 + 256 * 100 + 65536 * 50), (std::array<int, 3>{50, 25, 12}));
    EXPECT_EQ(defaultTextColor(255 + 256 * 6 + 65536 * 2), (std::array<int, 3>{64, 2, 0}));
    EXPECT_EQ(defaultTextColor(10 + 256 * 14 + 65536 * 18), (std::array<int, 3>{2, 4, 4}));  // 2.5, 3.5, 4.5
}

class ExportDialog : public ::testing::Test {
protected:
    // Writes a one-byte file for every name in playerFiles(), so each dialog finds a complete kit
    // in a fresh folder. scripted collects the message box calls, so the tests can count them.
    void SetUp() override {
        for (const QString& f : playerFiles()) kit.write(f, "x");
    }
    testkit::TempFolder kit;
    platform::fakes::ScopedScriptedUi scripted;
};

TEST_F(ExportDialog, OpensWithItsDesignValues) {
    // The display colour gives slider values 50, 25 and 12, which are 32, 19 and 0c in hex, the
    // colour the label's style sheet must hold.
    frmBrisvan dialog(nullptr, 200 + 256 * 100 + 65536 * 50, kit.path(), {});
    EXPECT_EQ(dialog.windowTitle(), "Export to Dozudar Brisvan menu...");
    // A complete kit raises no message while the dialog is built.
    EXPECT_TRUE(scripted.ui.calls.empty());
    for (QCheckBox* box : dialog.Check1) EXPECT_TRUE(box->isChecked() && box->isEnabled());
    EXPECT_EQ(dialog.Check1[2]->text(), "Save \"up\" button images");
    EXPECT_EQ(dialog.Text1->text(), "brisvan");
    EXPECT_TRUE(dialog.Text2->text().endsWith("/Brisvan1/"));
    EXPECT_EQ(dialog.Text4->text(), "Dozudar Brisvan Menu");
    EXPECT_EQ(dialog.Text3->toPlainText(), "Welcome to my menu!");
    EXPECT_EQ(dialog.HScroll1[0]->value(), 50);
    EXPECT_EQ(dialog.HScroll1[1]->value(), 25);
    EXPECT_EQ(dialog.HScroll1[2]->value(), 12);
    EXPECT_TRUE(dialog.Label4->styleSheet().contains("#32190c"));
    EXPECT_FALSE(dialog.Check2->isChecked());
    EXPECT_FALSE(dialog.Command2->isEnabled());  // no help viewer
    // List1 shows one entry per kit file found.
    EXPECT_EQ(dialog.List1->count(), playerFiles().size());
}

// Every caption of the dialog shows whole: each label, check box and button is as large as its
// text needs and lies inside its group, and each group inside the dialog.
TEST_F(ExportDialog, EveryCaptionShowsWhole) {
    frmBrisvan dialog(nullptr, 0, kit.path(), {});
    int checked = 0;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        // Only labels with text, buttons and group boxes count as captioned, and hidden widgets
        // are skipped.
        const bool captioned = (label && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(w) ||
                               qobject_cast<QGroupBox*>(w);
        if (!captioned || w->isHidden()) continue;
        ++checked;
        const QString name = label ? label->text() : w->objectName() + " " + w->metaObject()->className();
        // Group boxes are only checked for lying inside their parent; their size hint is not
        // compared.
        if (!qobject_cast<QGroupBox*>(w)) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << name.toStdString();
            EXPECT_GE(w->height(), w->sizeHint().height()) << name.toStdString();
        }
        // The parent's rect and the child's geometry are both in the parent's coordinates, so
        // containment means fully visible inside it.
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name.toStdString();
    }
    EXPECT_GE(checked, 12 + 9);  // the steps and the labels at least
    // isVisibleTo also catches a step box inside a hidden parent, which isHidden alone would not.
    for (const QCheckBox* step : dialog.Check1) EXPECT_TRUE(step->isVisibleTo(&dialog));
}

TEST_F(ExportDialog, MissingKitFilesAreDroppedWithOneMessage) {
    QFile::remove(kit.file("click.wav"));
    // Two of the kit files are removed, but the rest stay.
    QFile::remove(kit.file("Brisvan"));
    frmBrisvan dialog(nullptr, 0, kit.path(), {});
    // Both missing files are reported in a single message.
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(scripted.ui.messages()[0].text, kKitFilesMissingMessage);
    EXPECT_EQ(dialog.List1->count(), playerFiles().size() - 2);
    EXPECT_TRUE(dialog.List1->findItems("click.wav", Qt::MatchExactly).isEmpty());
    // The copy step stays enabled because other kit files are still there.
    EXPECT_TRUE(dialog.Check1[kCopyPlayerFiles]->isEnabled());
}

TEST_F(ExportDialog, AnEmptyKitDisablesTheCopyButNotTheEditor) {
    testkit::TempFolder empty;
    // The kit path names a file that does not exist inside a fresh folder, so no kit file is
    // found.
    frmBrisvan dialog(nullptr, 0, empty.file("none"), {});
    EXPECT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(dialog.List1->count(), 0);
    EXPECT_FALSE(dialog.Check1[kCopyPlayerFiles]->isEnabled());
    // The editor step does not depend on the kit and stays checked and enabled.
    EXPECT_TRUE(dialog.Check1[kOpenEditor]->isEnabled());
    EXPECT_TRUE(dialog.Check1[kOpenEditor]->isChecked());
}

TEST_F(ExportDialog, ClickingBoxesFollowsTheRules) {
    frmBrisvan dialog(nullptr, 0, kit.path(), {});
    dialog.show();
    // A real mouse click at x = 5 hits the check box and runs the rules as a user's click would.
    QTest::mouseClick(dialog.Check1[5], Qt::LeftButton, {}, QPoint(5, dialog.Check1[5]->height() / 2));
    // Unchecking save box 5 switches its whole group: box 3 is unchecked, and boxes 4 and 5 stay
    // checked but greyed.
    EXPECT_FALSE(dialog.Check1[3]->isChecked());
    EXPECT_TRUE(dialog.Check1[4]->isChecked() && !dialog.Check1[4]->isEnabled());
    EXPECT_TRUE(dialog.Check1[5]->isChecked() && !dialog.Check1[5]->isEnabled());
    // Unchecking box 2 while box 1 is checked shows the exclamation warning, unchecks and greys
    // box 9, and greys box 11.
    QTest::mouseClick(dialog.Check1[2], Qt::LeftButton, {}, QPoint(5, dialog.Check1[2]->height() / 2));
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(scripted.ui.messages()[0].text, kStepNeededMessage);
    EXPECT_EQ(scripted.ui.messages()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_FALSE(dialog.Check1[9]->isEnabled() || dialog.Check1[9]->isChecked());
    EXPECT_FALSE(dialog.Check1[11]->isEnabled());
}

TEST_F(ExportDialog, BeginHandsOverTheSettingsAndClosesUnlessTheExportAsksToStay) {
    std::vector<MenuExportOptions> begun;
    ExportEnd answer = ExportEnd::StayOpen;
    // The callback receives the settings when Begin is pressed, and its return value decides
    // whether the dialog stays open; the first run answers StayOpen.
    frmBrisvan dialog(nullptr, 0, kit.path(), [&](const MenuExportOptions& o) {
        begun.push_back(o);
        return answer;
    });
    dialog.show();
    dialog.Text3->setPlainText("Two\nlines");
    dialog.HScroll1[1]->setValue(128);
    dialog.Check2->setChecked(true);
    // Command1[0] is Begin.
    dialog.Command1[0]->click();
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    // The single line break typed into Text3 is handed over as CRLF.
    EXPECT_EQ(begun[0].defaultText, "Two\r\nlines");
    EXPECT_EQ(begun[0].green, 128);
    EXPECT_TRUE(begun[0].transparency);
    EXPECT_EQ(begun[0].kitFolder, kit.path());
    EXPECT_EQ(begun[0].playerFiles, playerFiles());
    answer = ExportEnd::Finished;
    // With Finished the same button closes the dialog as accepted.
    dialog.Command1[0]->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ExportDialog, EscapeAndTheCloseBoxDoNothingWhileARunIsGoing) {
    std::vector<bool> shownDuringRun;
    frmBrisvan* self = nullptr;
    // The callback runs inside the Begin click. The Escape key and close() it issues arrive while
    // the run is going, and the dialog must stay shown.
    frmBrisvan dialog(nullptr, 0, kit.path(), [&](const MenuExportOptions&) {
        QTest::keyClick(self, Qt::Key_Escape);
        shownDuringRun.push_back(self->isVisible());
        self->close();
        shownDuringRun.push_back(self->isVisible());
        return ExportEnd::Finished;
    });
    self = &dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.Command1[0]->click();
    // Both checks, after Escape and after close(), found the dialog still shown.
    EXPECT_EQ(shownDuringRun, (std::vector<bool>{true, true}));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "the run ends the dialog as a finished export";
    // Once the run is over, Escape cancels again.
    dialog.show();
    // With no run active, Escape rejects the dialog again.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ExportDialog, FocusSelectsTheWholeCaptionAndText) {
    frmBrisvan dialog(nullptr, 0, kit.path(), {});
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Tab-reason focus selects the whole text; processEvents delivers the focus events before the
    // check.
    dialog.Text4->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(dialog.Text4->selectedText(), "Dozudar Brisvan Menu");
    dialog.Text3->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(dialog.Text3->textCursor().selectedText(), "Welcome to my menu!");
}

// The caption and the default text keep their cursor when the keyboard comes back to them from
// their own context menu, or with their window made active again: the next key types on.
TEST_F(ExportDialog, TheKeyboardComingBackKeepsTheCaptionsAndTextsCursor) {
    testkit::DisplayInput input;
    // Four runs, each with a fresh dialog: the caption box or the default text, regained either
    // through its context menu or by reactivating the window.
    for (const bool caption : {true, false}) {
        for (const bool fromMenu : {true, false}) {
            SCOPED_TRACE(testing::Message() << (caption ? "caption" : "default text") << ", "
                                            << (fromMenu ? "context menu" : "window active again"));
            frmBrisvan dialog(nullptr, 0, kit.path(), {});
            dialog.show();
            // Input is sent only once the window is exposed, so it reaches a shown window.
            ASSERT_TRUE(testkit::waitUntil([&] { return dialog.windowHandle()->isExposed(); }));
            QWidget* box = caption ? static_cast<QWidget*>(dialog.Text4) : dialog.Text3;
            // For the plain text box, clicks go to its viewport, the widget that takes mouse
            // input.
            QWidget* area = caption ? box : dialog.Text3->viewport();
            const auto text = [&] { return caption ? dialog.Text4->text() : dialog.Text3->toPlainText(); };
            const QString before = text();
            input.advance(1000);
            input.keysTo(&dialog);
            input.click(area, {10, 5});
            testkit::DisplayInput::deliver();
            // The click's focus selected everything. End moves the cursor past that selection, so
            // TYP is appended instead of replacing the text.
            input.keyPress(Qt::Key_End);
            input.keyRelease(Qt::Key_End);
            for (const char c : {'T', 'Y', 'P'}) {
                input.keyPress(c, QString(QChar::fromLatin1(c)));
                input.keyRelease(c, QString(QChar::fromLatin1(c)));
            }
            testkit::DisplayInput::deliver();
            ASSERT_TRUE(box->hasFocus());
            ASSERT_EQ(text(), before + "TYP");
            QString expected = before + "TYP";
            // The clipboard holds " and more" for the paste, and is restored when the run ends.
            const testkit::ScopedClipboard clipboard(QStringLiteral(" and more"));
            if (fromMenu) {
                input.advance(1000);
                input.press(area, {10, 5}, Qt::RightButton);
                input.advance(20);
                input.release(area, {10, 5}, Qt::RightButton);
                testkit::DisplayInput::deliver();
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr) << "no context menu";
                QAction* paste = nullptr;
                for (QAction* a : menu->actions())
                    if (a->text().startsWith(QStringLiteral("&Paste"))) paste = a;
                ASSERT_NE(paste, nullptr);
                input.advance(500);
                input.click(menu, menu->actionGeometry(paste).center());
                // Paste inserts at the end cursor, after TYP.
                expected += " and more";
            } else {
                // Activating nothing takes the keyboard away from the dialog, and the box loses
                // focus before the dialog is reactivated.
                input.activate(nullptr);
                testkit::DisplayInput::deliver();
                ASSERT_FALSE(box->hasFocus());
                input.activate(&dialog);
            }
            testkit::DisplayInput::deliver();
            ASSERT_TRUE(box->hasFocus()) << "the keyboard back in the box";
            input.keyPress(Qt::Key_X, QStringLiteral("x"));
            input.keyRelease(Qt::Key_X, QStringLiteral("x"));
            testkit::DisplayInput::deliver();
            // The x must land after TYP or the pasted text. A box that reselected everything on
            // regaining focus would replace the text instead.
            EXPECT_EQ(text(), expected + "x");
        }
    }
}

TEST_F(ExportDialog, ShowsTheNamesAndHighlightsTheRunningStep) {
    frmBrisvan dialog(nullptr, 0, kit.path(), {});
    // showNames fills the name box and the folder box.
    dialog.showNames("demo", "/tmp/x/");
    EXPECT_EQ(dialog.Text1->text(), "demo");
    EXPECT_EQ(dialog.Text2->text(), "/tmp/x/");
    const QColor normal = dialog.Check1[4]->palette().color(QPalette::WindowText);
    // While highlighted, the step's background is the dialog's active highlight colour;
    // unhighlighting restores its normal text colour.
    dialog.highlightStep(4, true);
    EXPECT_EQ(dialog.Check1[4]->palette().color(QPalette::Window), dialog.palette().color(QPalette::Active, QPalette::Highlight));
    dialog.highlightStep(4, false);
    EXPECT_EQ(dialog.Check1[4]->palette().color(QPalette::WindowText), normal);
    dialog.disableCommands();
    // disableCommands greys both Command1 buttons.
    EXPECT_FALSE(dialog.Command1[0]->isEnabled() || dialog.Command1[1]->isEnabled());
}

// The click into the default text selects it all; Ctrl+V then puts the text another program
// copied in its place, and with nothing on the clipboard (X's when no program owns it) leaves it
// as it was, for Begin to hand over.
TEST_F(ExportDialog, CtrlVInTheDefaultText) {
    testkit::DisplayInput input;
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "text" : "nothing");
        std::vector<MenuExportOptions> begun;
        frmBrisvan dialog(nullptr, 0, kit.path(), [&](const MenuExportOptions& o) {
            begun.push_back(o);
            return ExportEnd::Finished;
        });
        dialog.show();
        ASSERT_TRUE(testkit::waitUntil([&] { return dialog.windowHandle()->isExposed(); }));
        input.advance(1000);
        input.keysTo(&dialog);
        // The click into the default text selects it all, as focus does.
        input.click(dialog.Text3->viewport(), {10, 5});
        testkit::DisplayInput::deliver();
        ASSERT_EQ(dialog.Text3->textCursor().selectedText(), "Welcome to my menu!");
        // std::nullopt leaves the clipboard empty for the first run.
        const testkit::ScopedClipboard clipboard(copied ? std::optional<QString>(QStringLiteral("Pick one")) : std::nullopt);
        // The key text is the control character Ctrl+V produces, as a real key event carries it.
        input.keyPress(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        input.keyRelease(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        testkit::DisplayInput::deliver();
        // A paste from an empty clipboard leaves the selected text as it was.
        const QString expected = copied ? QStringLiteral("Pick one") : QStringLiteral("Welcome to my menu!");
        EXPECT_EQ(dialog.Text3->toPlainText(), expected);
        dialog.Command1[0]->click();
        ASSERT_EQ(begun.size(), 1u);
        // Begin hands over exactly what the box shows after the paste.
        EXPECT_EQ(begun[0].defaultText, expected);
    }
}
