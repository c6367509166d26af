// The main window's menus.
#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>
#include <functional>

#include "designer/shell/frm_main.h"
#include "designer/shell/frm_splash.h"
#include "designer/shell/window_arrange.h"
#include "designer/shell/palettes/palette_bar.h"
#include "designer/shell/palettes/swatch_panel.h"

namespace tintforge {
namespace {

// Appends a checkable item to the menu with the given object name and starting mark, and returns
// it so the caller can keep the pointer or attach its own handler.
QAction* checkItem(QMenu* menu, const QString& caption, const char* name, bool checked) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(checked);
    return a;
}

// A click on a checkable item runs a handler that sets the check mark itself, so the mark Qt has
// already flipped is put back first.
void onClickSettingMark(QAction* item, QObject* context, std::function<void()> handler) {
    // Qt flips a checkable action's mark before emitting triggered, so the lambda flips it back
    // and the handler sees the mark as it was before the click. For example, clicking an unchecked
    // item leaves it unchecked until the handler chooses to check it. The connection lives as long
    // as both the item and the context object.
    QObject::connect(item, &QAction::triggered, context, [item, handler = std::move(handler)] {
        item->setChecked(!item->isChecked());
        handler();
    });
}

}  // namespace

// The menu bar takes its menus in the order they are added here: File, Edit, View, then Render and
// Texture (both from buildRenderMenu), then Effects, Tools, Window and Help.
void frmMain::buildMenus() {
    buildFileMenu();

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // Kept as a member because the Edit menu's show and hide handlers below change whether it is
    // enabled.
    mnuEditUndo = edit->addAction(QStringLiteral("&Undo"));
    mnuEditUndo->setObjectName(QStringLiteral("mnuEditUndo"));
    mnuEditUndo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    connect(mnuEditUndo, &QAction::triggered, this, &frmMain::mnuEditUndo_Click);
    mnuRedo = edit->addAction(QStringLiteral("&Redo"));
    mnuRedo->setObjectName(QStringLiteral("mnuRedo"));
    connect(mnuRedo, &QAction::triggered, this, &frmMain::mnuRedo_Click);
    edit->addSeparator();
    QAction* pasteSpecial = edit->addAction(QStringLiteral("Paste &Special..."));
    pasteSpecial->setObjectName(QStringLiteral("mnuEditPasteSpecial"));
    connect(pasteSpecial, &QAction::triggered, this, &frmMain::mnuEditPasteSpecial_Click);
    addClipboardCommands(edit, pasteSpecial);
    // The open menu offers Undo and Redo only when they would act; closed, the shortcut stays live.
    connect(edit, &QMenu::aboutToShow, this, [this] {
        // undoWouldAct(false) asks about undo and undoWouldAct(true) about redo.
        mnuEditUndo->setEnabled(undoWouldAct(false));
        mnuRedo->setEnabled(undoWouldAct(true));
    });
    // A disabled QAction does not fire its shortcut, so both items are enabled again once the menu
    // closes; Ctrl+Z then reaches the handler even when there is nothing to undo.
    connect(edit, &QMenu::aboutToHide, this, [this] {
        mnuEditUndo->setEnabled(true);
        mnuRedo->setEnabled(true);
    });

    buildViewMenu();

    buildRenderMenu();

    buildEffectsMenu();

    buildToolsMenu();

    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    auto* newWindow = window->addAction(QStringLiteral("&New Window"));
    newWindow->setObjectName(QStringLiteral("mnuWindowNewWindow"));
    connect(newWindow, &QAction::triggered, this, &frmMain::mnuWindowNewWindow_Click);
    // The row index is cast to ArrangeMode, so the rows must stay in the order of that enum's
    // values.
    const std::pair<const char*, const char*> arrange[] = {{"&Cascade", "mnuWindowCascade"},
                                                           {"Tile &Horizontal", "mnuWindowTileHorizontal"},
                                                           {"Tile &Vertical", "mnuWindowTileVertical"},
                                                           {"&Arrange Icons", "mnuWindowArrangeIcons"}};
    for (int mode = 0; mode < 4; ++mode) {
        QAction* a = window->addAction(QString::fromLatin1(arrange[mode].first));
        a->setObjectName(QString::fromLatin1(arrange[mode].second));
        // The mode is captured by value, so each item keeps its own arrangement.
        connect(a, &QAction::triggered, this, [this, mode] { arrangeWindows(static_cast<ArrangeMode>(mode)); });
    }
    // Below its items the menu lists the open child windows.
    QAction* listStart = window->addSeparator();
    connect(window, &QMenu::aboutToShow, this, [this, window, listStart] {
        const QList<QAction*> actions = window->actions();
        // The action list is copied before any removal, so the indices stay valid while items are
        // taken out; when the separator is the last action, the loop starts past the end and
        // removes nothing.
        for (qsizetype i = actions.indexOf(listStart) + 1; i < actions.size(); ++i) window->removeAction(actions[i]);
        int n = 0;
        for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder)) {
            // Numbering starts at 1 in creation order and gives each entry a mnemonic; the third
            // window opened reads "&3 " followed by its title.
            QAction* a = window->addAction(QStringLiteral("&%1 ").arg(++n) + sub->windowTitle());
            a->setCheckable(true);
            // Only the current child window carries the check mark; clicking any entry activates
            // its window.
            a->setChecked(sub == mdi->currentSubWindow());
            connect(a, &QAction::triggered, this, [this, sub] { mdi->setActiveSubWindow(sub); });
        }
        // With no child windows the separator is hidden, so the menu does not end in a bare line.
        listStart->setVisible(n > 0);
    });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* whatsThis = help->addAction(QStringLiteral("What's &This?"));
    whatsThis->setObjectName(QStringLiteral("mnuWhatsThis"));
    whatsThis->setShortcut(QKeySequence(QStringLiteral("Shift+F1")));
    connect(whatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    QAction* tip = help->addAction(QStringLiteral("Tip of the &Day"));
    tip->setObjectName(QStringLiteral("mnuHelpTip"));
    connect(tip, &QAction::triggered, this, &frmMain::mnuHelpTip_Click);
    QAction* guide = help->addAction(QStringLiteral("&Getting Started"));
    guide->setObjectName(QStringLiteral("mnuGetStart"));
    connect(guide, &QAction::triggered, this, &frmMain::mnuGetStart_Click);
    help->addSeparator();
    QAction* about = help->addAction(QStringLiteral("&About Tintforge..."));
    about->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(about, &QAction::triggered, this, [this] { showAboutBox(this); });
}

