#include <QAction>
#include <QFile>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer_fixture.h"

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
    w.mnuFileExit->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.documents().size(), 2);  // the first one answered No but nothing closed
    EXPECT_FALSE(w.state.KillIt);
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
    w.mnuTogFontSmt->setChecked(true);
    scripted.ui.messageAnswers = {MsgResult::No};
    w.mnuFileExit->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.state.KillIt);
    EXPECT_EQ(w.settingsWriteCount(), writesAtStart + 1);
    EXPECT_TRUE(testsupport::TempFolder::read(folder.file("Tintforge.ini")).startsWith("Tintforge INI File - 4.0.0\r\n"));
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
