/*
 * Tests the designer's effects-file commands end to end: save, save as, open, the recent list, the
 * Effects folder menu and the style line read from a file. Each test starts the main window
 * through DesignerFixture and scripts the file dialog and message answers through scripted.ui. It
 * then checks the files on disk, state.EFXFile, the window title and the menu entries. Two helpers
 * build user effects files from the shipped default.efx by rewriting its style line.
 */
#include <QAction>
#include <QDir>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer_fixture.h"
#include "main_window_controls.h"

using namespace tintforge;
using platform::MsgResult;

// When default.efx is the current file, a save opens the save dialog in the Effects folder instead
// of overwriting it. Once a new name is taken, a second save writes straight to that file.
TEST_F(DesignerFixture, SavingDefaultEffectsAsksForANewName) {
    frmMain& w = start();
    const QByteArray shipped = testkit::TempFolder::read(folder.file("default.efx"));
    scripted.ui.fileAnswers = {folder.file("Effects/mine.efx")};
    w.mnuSaveEffects_Click();
    ASSERT_EQ(scripted.ui.calls.size(), 1u);
    EXPECT_EQ(scripted.ui.calls[0].request.title, "Save Effects Settings");
    EXPECT_EQ(scripted.ui.calls[0].request.folder, folder.path() + "/Effects/");
    // The shipped file must be unchanged byte for byte.
    EXPECT_EQ(testkit::TempFolder::read(folder.file("default.efx")), shipped);
    const QByteArray mine = testkit::TempFolder::read(folder.file("Effects/mine.efx"));
    // The saved file starts with the header line, ending in CR LF.
    EXPECT_TRUE(mine.startsWith("Tintforge Effects Setting File - 4.0.0\r\n"));
    EXPECT_EQ(w.state.EFXFile, folder.file("Effects/mine.efx"));
    EXPECT_EQ(w.windowTitle(), "Tintforge - mine.efx");

    // A plain save now writes there without asking.
    scripted.ui.calls.clear();
    w.mnuSaveEffects_Click();
    EXPECT_TRUE(scripted.ui.calls.empty());
}

TEST_F(DesignerFixture, CancellingTheEffectsSaveWritesNothing) {
    frmMain& w = start();
    w.mnuSaveEffects_Click();  // the dialog answers Cancel
    EXPECT_EQ(w.state.EFXFile, folder.file("default.efx"));
    EXPECT_TRUE(QDir(folder.file("Effects")).entryList(QDir::Files).isEmpty());
}

// A directory sitting at the target name makes the write fail. The file name and caption are kept,
// and exactly one message reports the failure.
TEST_F(DesignerFixture, AFailedEffectsSaveKeepsTheFileNameAndCaption) {
    frmMain& w = start();
    const QString caption = w.windowTitle();
    ASSERT_TRUE(QDir(folder.path()).mkdir("Effects/taken.efx"));
    scripted.ui.fileAnswers = {folder.file("Effects/taken.efx")};
    w.mnuFileSaveEffects_Click();
    EXPECT_EQ(w.state.EFXFile, folder.file("default.efx"));
    EXPECT_EQ(w.windowTitle(), caption);
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
}

// The test saves look.efx, reverts to default.efx, and then opens look.efx again through the open
// command.
TEST_F(DesignerFixture, OpeningAnEffectsFileLoadsItAndFilesItAsRecent) {
    frmMain& w = start();
    scripted.ui.fileAnswers = {folder.file("Effects/look.efx")};
    w.mnuFileSaveEffects_Click();
    ASSERT_TRUE(QFile::exists(folder.file("Effects/look.efx")));
    w.mnuRevert_Click();
    EXPECT_EQ(w.state.EFXFile, folder.file("default.efx"));
    scripted.ui.fileAnswers = {folder.file("Effects/look.efx")};
    w.mnuEffectsSet_Click();
    EXPECT_EQ(w.state.EFXFile, folder.file("Effects/look.efx"));
    EXPECT_EQ(w.MRUEffects.value(0), folder.file("Effects/look.efx"));
    // The recent-list entry at index 1 shows only the file name, without its folder.
    EXPECT_EQ(mainui::mnuEffectsMRU(w, 1)->text(), "look.efx");
    EXPECT_EQ(w.windowTitle(), "Tintforge - look.efx");
}

