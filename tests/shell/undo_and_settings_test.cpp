/*
 * Drives the main window's undo handling and its settings through DesignerFixture. An object edit
 * writes a snapshot file into the private temp folder, named from the document number and a
 * sequence (document 7's first is 00070000.tuf). Undo and Redo move these names between lstObjUndo
 * and lstObjRedo. Image edits on the Output tab use separate stacks. Whether the Edit menu offers
 * Undo and Redo is read by making the menu believe it is opening. The later tests cover the
 * first-start question and ini file, an undo-level change that waits for a restart, the
 * button-kind menu and font smoothing.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer/shell/frm_splash.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "platform/folders.h"
#include "platform/text_file.h"

using namespace tintforge;

namespace {

// The snapshot is taken before the move, so Undo brings back the position from before it. The sum
// is narrowed to int16_t before it is stored.
void moveObject(frmDocument* doc, int i, int dx) {
    doc->UndoObjMake(0, "imgObject");
    doc->model.object(i).imgObject.left = static_cast<int16_t>(doc->model.object(i).imgObject.left + dx);
}

// The Edit menu is found as the QMenu that holds the Redo action; the result is nullptr if Redo
// sits in no menu.
QMenu* editMenu(frmMain& w) {
    for (QObject* o : mainui::mnuRedo(w)->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(o)) return menu;
    return nullptr;
}

// Whether the Edit menu, opened now, offers Undo and Redo.
std::pair<bool, bool> offered(frmMain& w) {
    QMenu* edit = editMenu(w);
    if (!edit) return {false, false};
    // Enabling is worked out when the menu opens, so aboutToShow is emitted before reading.
    // aboutToHide afterwards lets the window finish as it would on close.
    emit edit->aboutToShow();
    const std::pair<bool, bool> r{mainui::mnuEditUndo(w)->isEnabled(), mainui::mnuRedo(w)->isEnabled()};
    emit edit->aboutToHide();
    return r;
}

}  // namespace

TEST_F(DesignerFixture, ObjectUndoWritesNamedSnapshotsAndWalksBothLists) {
    frmMain& w = start();
    // Six more documents make the active one number 7, so its snapshot names begin with 0007.
    for (int i = 2; i <= 7; ++i) w.NewSkinDocument(true);
    frmDocument* doc = w.activeDocument();
    ASSERT_EQ(doc->documentNumber, 7);
    ASSERT_GE(doc->model.ObjCnt(), 1) << "the shipped default template has objects";
    const int start = doc->model.object(1).imgObject.left;
    for (int k = 0; k < 3; ++k) moveObject(doc, 1, 10);
    // Three moves give three snapshots with sequence 0000 to 0002, each written to TempDir.
    EXPECT_EQ(doc->lstObjUndo, (QStringList{"00070000.tuf", "00070001.tuf", "00070002.tuf"}));
    for (const QString& n : doc->lstObjUndo) EXPECT_TRUE(QFile::exists(w.state.TempDir + n)) << n.toStdString();

    // Undo saves the current state under the next sequence, 00070003, in the redo list and
    // restores from the newest undo snapshot. That leaves the object at start+20, and Loadin is
    // back at 0 afterwards.
    w.mnuEditUndo_Click();
    EXPECT_EQ(doc->lstObjRedo, QStringList{"00070003.tuf"});
    EXPECT_EQ(doc->lstObjUndo, (QStringList{"00070000.tuf", "00070001.tuf"}));
    EXPECT_EQ(doc->model.object(1).imgObject.left, start + 20);
    EXPECT_EQ(doc->Loadin, 0);

    // Redo loads 00070003 back and puts 00070002 again at the end of the undo list, giving
    // start+30.
    w.mnuRedo_Click();
    EXPECT_EQ(doc->lstObjUndo, (QStringList{"00070000.tuf", "00070001.tuf", "00070002.tuf"}));
    EXPECT_TRUE(doc->lstObjRedo.isEmpty());
    EXPECT_EQ(doc->model.object(1).imgObject.left, start + 30);

    w.mnuEditUndo_Click();
    w.mnuEditUndo_Click();
    w.mnuEditUndo_Click();
    EXPECT_EQ(doc->model.object(1).imgObject.left, start);
    EXPECT_TRUE(doc->lstObjUndo.isEmpty());
    // Here the undo list is empty, so nothing is written or restored and the redo list keeps its
    // three names.
    w.mnuEditUndo_Click();  // nothing left: nothing written
    EXPECT_EQ(doc->lstObjRedo.size(), 3);
}

TEST_F(DesignerFixture, ANewEditAfterUndoEndsRedoAndRedoIsOfferedOnlyWhenItActs) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    const int start = doc->model.object(1).imgObject.left;
    // Each pair is (Undo offered, Redo offered).
    EXPECT_EQ(offered(w), std::make_pair(false, false));
    moveObject(doc, 1, 10);
    moveObject(doc, 1, 10);
    EXPECT_EQ(offered(w), std::make_pair(true, false));
    w.mnuEditUndo_Click();
    EXPECT_EQ(offered(w), std::make_pair(true, true));
    // A new edit after an undo empties the redo list.
    moveObject(doc, 1, 5);
    EXPECT_TRUE(doc->lstObjRedo.isEmpty());
    EXPECT_EQ(offered(w), std::make_pair(true, false));
    // The redo list is empty, so the object stays at start+15: start+10 after the undo, plus the
    // new move of 5.
    w.mnuRedo_Click();
    EXPECT_EQ(doc->model.object(1).imgObject.left, start + 15);
    // Undo then walks back through the new edit.
    w.mnuEditUndo_Click();
    // The snapshot taken before the move of 5 brings the object back to start+10.
    EXPECT_EQ(doc->model.object(1).imgObject.left, start + 10);
    EXPECT_EQ(offered(w), std::make_pair(true, true));
    // Closing the menu leaves the shortcut working.
    EXPECT_TRUE(mainui::mnuEditUndo(w)->isEnabled());

    // The image stacks on the Output tab.
    doc->selectTab(3);
    // On tab 3 the object stacks are not consulted, and the image stacks are still empty.
    EXPECT_EQ(offered(w), std::make_pair(false, false));
    // Fnc_UndoMake(3) pushes an image snapshot for layer 3.
    w.Fnc_UndoMake(3);
    EXPECT_EQ(offered(w), std::make_pair(true, false));
    w.mnuEditUndo_Click();
    EXPECT_EQ(offered(w), std::make_pair(false, true));
}

TEST_F(DesignerFixture, WithoutAPrivateTempFolderNoSnapshotIsWrittenOrDeletedElsewhere) {
    frmMain& w = [this]() -> frmMain& {
        // The override lives only inside the lambda, so only start() sees an empty private temp
        // folder.
        const platform::ScopedOverride<std::optional<QString>> unmade{platform::overridePrivateTempFolder, QString()};
        return start();
    }();
    EXPECT_TRUE(w.state.TempDir.isEmpty());
    frmDocument* doc = w.activeDocument();
    // An empty TempDir joined to a name would point at the root or the current folder; both must
    // stay free of snapshots.
    const QStringList places{"/00010000.tuf", QDir::current().filePath("00010000.tuf")};
    moveObject(doc, 1, 10);
    EXPECT_TRUE(doc->lstObjUndo.isEmpty());
    for (const QString& p : places) {
        EXPECT_FALSE(QFile::exists(p)) << p.toStdString();
        // A stray file is removed so it cannot affect later tests.
        QFile::remove(p);
    }
    w.mnuEditUndo_Click();  // nothing to undo, nothing read
    EXPECT_TRUE(doc->lstObjRedo.isEmpty());
}

TEST_F(DesignerFixture, NoSnapshotWhileLoadingAndADeletionComesBackInPlace) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    ASSERT_GE(doc->model.ObjCnt(), 2);
    // A negative Loadin marks the document as loading; UndoObjMake writes nothing meanwhile.
    doc->Loadin = -1;
    doc->UndoObjMake(0, "imgObject");
    EXPECT_TRUE(doc->lstObjUndo.isEmpty());
    doc->Loadin = 0;

    const QString caption = doc->model.object(1).lblText.caption;
    // The "DELShape" snapshot is taken before the deletion, so Undo brings object 1 back at the
    // same index with its caption.
    doc->UndoObjMake(0, "DELShape");
    doc->model.deleteObject(1);
    w.mnuEditUndo_Click();
    EXPECT_TRUE(doc->model.isLive(1));
    EXPECT_EQ(doc->model.object(1).lblText.caption, caption);
}

TEST_F(DesignerFixture, ClosingRemovesTheSnapshotsOfThatDocumentOnly) {
    frmMain& w = start();
    frmDocument* first = w.activeDocument();
    moveObject(first, 1, 5);
    w.NewSkinDocument(true);
    moveObject(w.activeDocument(), 1, 5);
    const QString temp = w.state.TempDir;
    ASSERT_TRUE(QFile::exists(temp + "00010000.tuf"));
    first->closeWindow();
    // processEvents runs whatever the close left queued before the files are checked.
    QApplication::processEvents();
    EXPECT_FALSE(QFile::exists(temp + "00010000.tuf"));
    EXPECT_TRUE(QFile::exists(temp + "00020000.tuf"));
}

TEST_F(DesignerFixture, ImageUndoOnTheOutputTabAndNoRedoWithoutLevels) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    QImage red(doc->canvasSize(), QImage::Format_RGB32);
    red.fill(Qt::red);
    const QImage before = doc->Picture1(3);
    w.Fnc_UndoMake(3);
    doc->setLayerPicture(3, red);
    // The Undo acts on layer 3 even with tab 2 selected, and it does not change the selected tab.
    doc->selectTab(2);
    w.mnuEditUndo_Click();
    EXPECT_EQ(doc->Picture1(3), before);
    EXPECT_EQ(doc->selectedTab(), 2);
    w.mnuRedo_Click();
    EXPECT_EQ(doc->Picture1(3), red);
    // With UndoLevels at 0, the following Undo still brings back the earlier image, while Redo
    // leaves it as it is.
    w.state.UndoLevels = 0;
    w.mnuEditUndo_Click();
    w.mnuRedo_Click();  // Redo does nothing at all without levels
    EXPECT_EQ(doc->Picture1(3), before);
}

TEST_F(DesignerFixture, FirstStartAsksOnceAndTheNextStartReadsTheFile) {
    scripted.ui.messageAnswers = {platform::MsgResult::Yes};
    bool splashOnTopDuringQuestion = true;
    // At each dialog call this records whether the splash is still marked stays-on-top, so the
    // question cannot sit behind it.
    scripted.ui.onCall = [&](const platform::fakes::UiCall&) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmSplash")
                splashOnTopDuringQuestion = top->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
    frmMain& w = start();
    scripted.ui.onCall = nullptr;
    EXPECT_FALSE(splashOnTopDuringQuestion) << "the question comes in front of the splash";
    ASSERT_TRUE(designer.splash);
    EXPECT_TRUE(designer.splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_EQ(startCalls.size(), 1u);
    EXPECT_EQ(startCalls[0].title, "Screen Font Smoothing Control");
    EXPECT_EQ(startCalls[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(mainui::mnuTogFontSmt(w)->isChecked());
    EXPECT_TRUE(w.state.FirstRun);
    const auto lines = platform::readTextLines(folder.file("Tintforge.ini"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 51);
    EXPECT_EQ(lines->value(37), "True");
    EXPECT_TRUE(QFile::exists(folder.file("share/applications/tintforge.desktop")));
    EXPECT_EQ(refreshedDesktopFolders, QStringList{folder.file("share")});
    EXPECT_TRUE(QFile::exists(folder.file("config/registry.json")));

    // The new level is only stored for the next start: UndoLevels stays 5, item 9 is checked and a
    // restart message is shown.
    w.mnuLevs_Click(9);
    EXPECT_EQ(w.state.UndoLevelsNext, 9);
    EXPECT_EQ(w.state.UndoLevels, 5);
    EXPECT_TRUE(mainui::mnuLevs(w, 9)->isChecked());
    EXPECT_FALSE(mainui::mnuLevs(w, 10)->isChecked());
    EXPECT_EQ(scripted.ui.messages().back().text, "Tintforge must be restarted in order for changes to take effect.");
    w.close();
    QApplication::processEvents();

    // The fixture restarts the designer. The second start must read the file written above: no
    // question, FirstRun false, and 9 levels reaching the document's stacks.
    TearDown();
    SetUp();
    scripted.ui.calls.clear();
    frmMain& again = start();
    EXPECT_TRUE(startCalls.empty()) << "no question after the first start: " << (startCalls.empty() ? "" : startCalls[0].text.toStdString());
    EXPECT_FALSE(again.state.FirstRun);
    EXPECT_EQ(again.state.UndoLevels, 9);
    EXPECT_TRUE(mainui::mnuTogFontSmt(again)->isChecked());
    EXPECT_EQ(again.activeDocument()->undoStacks.levels(), 9);
    EXPECT_EQ(refreshedDesktopFolders.size(), 1) << "the desktop caches are refreshed at the first start only";
}

TEST_F(DesignerFixture, ButtonKindChecksItsItemAndDisablesItsDropDownEntry) {
    frmMain& w = start();
    const QList<QAction*> entries = mainui::SkinBtnMenu(w)->actions();
    // Choosing kind 1 checks only item 1 and disables entry 1 of the SkinBtn drop-down.
    w.mnuUseButtons_Click(1);
    EXPECT_EQ(w.state.UseBtnType, 1);
    EXPECT_FALSE(mainui::mnuUseButtons(w, 0)->isChecked());
    EXPECT_TRUE(mainui::mnuUseButtons(w, 1)->isChecked());
    EXPECT_TRUE(entries[0]->isEnabled());
    EXPECT_FALSE(entries[1]->isEnabled());
    // Kind 5 matches none of items 0 to 2, so all of them are unchecked and every entry is
    // enabled.
    w.mnuUseButtons_Click(5);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(mainui::mnuUseButtons(w, static_cast<std::size_t>(k))->isChecked());
        EXPECT_TRUE(entries[k]->isEnabled());
    }
}

TEST_F(DesignerFixture, FontSmoothingSwitches) {
    frmMain& w = start();
    mainui::mnuTogFontSmt(w)->setChecked(true);
    w.mnuTogFontSmt_Click();  // switching the automatic mode off turns smoothing on at once
    w.mnuTogFontSmt_Click();  // switching it on changes nothing now
    w.mnuScrFntSmt_Click();
    w.mnuScrFntSmt_Click();
    // The toggles record the calls 1, 2, 1: one from switching the automatic mode off, then one
    // for each of the two mnuScrFntSmt clicks.
    EXPECT_EQ(w.fontSmoothCalls(), (QList<int>{1, 2, 1}));
    EXPECT_TRUE(w.fontSmoothingOn());
    // Direct calls; after 3 and then 2, smoothing reads as off.
    w.ScreenFontSmooth(3);
    w.ScreenFontSmooth(2);
    EXPECT_FALSE(w.fontSmoothingOn());
}
