#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer_fixture.h"
#include "main_window_controls.h"

using namespace tintforge;
using platform::MsgResult;

TEST_F(DesignerFixture, CancelInASaveQuestionStopsTheShutdown) {
    frmMain& w = start();
    const int writesAtStart = w.settingsWriteCount();
    w.NewSkinDocument(true);
    auto docs = w.documents();
    docs[0]->Dirty = -1;
    docs[1]->Dirty = -1;
    scripted.ui.messageAnswers = {MsgResult::No, MsgResult::Cancel};
    mainui::mnuFileExit(w)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.documents().size(), 2);  // the first one answered No but nothing closed
    EXPECT_FALSE(w.job().killIt());
    EXPECT_EQ(w.settingsWriteCount(), writesAtStart);
    ASSERT_EQ(scripted.ui.messages().size(), 2u);
    EXPECT_EQ(scripted.ui.messages()[0].text, "Do you want to save the changes you made to Skin 1?");
    EXPECT_EQ(scripted.ui.messages()[0].title, "Tintforge");
    EXPECT_EQ(scripted.ui.messages()[0].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(scripted.ui.messages()[0].icon, platform::MsgIcon::Exclamation);
}

TEST_F(DesignerFixture, ExitAsksOnlyChangedDocumentsThenStopsAndWritesSettingsOnce) {
    frmMain& w = start();
    const int writesAtStart = w.settingsWriteCount();
    QFile::remove(folder.file("Tintforge.ini"));
    w.NewSkinDocument(true);
    w.documents()[1]->Dirty = -1;
    mainui::mnuTogFontSmt(w)->setChecked(true);
    scripted.ui.messageAnswers = {MsgResult::No};
    mainui::mnuFileExit(w)->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.job().killIt());
    EXPECT_EQ(w.settingsWriteCount(), writesAtStart + 1);
    EXPECT_TRUE(testkit::TempFolder::read(folder.file("Tintforge.ini")).startsWith("Tintforge INI File - 4.0.0\r\n"));
    EXPECT_EQ(w.fontSmoothCalls(), QList<int>{1});
    EXPECT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_TRUE(w.documents().isEmpty());
    // A second close after the unload writes nothing more.
    w.close();
    EXPECT_EQ(w.settingsWriteCount(), writesAtStart + 1);
}

TEST_F(DesignerFixture, YesWhoseSaveDoesNotHappenKeepsTheDesignerOpen) {
    frmMain& w = start();
    const int writesAtStart = w.settingsWriteCount();
    w.documents()[0]->Dirty = -1;
    scripted.ui.messageAnswers = {MsgResult::Yes};
    w.close();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.documents().size(), 1);
    EXPECT_EQ(w.settingsWriteCount(), writesAtStart);
}

namespace {

// Closes the main window once a pass has let events run a few times, as a user closing it
// during a render would, and notes what had been asked by then.
class ClosingPump final : public platform::EventPump {
public:
    ClosingPump(frmMain& w, platform::fakes::ScriptedUi& ui) : w_(w), ui_(ui) {}
    int closeAfter = -1;
    bool closed = false;
    std::size_t messagesAtClose = 0;
    void pump() override {
        QApplication::processEvents();
        if (closeAfter >= 0 && --closeAfter == 0) {
            w_.close();
            closed = true;
            messagesAtClose = ui_.messages().size();
        }
    }

private:
    frmMain& w_;
    platform::fakes::ScriptedUi& ui_;
};

// Complete Skin without Auto Texture on the active document, with the main window closed
// while its passes run.
void completeSkinClosedMidway(frmMain& w, ClosingPump& pump) {
    mainui::mnuAutoTex(w)->setChecked(false);
    platform::EventPump* previous = platform::installEventPump(&pump);
    pump.closeAfter = 40;
    w.mnuRender_Click(0);
    platform::installEventPump(previous);
}

}  // namespace

TEST_F(DesignerFixture, ClosingDuringARenderStopsItThenAsksAndEnds) {
    frmMain& w = start();
    const int writesAtStart = w.settingsWriteCount();
    QPointer<frmDocument> doc = w.activeDocument();
    doc->Dirty = -1;
    const QImage outputBefore = doc->Picture1(3);
    scripted.ui.messageAnswers = {MsgResult::No};
    ClosingPump pump(w, scripted.ui);
    completeSkinClosedMidway(w, pump);

    // The render stopped; the documents lived until it ended, and nothing was asked yet.
    ASSERT_TRUE(pump.closed);
    ASSERT_TRUE(doc);
    EXPECT_EQ(pump.messagesAtClose, 0u);
    EXPECT_TRUE(scripted.ui.messages().empty()) << "the questions wait for the render to end";
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Operation Cancelled.");
    EXPECT_EQ(doc->Picture1(3), outputBefore);
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 2) << "no Output undo image for a stopped render";

    // Then the close goes on: the question, the settings, the end.
    QApplication::processEvents();
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(scripted.ui.messages()[0].text, "Do you want to save the changes you made to Skin 1?");
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.job().killIt());
    EXPECT_TRUE(w.job().killIt()) << "one stop flag";
    EXPECT_EQ(w.settingsWriteCount(), writesAtStart + 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.documents().isEmpty());
}

TEST_F(DesignerFixture, CancelInTheQuestionAfterAStoppedRenderKeepsTheDesignerRendering) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    doc->Dirty = -1;
    scripted.ui.messageAnswers = {MsgResult::Cancel};
    ClosingPump pump(w, scripted.ui);
    completeSkinClosedMidway(w, pump);
    ASSERT_TRUE(pump.closed);
    QApplication::processEvents();
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.job().killIt());

    // The stop held for the close is gone: the next render runs to its end.
    const QImage outputBefore = doc->Picture1(3);
    w.mnuRender_Click(0);
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
    EXPECT_NE(doc->Picture1(3), outputBefore);
}
