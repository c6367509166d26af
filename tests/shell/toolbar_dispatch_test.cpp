/*
 * Tests the standard toolbar's click dispatch. Each click is described by a key, the kind of
 * active child window, a tag and a pressed state. It goes through tbToolBar_ButtonClick into a
 * StandardToolbarCommands whose methods here only record their names. The recorded text is then
 * compared with what each row expects. One test checks the key matching, the active-child guards
 * and the tag mapping row by row; the other walks the real button table and requires every
 * clickable button to reach some command.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "designer/shell/toolbar_dispatch.h"
#include "designer/shell/toolbar_table.h"

using namespace tintforge;

namespace {

// Writes down each command it is asked to run, with its argument.
class RecordingCommands final : public StandardToolbarCommands {
public:
    // One entry per command in the order they ran, with any argument formatted into the entry; the
    // table expects SaveEffectsSettings(false) to show as "SaveEffects 0".
    QStringList calls;
    void mnuFileNew_Click() override { calls << "FileNew"; }
    void mnuFileOpen_Click() override { calls << "FileOpen"; }
    void showTemplateBrowser() override { calls << "TemplateBrowser"; }
    void mnuEffectsSet_Click() override { calls << "EffectsSet"; }
    void mnuSaveImage_Click() override { calls << "SaveImage"; }
    void SaveEffectsSettings(bool SaveAs) override { calls << QStringLiteral("SaveEffects %1").arg(SaveAs); }
    void mnuFilePrint_Click() override { calls << "Print"; }
    void mnuEditCut_Click() override { calls << "Cut"; }
    void mnuEditCopy_Click() override { calls << "Copy"; }
    void mnuEditPaste_Click() override { calls << "Paste"; }
    void mnuEditUndo_Click() override { calls << "Undo"; }
    void mnuRedo_Click() override { calls << "Redo"; }
    void repeatLastRender() override { calls << "RepeatLastRender"; }
    void mnuRender_Click(int Index) override { calls << QStringLiteral("Render %1").arg(Index); }
    void mnuButtons_Click(int Index) override { calls << QStringLiteral("Buttons %1").arg(Index); }
    void mnuColorCopy_Click() override { calls << "ColorCopy"; }
    void mnuAccents_Click(int Index) override { calls << QStringLiteral("Accents %1").arg(Index); }
    void setSnapGrid(int on) override { calls << QStringLiteral("SnapGrid %1").arg(on); }
    void setShowGrid(int on) override { calls << QStringLiteral("ShowGrid %1").arg(on); }
    void mnuEFXBrowse_Click() override { calls << "EFXBrowse"; }
    void mnuTexBrowse_Click() override { calls << "TexBrowse"; }
    void mnuBrisvan_Click() override { calls << "Brisvan"; }
};

// A fresh recorder per call keeps rows independent. Entries are joined with '|', so an empty
// result means the click ran nothing, and two commands would read "A|B".
QString run(const char* key, ActiveChild child, int tag = 0, bool pressed = false) {
    RecordingCommands commands;
    tbToolBar_ButtonClick({QString::fromLatin1(key), child, tag, pressed}, commands);
    return commands.calls.join(QLatin1Char('|'));
}

// Short aliases keep each table row on one line.
constexpr ActiveChild Doc = ActiveChild::Document;
constexpr ActiveChild Browser = ActiveChild::Browser;
constexpr ActiveChild None = ActiveChild::None;

}  // namespace

TEST(StandardToolbarDispatch, EachKeyRunsItsCommand) {
    struct Row {
        const char* key;
        ActiveChild child;
        int tag;
        bool pressed;
        const char* expected;
    };
    // Rows expecting "" assert that the click is ignored. Examples are Paste or Go without a
    // document, OpenEffects with no child, and SkinAll with tag 0, 2 or 7. SkinAll's tags skip
    // values: tag 3 gives Render 2 but tag 4 gives Render 5.
    const Row rows[] = {
        {"FileNew", None, 0, false, "FileNew"},
        {"OpenTemplate", None, 0, false, "FileOpen"},
        {"TemplateBrowse", None, 0, false, "TemplateBrowser"},
        {"OpenEffects", Doc, 0, false, "EffectsSet"},
        {"OpenEffects", None, 0, false, ""},
        {"SaveImage", Doc, 0, false, "SaveImage"},
        {"SaveEffects", Doc, 0, false, "SaveEffects 0"},
        {"Print", Browser, 0, false, "Print"},
        {"Cut", Doc, 0, false, "Cut"},
        {"Copy", Doc, 0, false, "Copy"},
        {"Paste", Doc, 0, false, "Paste"},
        {"Paste", None, 0, false, ""},
        {"Undo", Doc, 0, false, "Undo"},
        {"Redo", Doc, 0, false, "Redo"},
        {"Go", Doc, 0, false, "RepeatLastRender"},
        {"Go", None, 0, false, ""},
        // The render drop-downs run what their Tag names.
        {"SkinAll", Doc, 1, false, "Render 0"},
        {"SkinAll", Doc, 2, false, ""},
        {"SkinAll", Doc, 3, false, "Render 2"},
        {"SkinAll", Doc, 4, false, "Render 5"},
        {"SkinAll", Doc, 5, false, "Render 6"},
        {"SkinAll", Doc, 6, false, "Render 7"},
        {"SkinAll", Doc, 0, false, ""},
        {"SkinAll", Doc, 7, false, ""},
        {"SkinBtn", Doc, 0, false, "Buttons 0"},
        {"SkinBtn", Doc, 2, false, "Buttons 2"},
        {"SkinTex", Doc, 1, false, "Render 9"},
        {"SkinTex", Doc, 2, false, "Render 10"},
        {"ColrCopy", Doc, 0, false, "ColorCopy"},
        {"RSmooth", Doc, 0, false, "Accents 1"},
        // The grid buttons act on a document only.
        {"SnapToGrid", Doc, 0, true, "SnapGrid 1"},
        {"SnapToGrid", Doc, 0, false, "SnapGrid 0"},
        {"SnapToGrid", Browser, 0, true, ""},
        {"ShowGrid", Doc, 0, true, "ShowGrid 1"},
        {"ShowGrid", Browser, 0, false, ""},
        {"EFXBrowse", Browser, 0, true, "EFXBrowse"},
        {"EFXBrowse", None, 0, true, ""},
        {"TexBrowse", Doc, 0, false, "TexBrowse"},
        {"BrisvanMenu", Doc, 0, false, "Brisvan"},
        {"coords", Doc, 0, false, ""},
        {"filenew", None, 0, false, ""},  // keys compare exactly
    };
    // The key and tag are streamed into the failure message so a failing row can be found in the
    // table.
    for (const Row& r : rows)
        EXPECT_EQ(run(r.key, r.child, r.tag, r.pressed), r.expected) << r.key << " tag " << r.tag;
}

// Separators and placeholders are skipped because they carry no command. Every other button is
// clicked with a document active, tag 1 and pressed set, the case where the guarded rows above do
// act; for example, SkinAll with tag 0 or 2 would run nothing.
TEST(StandardToolbarDispatch, EveryButtonOfTheToolbarHasACommand) {
    for (const ToolbarButtonDef& def : standardToolbarButtons()) {
        if (def.style == ButtonStyle::Separator || def.style == ButtonStyle::Placeholder) continue;
        EXPECT_FALSE(run(def.key, Doc, 1, true).isEmpty()) << def.key;
    }
}
