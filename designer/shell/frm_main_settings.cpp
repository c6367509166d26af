// The settings file, the first-start set-up, and the menu switches it stores.
#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include "designer/shell/file_associations.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/palettes/palette_bar.h"
#include "designer/program_info.h"
#include "designer/shell/settings_file.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/basic_types.h"

namespace tintforge {

using platform::Integer;
namespace {

QString settingsPath(frmMain& w) {
    // The settings file is named after the program, for example "<program title>.ini" in the
    // settings folder.
    return platform::joinPath(w.userFolders().settings, kProgramTitle + QStringLiteral(".ini"));
}

}  // namespace

// Worked out once from the program folder and cached; later calls return the same folders.
const platform::UserFolders& frmMain::userFolders() {
    if (!userFolders_)
        userFolders_ = platform::userFolders(platform::programFolder(), {QStringLiteral("Templates"), QStringLiteral("Exports"),
                                                                          QStringLiteral("Effects")});
    return *userFolders_;
}

QString frmMain::userFolder(const QString& sub) {
    // Always ends with a slash, for example the files folder joined with "Effects" and then "/".
    return platform::withTrailingSlash(platform::joinPath(userFolders().files, sub));
}

void frmMain::INI_Load() {
    auto lines = platform::readTextLines(settingsPath(*this));
    // A missing file, or one that asks for a first run, triggers the set-up. The set-up saves
    // through INI_Save, so the file is read again afterwards.
    if (settingsNeedFirstRun(lines)) {
        firstRunSetUp();
        lines = platform::readTextLines(settingsPath(*this));
        // A file that could not be written: go on with the first-start values in memory.
        if (settingsNeedFirstRun(lines)) lines = settingsLines(currentSettings());
    }
    applySettings(parseSettingsLines(*lines));
}

// Asks about font smoothing, sets the first-start defaults, marks FirstRun, then saves them so the
// next load finds a complete file.
void frmMain::firstRunSetUp() {
    TintforgeAsst();
    const QString question = QStringLiteral(
        "In order for Tintforge to function fully when designing native templates,\r"
        "Screen Font Smoothing must be switched off. Tintforge can optionally set\r"
        "font smoothing off for you while you are using the software, restoring the\r"
        "setting to it's original value again when you close the application.\r\r"
        "Would you like Tintforge to automatically switch off Font Smoothing for you?");
    // The splash leaves the topmost layer so that the question comes in front of it.
    auto setSplashTopmost = [this](bool on) {
        // Without a splash window there is nothing to move in or out of the topmost layer.
        if (!splashWindow) return;
        splashWindow->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        splashWindow->show();
    };
    setSplashTopmost(false);
    // The question is written with carriage returns, which are turned into newlines for the
    // dialog.
    const auto answer = platform::ui().message(this, QString(question).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                                               platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                                               QStringLiteral("Screen Font Smoothing Control"));
    setSplashTopmost(true);
    mnuTogFontSmt->setChecked(answer == platform::MsgResult::Yes);
    state.UndoLevelsNext = 5;
    state.JPEGQuality = 90;
    // The palette bar's remembered height starts at 200 pixels, expressed in twips.
    paletteBar->setRememberedHeightTwips(200 * state.TwipsPerPixel);
    state.SkinHideOnLoad = 1;
    state.SkinShowDesc = 1;
    state.TplHideOnLoad = 1;
    state.TplShowDesc = 1;
    state.FirstRun = true;
    INI_Save();
}

DesignerSettings frmMain::currentSettings() const {
    DesignerSettings s;
    s.header = settingsHeader();
    // One flag per View palette item, read from whether its menu entry is checked.
    for (std::size_t p = 0; p < mnuView.size(); ++p) s.paletteExpanded[p] = mnuView[p]->isChecked();
    s.standardToolbar = mnuViewToolBar->isChecked();
    s.drawingToolbar = mnuViewDrawing->isChecked();
    // With no remembered height, the same 200-pixel default as the first start is saved.
    s.conBarTag = paletteBar->hasRememberedHeight() ? paletteBar->rememberedHeightTwips() : 200 * state.TwipsPerPixel;
    s.conBarAlign = conBarAlign();
    s.statusBar = mnuViewStatusBar->isChecked();
    s.undoLevels = state.UndoLevelsNext;
    s.showTips = state.ShowTips;
    s.zoom = HScroll1->value();
    s.skinShowDesc = state.SkinShowDesc;
    s.skinHideOnLoad = state.SkinHideOnLoad;
    s.tplShowDesc = state.TplShowDesc;
    s.tplHideOnLoad = state.TplHideOnLoad;
    s.jpegQuality = state.JPEGQuality;
    s.autoToggleFontSmoothing = mnuTogFontSmt->isChecked();
    s.useRenderOptimizations = effectSwitch(&raster::EffectSettings::useRenderOptimizations)->isChecked();
    // Only the first five entries of each recent list are stored.
    s.recentTemplates = MRUFiles.mid(0, 5);
    s.recentEffects = MRUEffects.mid(0, 5);
    s.useBtnType = state.UseBtnType;
    return s;
}

void frmMain::INI_Save() {
    ++settingsWrites_;
    QStringList lines = settingsLines(currentSettings());
    lines << QString();
    // A settings file that cannot be written at exit leaves the old one; nothing to tell.
    QDir().mkpath(userFolders().settings);
    platform::writeTextLines(settingsPath(*this), lines);
}

void frmMain::applySettings(const DesignerSettings& s) {
    for (std::size_t p = 0; p < mnuView.size(); ++p) {
        // Every palette item is first checked. PalBtn_Click then collapses each palette the file
        // marks closed, and a position with no palette (negative) is skipped.
        mnuView[p]->setChecked(true);
        if (s.paletteExpanded[p]) continue;
        const int palette = paletteBar->paletteAtPosition(static_cast<int>(p));
        if (palette >= 0) PalBtn_Click(palette);
    }
    UTL_SizeConBar();
    // Both toolbars are shown here, so each View command hides the one the file turns off.
    if (!s.standardToolbar) mnuViewToolBar_Click();
    if (!s.drawingToolbar) mnuViewDrawing_Click();
    paletteBar->setRememberedHeightTwips(s.conBarTag);
    if (s.conBarAlign) setConBarAlign(*s.conBarAlign);
    // With no stored alignment, or alignment 2, orientation item 1 is checked and item 2
    // unchecked.
    if (!s.conBarAlign || *s.conBarAlign == 2) {
        mnuOrientation[1]->setChecked(true);
        mnuOrientation[2]->setChecked(false);
    }
    if (s.statusBar) mnuViewStatusBar->setChecked(*s.statusBar);
    // Alignment 2 is the bottom alignment named in the status bar message; there the status bar
    // stays hidden even when its menu entry is checked.
    statusBar()->setVisible(mnuViewStatusBar->isChecked() && conBarAlign() != 2);
    // Both the live and the next undo level come from the file. A later menu choice changes only
    // the next one.
    state.UndoLevels = static_cast<Integer>(s.undoLevels);
    state.UndoLevelsNext = static_cast<Integer>(s.undoLevels);
    // Checks the item whose index equals the stored count, for example level 5 checks mnuLevs[5].
    // A count outside the items checks none.
    for (std::size_t i = 0; i < mnuLevs.size(); ++i) mnuLevs[i]->setChecked(static_cast<int>(i) == s.undoLevels);
    // Fields absent from the file keep the values already in memory.
    if (s.showTips) state.ShowTips = static_cast<Integer>(*s.showTips);
    if (s.zoom) HScroll1->setValue(*s.zoom);
    if (s.skinShowDesc) state.SkinShowDesc = static_cast<Integer>(*s.skinShowDesc);
    if (s.skinHideOnLoad) state.SkinHideOnLoad = static_cast<Integer>(*s.skinHideOnLoad);
    if (s.tplShowDesc) state.TplShowDesc = static_cast<Integer>(*s.tplShowDesc);
    if (s.tplHideOnLoad) state.TplHideOnLoad = static_cast<Integer>(*s.tplHideOnLoad);
    if (s.jpegQuality) state.JPEGQuality = static_cast<Integer>(*s.jpegQuality);
    if (s.autoToggleFontSmoothing) mnuTogFontSmt->setChecked(*s.autoToggleFontSmoothing);
    QAction* mnuUseOpti = effectSwitch(&raster::EffectSettings::useRenderOptimizations);
    if (s.useRenderOptimizations) mnuUseOpti->setChecked(*s.useRenderOptimizations);
    MRUFiles = s.recentTemplates;
    MRUEffects = s.recentEffects;
    state.UseBtnType = static_cast<Integer>(s.useBtnType);
    // Applies the stored button type to the menus, so the skin button menu and command
    // availability match it.
    mnuUseButtons_Click(s.useBtnType);
    refreshRecentMenus();
}

void frmMain::refreshRecentMenus() {
    // Rows 1 to 5 of a list as its items; the separator below them shows once one row does.
    const auto show = [](const QStringList& rows, const std::array<QAction*, 6>& items, QAction* separator) {
        for (std::size_t i = 1; i <= 5; ++i) {
            // value() gives an empty string past the list's end, so a list of two rows shows items
            // 1 and 2 and hides 3 to 5.
            const QString row = rows.value(static_cast<qsizetype>(i) - 1);
            items[i]->setVisible(!row.isEmpty());
            if (row.isEmpty()) continue;
            items[i]->setText(recentMenuCaption(row));
            // The separator is switched on once any row is shown; this lambda never hides it.
            separator->setVisible(true);
        }
    };
    show(MRUFiles, mnuFileMRU, mnuFileBar5);
    show(MRUEffects, mnuEffectsMRU, mnuFileBar7);
}

int frmMain::conBarAlign() const { return paletteBar->alignment(); }

void frmMain::setConBarAlign(int align) { paletteBar->setAlignment(align); }

void frmMain::mnuViewToolBar_Click() {
    mnuViewToolBar->setChecked(!mnuViewToolBar->isChecked());
    tbToolBar->setVisible(mnuViewToolBar->isChecked());
}

void frmMain::mnuViewDrawing_Click() {
    mnuViewDrawing->setChecked(!mnuViewDrawing->isChecked());
    tbDrawing->setVisible(mnuViewDrawing->isChecked());
}

void frmMain::mnuViewStatusBar_Click() {
    mnuViewStatusBar->setChecked(!mnuViewStatusBar->isChecked());
    // The check still turns on. The same condition below keeps the bar hidden while the palette is
    // at the bottom.
    if (mnuViewStatusBar->isChecked() && conBarAlign() == 2) {
        platform::ui().message(this,
                               QStringLiteral("The StatusBar cannot be shown while the Tool Palette is aligned to the bottom. "
                                              "It will be shown when the Tool Palette is aligned to the side again."),
                               platform::MsgButtons::Ok, platform::MsgIcon::Information, kProgramTitle);
    }
    statusBar()->setVisible(mnuViewStatusBar->isChecked() && conBarAlign() != 2);
}

void frmMain::mnuUseButtons_Click(int Index) {
    state.UseBtnType = static_cast<Integer>(Index);
    const QList<QAction*> entries = SkinBtnMenu ? SkinBtnMenu->actions() : QList<QAction*>{};
    // Three button types. The chosen one's skin menu entry is disabled, and a skin menu with fewer
    // entries, or none, is only partly updated.
    for (int k = 0; k < 3; ++k) {
        mnuUseButtons[static_cast<std::size_t>(k)]->setChecked(k == Index);
        if (k < entries.size()) entries[k]->setEnabled(k != Index);
    }
    applyCommandAvailability();
}

void frmMain::mnuUseOpti_Click() {
    QAction* mnuUseOpti = effectSwitch(&raster::EffectSettings::useRenderOptimizations);
    mnuUseOpti->setChecked(!mnuUseOpti->isChecked());
}

void frmMain::mnuLevs_Click(int Index) {
    // Only the next level changes; UndoLevels keeps its value until a restart reloads the
    // settings.
    state.UndoLevelsNext = static_cast<Integer>(Index);
    for (std::size_t i = 0; i < mnuLevs.size(); ++i) mnuLevs[i]->setChecked(static_cast<int>(i) == Index);
    platform::ui().message(this, kProgramTitle + QStringLiteral(" must be restarted in order for changes to take effect."),
                           platform::MsgButtons::Ok, platform::MsgIcon::Information, kProgramTitle);
}

void frmMain::mnuTogFontSmt_Click() {
    const bool wasChecked = mnuTogFontSmt->isChecked();
    mnuTogFontSmt->setChecked(!wasChecked);
    // Unchecking asks for state 1; checking calls nothing.
    if (wasChecked) ScreenFontSmooth(1);
}

void frmMain::mnuScrFntSmt_Click() {
    const bool wasChecked = mnuScrFntSmt->isChecked();
    mnuScrFntSmt->setChecked(!wasChecked);
    // A checked entry being unchecked asks for 1, which sets fontSmoothing_ true. An unchecked
    // entry being checked asks for 2, which sets it false.
    ScreenFontSmooth(wasChecked ? 1 : 2);
}

void frmMain::ScreenFontSmooth(int OnState) {
    // On this desktop smoothing is the designer's own setting: text drawn into pictures is
    // never smoothed whatever it says.
    fontSmoothCalls_ << OnState;
    if (OnState == 1 || OnState == 4) fontSmoothing_ = true;
    else if (OnState == 2) fontSmoothing_ = false;
}

}  // namespace tintforge