// Both copies are made before start, so the menu lists them. Entries lose their extension and are
// sorted regardless of case, exactly two are visible, and mnuLast30 is hidden.
TEST_F(DesignerFixture, TheEffectsMenuListsTheFolderAndTicksTheCurrentFile) {
    QDir(folder.path()).mkpath("Effects");
    QFile::copy(folder.file("default.efx"), folder.file("Effects/Warm.efx"));
    QFile::copy(folder.file("default.efx"), folder.file("Effects/cool.efx"));
    frmMain& w = start();
    ASSERT_GE(mainui::mnuEffect(w).size(), 2u);
    EXPECT_EQ(mainui::mnuEffect(w)[0]->text(), "cool");
    EXPECT_EQ(mainui::mnuEffect(w)[1]->text(), "Warm");
    const std::vector<QAction*> entries = mainui::mnuEffect(w);
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const QAction* a) { return a->isVisible(); }), 2);
    EXPECT_FALSE(mainui::mnuLast30(w)->isVisible());
    // Index 1 is "Warm", following the sorted order checked above.
    w.mnuEffect_Click(1);
    EXPECT_EQ(w.state.EFXFile, folder.file("Effects/Warm.efx"));
    EXPECT_TRUE(mainui::mnuEffect(w)[1]->isChecked());
    EXPECT_FALSE(mainui::mnuEffect(w)[0]->isChecked());
    EXPECT_EQ(w.MRUEffects.value(0), folder.file("Effects/Warm.efx"));
}

// The recent entry names a file that does not exist. The message gives its full path and EFXFile
// stays default.efx.
TEST_F(DesignerFixture, AMissingRecentEffectsFileIsReported) {
    frmMain& w = start();
    w.MRUEffects = {folder.file("Effects/gone.efx")};
    w.mnuEffectsMRU_Click(1);
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(scripted.ui.messages()[0].text, "Tintforge could not find the file:\n" + folder.file("Effects/gone.efx"));
    EXPECT_EQ(w.state.EFXFile, folder.file("default.efx"));
}

namespace {

// The shipped default.efx as a user's file (no "Original " mark) with its style line
// (line 51) replaced.
QByteArray effectsWithStyle(const QByteArray& shipped, const QByteArray& style) {
    // Splitting on \n leaves each line's trailing \r in place, which is why the replaced line adds
    // the \r back to keep the CR LF endings.
    QList<QByteArray> lines = shipped.split('\n');
    // mid(9) drops exactly the nine characters of "Original ", the space included.
    if (lines[0].startsWith("Original ")) lines[0] = lines[0].mid(9);
    lines[50] = style + '\r';
    return lines.join('\n');
}

QByteArray line51(const QByteArray& file) { return file.split('\n').value(50).chopped(1); }

}  // namespace

TEST_F(DesignerFixture, TheStyleReadFromAnEffectsFileIsTheStyleTickedAndSaved) {
    const QByteArray shipped = testkit::TempFolder::read(folder.file("default.efx"));
    QDir(folder.path()).mkpath("Effects");
    folder.write("Effects/wood.efx", effectsWithStyle(shipped, "Wood Grain"));
    folder.write("Effects/odd.efx", effectsWithStyle(shipped, "No Such Style"));
    frmMain& w = start();
    w.state.EFXFile = folder.file("Effects/wood.efx");
    // EffectsFileLoad reads the file named by state.EFXFile, which the line above sets.
    w.EffectsFileLoad();
    EXPECT_EQ(w.state.DoTexStyle, "Wood Grain");
    QStringList ticked;
    // Exactly one of the 31 style entries may be ticked, and it must be the style read from the
    // file.
    for (QAction* a : mainui::elements<QAction>(w, "mnuTexStyle", 31))
        if (a->isChecked()) ticked << a->text();
    EXPECT_EQ(ticked, QStringList{"Wood Grain"});
    w.mnuSaveEffects_Click();
    EXPECT_EQ(line51(testkit::TempFolder::read(folder.file("Effects/wood.efx"))), "Wood Grain");

    // A line naming no style ticks none and keeps the style: the save writes it.
    w.state.EFXFile = folder.file("Effects/odd.efx");
    w.EffectsFileLoad();
    // An unknown style name leaves DoTexStyle at the previous style, "Wood Grain", rather than
    // taking the unknown name.
    EXPECT_EQ(w.state.DoTexStyle, "Wood Grain");
    for (QAction* a : mainui::elements<QAction>(w, "mnuTexStyle", 31)) EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
    w.mnuSaveEffects_Click();
    EXPECT_EQ(line51(testkit::TempFolder::read(folder.file("Effects/odd.efx"))), "Wood Grain");
}