void frmMain::buildViewMenu() {
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    QMenu* palettes = view->addMenu(QStringLiteral("Tool &Palettes"));
    // Row 0 is View All on F11 and row 1 is Hide All on F12; the row number is both the
    // object-name suffix and the value passed to the palette bar.
    const std::pair<const char*, const char*> all[] = {{"View All", "F11"}, {"Hide All", "F12"}};
    for (int k = 0; k < 2; ++k) {
        QAction* a = palettes->addAction(QString::fromLatin1(all[k].first));
        a->setObjectName(QStringLiteral("mnuViewAll%1").arg(k));
        a->setShortcut(QKeySequence(QString::fromLatin1(all[k].second)));
        connect(a, &QAction::triggered, this, [this, k] { paletteBar->mnuViewAll_Click(k); });
    }
    // One item per slot of mnuView, created with no caption; the text is not set here. The slot
    // index is passed to the palette bar as the palette's position.
    for (std::size_t i = 0; i < mnuView.size(); ++i) {
        mnuView[i] = palettes->addAction(QString());
        mnuView[i]->setObjectName(QStringLiteral("mnuView%1").arg(i));
        mnuView[i]->setCheckable(true);
        // The palette's own button does the collapsing and keeps the check mark.
        onClickSettingMark(mnuView[i], this, [this, i] { paletteBar->mnuView_Click(static_cast<int>(i)); });
    }
    QMenu* orientation = view->addMenu(QStringLiteral("&Orientation"));
    // Only slots 1 and 2 are filled, so the index matches the value sent to mnuOrientation_Click;
    // Vertical starts checked and Horizontal does not.
    mnuOrientation[1] = checkItem(orientation, QStringLiteral("&Horizontal"), "mnuOrientation1", false);
    mnuOrientation[2] = checkItem(orientation, QStringLiteral("&Vertical"), "mnuOrientation2", true);
    // k is 1 for Horizontal and 2 for Vertical; checkOrientationItem later sets both marks,
    // keeping them exclusive.
    for (int k = 1; k <= 2; ++k)
        onClickSettingMark(mnuOrientation[static_cast<std::size_t>(k)], this,
                           [this, k] { paletteBar->mnuOrientation_Click(k); });
    view->addSeparator();
    // The browsers: listed, and enabled when their windows exist.
    checkItem(view, QStringLiteral("&Effects Browser"), "mnuEFXBrowse", false);
    checkItem(view, QStringLiteral("Te&xture Browser"), "mnuTexBrowse", false);
    view->addAction(QStringLiteral("Template &Browser"))->setObjectName(QStringLiteral("mnuBrowse"));
    connectBrowserCommands();
    view->addSeparator();
    // All three bar items start checked. Each handler sets its own mark, and dockPaletteBar reads
    // the status-bar mark when the palette bar moves.
    mnuViewToolBar = checkItem(view, QStringLiteral("Standard &Toolbar"), "mnuViewToolBar", true);
    onClickSettingMark(mnuViewToolBar, this, [this] { mnuViewToolBar_Click(); });
    mnuViewDrawing = checkItem(view, QStringLiteral("&Drawing Toolbar"), "mnuViewDrawing", true);
    onClickSettingMark(mnuViewDrawing, this, [this] { mnuViewDrawing_Click(); });
    mnuViewStatusBar = checkItem(view, QStringLiteral("&Status Bar"), "mnuViewStatusBar", true);
    onClickSettingMark(mnuViewStatusBar, this, [this] { mnuViewStatusBar_Click(); });
}

