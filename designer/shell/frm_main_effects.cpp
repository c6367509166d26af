// Effect settings and the colour swatches as the main window shows them.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "designer/documents/frm_document.h"
#include "designer/shell/frm_main.h"
#include "designer/textures/effects_menu.h"
#include "designer/program_info.h"
#include "designer/shell/save_name.h"
#include "designer/shell/palettes/effect_panel.h"
#include "designer/shell/palettes/swatch_documents.h"
#include "designer/shell/palettes/swatch_panel.h"
#include "platform/folders.h"
#include "platform/ui.h"
#include "platform/basic_types.h"
#include "platform/path_text.h"

namespace tintforge {

using platform::Integer;

// The current panel settings, swatches, texture style and button kind, used as the starting values
// that a loaded effects file overwrites.
textures::EffectsFileData frmMain::effectsInPlace() const {
    textures::EffectsFileData data;
    data.effects = effectPanel->settings();
    data.swatches = swatchPanel->colours();
    data.texStyle = state.DoTexStyle;
    data.buttonKind = state.UseBtnType;
    return data;
}

void frmMain::EffectsFileLoad() {
    // What the file does not set keeps the program's current values.
    textures::EffectsFileData data = effectsInPlace();
    // Ticks the menu entry named after state.EFXFile before loading, so the tick moves even when
    // the file then fails to load.
    MarkCurrentEffect();
    const auto loaded = textures::loadEffectsFile(state.EFXFile, data);
    // A file that cannot be read changes nothing, so start-up goes on.
    if (!loaded) return;

    swatchPanel->setColours(data.swatches);
    effectPanel->setSettings(data.effects);
    // The style the file names is ticked, every other one unticked; a line naming no style
    // leaves none ticked and the style as it was.
    state.DoTexStyle = data.texStyle;
    // tickedStyle is an optional index into the style menu: 2 ticks the third entry and clears the
    // rest.
    for (std::size_t i = 0; i < mnuTexStyle.size(); ++i)
        mnuTexStyle[i]->setChecked(loaded->tickedStyle && static_cast<std::size_t>(*loaded->tickedStyle) == i);
    // The file's notes pop up unless browseLoad_ is 1.
    if (browseLoad_ != 1 && !data.effects.notes.isEmpty())
        platform::ui().message(this, data.effects.notes, platform::MsgButtons::Ok, platform::MsgIcon::Information,
                               QStringLiteral("Effect Notes"));
    setWindowTitle(textures::effectsLoadCaption(state.EFXFile));
    // The button kind is stored first, and then the menu handler is run for that kind.
    state.UseBtnType = static_cast<Integer>(data.buttonKind);
    mnuUseButtons_Click(data.buttonKind);
    // Runs only after the swatch panel holds the loaded colours, so the open templates are
    // recoloured from them.
    GetPaletteColors();
    recolourOpenTemplates(documents());
    // The recent-files list changes only after a successful load.
    textures::addRecentEffectsFile(MRUEffects, state.EFXFile, platform::programFolder());
    refreshRecentMenus();
}

void frmMain::GetPaletteColors() {
    swatchPanel->GetPaletteColors();
}

void frmMain::ShowPaletteColors() {
    swatchPanel->ShowPaletteColors();
    effectPanel->refreshValueLabels();
}

void frmMain::buildEffectsMenu() {
    mnuEffects = menuBar()->addMenu(QStringLiteral("E&ffects"));
    mnuEffects->setObjectName(QStringLiteral("mnuEffectHead"));
    // Adds a named action wired to a member handler and returns it, so the caller can add a
    // shortcut or hide it.
    auto item = [this](const QString& caption, const char* name, void (frmMain::*handler)()) {
        QAction* a = mnuEffects->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    item(QStringLiteral("Open &Effects Settings..."), "mnuEffectsSet", &frmMain::mnuEffectsSet_Click);
    item(QStringLiteral("&Revert to Defaults"), "mnuRevert", &frmMain::mnuRevert_Click);
    mnuEffects->addSeparator();
    item(QStringLiteral("Sa&ve Effect Settings"), "mnuSaveEffects", &frmMain::mnuSaveEffects_Click)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    item(QStringLiteral("Save E&ffects Settings As..."), "mnuFileSaveEffects", &frmMain::mnuFileSaveEffects_Click);
    mnuEffects->addSeparator();
    // Entry 0 starts empty and hidden. It is the first element of mnuEffect, so LoadEffectsMenu
    // reuses it instead of making a new one.
    mnuEffect0 = mnuEffects->addAction(QString());
    mnuEffect0->setObjectName(QStringLiteral("mnuEffect0"));
    mnuEffect0->setCheckable(true);
    mnuEffect0->setVisible(false);
    connect(mnuEffect0, &QAction::triggered, this, [this] { mnuEffect_Click(0); });
    mnuEffect.push_back(mnuEffect0);
    // New effect entries are inserted just before this separator. The separator and the "More"
    // entry stay hidden until a listing reports more files.
    mnueffectbar2 = mnuEffects->addSeparator();
    mnueffectbar2->setVisible(false);
    // Opens the same file dialog as "Open Effects Settings...".
    mnuLast30 = item(QStringLiteral("More Effect Settings..."), "mnuLast30", &frmMain::mnuEffectsSet_Click);
    mnuLast30->setVisible(false);
}

void frmMain::LoadEffectsMenu() {
    // The user's own effects, then those shipped in the program folder.
    const auto listing = textures::effectsMenuListing(textures::effectsFolderFiles(effectsFolders()));
    mnueffectbar2->setVisible(listing.more);
    mnuLast30->setVisible(listing.more);
    // Entries are reused by position and made only when the listing is longer. With 3 entries and
    // 5 names, entries 3 and 4 are created and placed before the separator.
    for (qsizetype i = 0; i < listing.names.size(); ++i) {
        if (i >= static_cast<qsizetype>(mnuEffect.size())) {
            QAction* entry = new QAction(mnuEffects);
            entry->setObjectName(QStringLiteral("mnuEffect%1").arg(i));
            entry->setCheckable(true);
            mnuEffects->insertAction(mnueffectbar2, entry);
            const int index = static_cast<int>(i);
            // The index is captured by value, so each entry loads its own position.
            connect(entry, &QAction::triggered, this, [this, index] { mnuEffect_Click(index); });
            mnuEffect.push_back(entry);
        }
        mnuEffect[static_cast<std::size_t>(i)]->setText(listing.names[i]);
        // The full path is kept with the entry; mnuEffect_Click opens the file from it.
        mnuEffect[static_cast<std::size_t>(i)]->setData(listing.paths[i]);
        mnuEffect[static_cast<std::size_t>(i)]->setVisible(true);
    }
    // Entries of an earlier, longer listing name files no longer listed: they go.
    for (std::size_t i = static_cast<std::size_t>(listing.names.size()); i < mnuEffect.size(); ++i)
        mnuEffect[i]->setVisible(false);
    // An empty listing gives -1, so MarkCurrentEffect then ticks nothing.
    lastEffectEntry_ = static_cast<int>(listing.names.size()) - 1;
}

void frmMain::MarkCurrentEffect() {
    const QString name = textures::effectsMenuName(state.EFXFile);
    // Only entries up to lastEffectEntry_ are compared, so hidden entries left from a longer
    // listing keep their tick state.
    for (int i = 0; i <= lastEffectEntry_ && i < static_cast<int>(mnuEffect.size()); ++i)
        mnuEffect[static_cast<std::size_t>(i)]->setChecked(mnuEffect[static_cast<std::size_t>(i)]->text() == name);
}

void frmMain::mnuEffect_Click(int Index) {
    // An index outside the entries is ignored.
    if (Index < 0 || Index >= static_cast<int>(mnuEffect.size())) return;
    // The listed file by its own path: the caption has lost the case of its extension.
    const QString path = mnuEffect[static_cast<std::size_t>(Index)]->data().toString();
    if (path.isEmpty()) return;
    if (!QFileInfo::exists(path)) {
        reportMissingEffectsFile(path);
        return;
    }
    state.EFXFile = path;
    EffectsFileLoad();
}

void frmMain::reportMissingEffectsFile(const QString& path) {
    platform::ui().message(this, kProgramTitle + QStringLiteral(" could not find the file:\n") + path,
                           platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kProgramTitle);
}

// Cancelling the dialog returns an empty name and changes nothing. A chosen file also sets EFXDir,
// so the next dialog opens in that folder.
void frmMain::mnuEffectsSet_Click() {
    // Any child window will do, a browser too: a new document only when there is none.
    if (!activeChild()) NewSkinDocument(true);
    platform::FileDialogRequest r;
    r.title = QStringLiteral("Open Effects Settings");
    r.folder = state.EFXDir;
    r.filter = QStringLiteral("Effects Settings Files (*.efx)|*.efx");
    const QString chosen = platform::ui().openFile(this, r);
    if (chosen.isEmpty()) return;
    state.EFXFile = chosen;
    state.EFXDir = platform::folderOf(chosen);
    EffectsFileLoad();
}

void frmMain::mnuRevert_Click() {
    // If the default file cannot be read, EffectsFileLoad returns early and the current settings
    // stay.
    state.EFXFile = textures::defaultEffectsPath(platform::programFolder());
    EffectsFileLoad();
}

void frmMain::mnuSaveEffects_Click() { SaveEffectsSettings(false); }

void frmMain::mnuFileSaveEffects_Click() { SaveEffectsSettings(true); }

void frmMain::mnuEffectsMRU_Click(int Index) {
    // The index is 1-based: 1 reads MRUEffects[0]. An index with no element gives an empty path,
    // which is ignored.
    const QString path = MRUEffects.value(Index - 1);
    if (path.isEmpty()) return;
    if (!QFileInfo::exists(path)) {
        reportMissingEffectsFile(path);
        return;
    }
    state.EFXFile = path;
    EffectsFileLoad();
}

void frmMain::SaveEffectsSettings(bool SaveAs) {
    // Nothing is saved while no document is active.
    if (!activeDocument()) return;
    const QString folder = platform::programFolder();
    // The plan, the cancel step and the commit step may all change these names. The state takes
    // them back only after a cancel or a successful write.
    textures::EffectsFileState files{state.EFXFile, state.EFXDir, windowTitle()};
    const textures::EffectsSavePlan plan = textures::planEffectsSave(files, folder, userFolder(QStringLiteral("Effects")),
                                                                     saveAsOriginal_, SaveAs);
    QString path = plan.efxFile;
    if (plan.askForName) {
        platform::FileDialogRequest r;
        r.title = QStringLiteral("Save Effects Settings");
        r.fileName = plan.suggestedName;
        r.folder = plan.efxDir;
        r.filter = QStringLiteral("Effects Files (*.efx)|*.efx");
        // A name typed without ".efx" gets it, so that the Effects menu lists the file.
        path = askSaveName(this, r, [](const QString& chosen) {
            // "night" becomes "night.efx", and "Night.EFX" is kept as typed.
            return chosen.endsWith(QStringLiteral(".efx"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".efx");
        });
        if (path.isEmpty()) {
            // A cancelled dialog lets cancelEffectsSave settle the names, which are then copied
            // back into the state.
            textures::cancelEffectsSave(files, plan, folder);
            state.EFXFile = files.efxFile;
            state.EFXDir = files.efxDir;
            return;
        }
    }
    textures::EffectsFileData data;
    data.effects = currentEffects();
    data.swatches = swatchPanel->colours();
    textures::skinFieldsFromSwatches(data);
    data.texStyle = state.DoTexStyle;
    // The text of the first ticked texture-style entry wins. With none ticked, the stored
    // DoTexStyle is saved.
    for (QAction* a : mnuTexStyle)
        if (a && a->isChecked()) {
            data.texStyle = a->text();
            break;
        }
    data.buttonKind = state.UseBtnType;
    const platform::WriteResult written = textures::commitEffectsSave(files, path, plan.askForName, data, saveAsOriginal_);
    // On failure this returns before the state and caption are updated.
    if (!written) {
        // The file name and the caption keep their old values.
        platform::ui().message(this, kProgramTitle + QStringLiteral(" could not save the file:\n") + path +
                                         QStringLiteral("\n") + written.error,
                               platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kProgramTitle);
        return;
    }
    state.EFXFile = files.efxFile;
    state.EFXDir = files.efxDir;
    setWindowTitle(files.caption);
    // The menu is reloaded so that a newly saved file is listed, then ticked by MarkCurrentEffect.
    LoadEffectsMenu();
    MarkCurrentEffect();
}


}  // namespace tintforge