// A file with an uppercase extension is listed as "Loud" and opened under its real name. A file
// removed after the listing was built is reported without changing the current file.
TEST_F(DesignerFixture, AnEffectsEntryOpensTheListedFileByItsOwnName) {
    const QByteArray shipped = testkit::TempFolder::read(folder.file("default.efx"));
    QDir(folder.path()).mkpath("Effects");
    folder.write("Effects/Loud.EFX", effectsWithStyle(shipped, "Wood Grain"));
    folder.write("Effects/gone.efx", shipped);
    frmMain& w = start();
    ASSERT_GE(mainui::mnuEffect(w).size(), 2u);
    ASSERT_EQ(mainui::mnuEffect(w)[1]->text(), "Loud");
    w.mnuEffect_Click(1);
    EXPECT_EQ(w.state.EFXFile, folder.file("Effects/Loud.EFX"));
    EXPECT_EQ(w.state.DoTexStyle, "Wood Grain");
    EXPECT_EQ(w.windowTitle(), "Tintforge - Loud.EFX");
    EXPECT_TRUE(mainui::mnuEffect(w)[1]->isChecked());

    // A file removed since the listing is reported and nothing is loaded.
    const int messagesBefore = static_cast<int>(scripted.ui.messages().size());
    ASSERT_EQ(mainui::mnuEffect(w)[0]->text(), "gone");
    // gone.efx is removed after start, so its menu entry is still there to click.
    QFile::remove(folder.file("Effects/gone.efx"));
    w.mnuEffect_Click(0);
    ASSERT_EQ(static_cast<int>(scripted.ui.messages().size()), messagesBefore + 1);
    EXPECT_EQ(scripted.ui.messages().back().text, "Tintforge could not find the file:\n" + folder.file("Effects/gone.efx"));
    EXPECT_EQ(w.state.EFXFile, folder.file("Effects/Loud.EFX"));
}

// A name with no extension gets ".efx" added. Because mine.efx exists, the user is asked before it
// is replaced. No shows the dialog again, which then cancels because no file answer is left. Yes
// replaces the file.
TEST_F(DesignerFixture, EffectsSaveAsAddsTheExtensionAndAsksBeforeReplacing) {
    QDir(folder.path()).mkpath("Effects");
    folder.write("Effects/mine.efx", "old");
    frmMain& w = start();
    scripted.ui.fileAnswers = {folder.file("Effects/mine")};
    scripted.ui.messageAnswers = {MsgResult::No};
    w.mnuFileSaveEffects_Click();  // No, then Cancel in the dialog shown again
    EXPECT_EQ(testkit::TempFolder::read(folder.file("Effects/mine.efx")), "old");
    // No file is created under the name without the extension.
    EXPECT_FALSE(QFile::exists(folder.file("Effects/mine")));
    EXPECT_EQ(w.state.EFXFile, folder.file("default.efx"));

    scripted.ui.fileAnswers = {folder.file("Effects/mine")};
    scripted.ui.messageAnswers = {MsgResult::Yes};
    w.mnuFileSaveEffects_Click();
    EXPECT_TRUE(testkit::TempFolder::read(folder.file("Effects/mine.efx")).startsWith("Tintforge Effects Setting File"));
    EXPECT_EQ(w.state.EFXFile, folder.file("Effects/mine.efx"));
    EXPECT_EQ(w.windowTitle(), "Tintforge - mine.efx");
    // The saved file becomes entry 0 of the folder menu and is ticked as the current file.
    ASSERT_FALSE(mainui::mnuEffect(w).empty());
    EXPECT_EQ(mainui::mnuEffect(w)[0]->text(), "mine");
    EXPECT_TRUE(mainui::mnuEffect(w)[0]->isChecked());
}