void frmMain::buildToolsMenu() {
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    // The effect switches of one group of the table, checked as the settings start.
    const auto addEffectSwitches = [this](QMenu* menu, int group) {
        const raster::EffectSettings start;
        // Rows of other groups leave their effectSwitches slot as it was, so calling the lambda
        // once per group fills each slot once.
        for (std::size_t i = 0; i < raster::kEffectSwitches.size(); ++i) {
            const raster::EffectSwitch& s = raster::kEffectSwitches[i];
            if (s.menuGroup == group)
                effectSwitches[i] = checkItem(menu, QString::fromLatin1(s.caption), s.control, start.*s.member);
        }
    };
    addEffectSwitches(tools, 0);
    tools->addSeparator();
    addEffectSwitches(tools, 1);
    QAction* textDown = tools->addAction(QStringLiteral("&Transpose Text Down Now"));
    textDown->setObjectName(QStringLiteral("mnuTextDown"));
    connect(textDown, &QAction::triggered, this, &frmMain::mnuTextDown_Click);
    tools->addSeparator();
    QMenu* renderTools = tools->addMenu(QStringLiteral("Render &Tools"));
    QAction* midtone = renderTools->addAction(QStringLiteral("Set Colors to &Midtone"));
    midtone->setObjectName(QStringLiteral("mnuAutoClrs"));
    connect(midtone, &QAction::triggered, this, [this] { swatchPanel->mnuAutoClrs_Click(); });
    QAction* keyConvert = renderTools->addAction(QStringLiteral("C&onvert Key Colors..."));
    keyConvert->setObjectName(QStringLiteral("mnuKeyConvert"));
    connect(keyConvert, &QAction::triggered, this, &frmMain::mnuKeyConvert_Click);
    QAction* patternCheck = renderTools->addAction(QStringLiteral("&Pattern Check"));
    patternCheck->setObjectName(QStringLiteral("mnuPatnCheck"));
    connect(patternCheck, &QAction::triggered, this, &frmMain::mnuPatnCheck_Click);
    QAction* colorCopy = renderTools->addAction(QStringLiteral("&Copy Texture Color"));
    colorCopy->setObjectName(QStringLiteral("mnuColorCopy"));
    connect(colorCopy, &QAction::triggered, this, &frmMain::mnuColorCopy_Click);
    tools->addSeparator();
    QMenu* options = tools->addMenu(QStringLiteral("&Tintforge Options"));
    options->setObjectName(QStringLiteral("mnuTintforgeOptn"));
    QAction* quality = options->addAction(QStringLiteral("&JPEG Image Quality..."));
    quality->setObjectName(QStringLiteral("mnuJPEGQual"));
    connect(quality, &QAction::triggered, this, &frmMain::mnuJPEGQual_Click);
    mnuTogFontSmt = checkItem(options, QStringLiteral("Auto &Toggle Font Smoothing"), "mnuTogFontSmt", false);
    onClickSettingMark(mnuTogFontSmt, this, [this] { mnuTogFontSmt_Click(); });
    mnuScrFntSmt = checkItem(options, QStringLiteral("Switch &Off Font Smoothing"), "mnuScrFntSmt", false);
    onClickSettingMark(mnuScrFntSmt, this, [this] { mnuScrFntSmt_Click(); });
    addEffectSwitches(options, 2);
    // The lookup comes after the last addEffectSwitches call, so the render-optimisation item
    // already exists. Unlike the other switches, this one gets a handler that sets the mark
    // itself.
    QAction* mnuUseOpti = effectSwitch(&raster::EffectSettings::useRenderOptimizations);
    onClickSettingMark(mnuUseOpti, this, [this] { mnuUseOpti_Click(); });
    QMenu* levels = options->addMenu(QStringLiteral("&Levels of Undo"));
    // Eleven captions for levels 0 to 10; index 0 is No Undo, and level 5 starts checked.
    const QStringList captions{"&No Undo", "&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "1&0"};
    for (int i = 0; i <= 10; ++i) {
        // checkItem gets a shared name, which is then replaced with one numbered by level, from
        // mnuLevs0 to mnuLevs10.
        auto* item = checkItem(levels, captions[i], "mnuLevs", i == 5);
        item->setObjectName(QStringLiteral("mnuLevs%1").arg(i));
        // The level number itself is the argument, so the item's index, its object-name suffix and
        // its slot in mnuLevs all agree.
        connect(item, &QAction::triggered, this, [this, i] { mnuLevs_Click(i); });
        mnuLevs[static_cast<std::size_t>(i)] = item;
    }
    addExportCommands(tools);
}

}  // namespace tintforge
