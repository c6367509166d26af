#include <gtest/gtest.h>

#include "platform/events.h"
#include "platform/screen.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scripted_ui.h"
#include "platform/ui.h"
#include "support/temp_folder.h"

using namespace platform;

TEST(UiService, ScriptedAnswersAndRecordsThenRestores) {
    Ui* before = &ui();
    {
        fakes::ScopedScriptedUi scripted;
        scripted.ui.messageAnswers = {MsgResult::No};
        scripted.ui.fileAnswers = {"/tmp/a.tpl"};
        EXPECT_EQ(ui().message(nullptr, "Save?", MsgButtons::YesNoCancel, MsgIcon::Exclamation, "T"),
                  MsgResult::No);
        EXPECT_EQ(ui().message(nullptr, "Again?", MsgButtons::YesNoCancel, MsgIcon::Question, "T"),
                  MsgResult::Cancel);
        EXPECT_EQ(ui().openFile(nullptr, {"Open", "/", "", "", true}), "/tmp/a.tpl");
        EXPECT_EQ(ui().saveFile(nullptr, {"Save", "/", "", "", true}), QString());
        ASSERT_EQ(scripted.ui.messages().size(), 2u);
        EXPECT_EQ(scripted.ui.messages()[0].text, "Save?");
        EXPECT_EQ(scripted.ui.messages()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(scripted.ui.calls.size(), 4u);
    }
    EXPECT_EQ(&ui(), before);
}

// A name typed without the extension gets it; when the name so made is an existing file the
// user is asked, and No shows the dialog again.
TEST(UiService, SaveDialogAddsTheExtensionAndAsksBeforeReplacing) {
    testsupport::TempFolder folder;
    folder.write("taken.efx", "old");
    struct Case {
        const char* name;
        QStringList typed;
        std::vector<MsgResult> answers;
        QString expected;  // relative to the folder; empty for Cancel
        int questions;
    };
    const Case cases[] = {
        {"NewNameGetsTheExtension", {"fresh"}, {}, "fresh.efx", 0},
        {"ExtensionInAnyCaseIsKept", {"Loud.EFX"}, {}, "Loud.EFX", 0},
        {"ADottedNameStillGetsIt", {"v1.2"}, {}, "v1.2.efx", 0},
        {"TypedWithTheExtensionTheDialogAskedAlready", {"taken.efx"}, {}, "taken.efx", 0},
        {"YesReplaces", {"taken"}, {MsgResult::Yes}, "taken.efx", 1},
        {"NoShowsTheDialogAgain", {"taken", "other"}, {MsgResult::No}, "other.efx", 1},
        {"CancelInTheDialog", {}, {}, "", 0},
    };
    for (const Case& c : cases) {
        fakes::ScopedScriptedUi scripted;
        for (const QString& t : c.typed) scripted.ui.fileAnswers.push_back(folder.file(t));
        scripted.ui.messageAnswers.assign(c.answers.begin(), c.answers.end());
        const QString chosen = saveFileWithExtension(nullptr, {"Save Effects Settings", folder.path(), "", "", true}, ".efx");
        EXPECT_EQ(chosen, c.expected.isEmpty() ? QString() : folder.file(c.expected)) << c.name;
        const auto questions = scripted.ui.messages();
        ASSERT_EQ(static_cast<int>(questions.size()), c.questions) << c.name;
        if (c.questions) {
            EXPECT_EQ(questions[0].text, "taken.efx already exists.\nDo you want to replace it?") << c.name;
            EXPECT_EQ(questions[0].title, "Save Effects Settings") << c.name;
            EXPECT_EQ(questions[0].buttons, MsgButtons::YesNo) << c.name;
        }
    }
}

TEST(UiService, PipeFiltersBecomeQtFilters) {
    EXPECT_EQ(qtNameFilters("Effects Files (*.efx)|*.efx"), "Effects Files (*.efx)");
    EXPECT_EQ(qtNameFilters("Pictures|*.bmp;*.jpg|All Files (*.*)|*.*"), "Pictures (*.bmp *.jpg);;All Files (*.*)");
    EXPECT_EQ(qtNameFilters(""), "");
}

TEST(EventPump, PumpsGoThroughTheInstalledPump) {
    fakes::ScopedEventPump counting;
    pumpEvents();
    pumpEvents();
    EXPECT_EQ(counting.pump.count, 2);
}

TEST(ScreenFacts, FifteenTwipsPerPixelAndAReplaceableScreen) {
    EXPECT_EQ(screen().twipsPerPixelX(), 15);
    EXPECT_EQ(screen().twipsPerPixelY(), 15);
    fakes::ScopedFixedScreen fixed;
    fixed.screen.size = {800, 600};
    EXPECT_EQ(screen().sizePixels(), QSize(800, 600));
    EXPECT_TRUE(screen().fontFamilies().contains("Arial"));
}
