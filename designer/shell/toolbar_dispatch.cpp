/*
 * Routes a standard-toolbar button click to a command on StandardToolbarCommands. A fixed table
 * maps each button key to a handler. A few handlers also read the click's tag, its pressed state
 * or the active child. skinAllRenderIndex translates the SkinAll tag into a render index.
 */
#include "designer/shell/toolbar_dispatch.h"

#include <functional>
#include <map>

namespace tintforge {

// Tag 2 and any unlisted tag give -1, which the SkinAll handler ignores.
int skinAllRenderIndex(int tag) {
    switch (tag) {
    case 1: return 0;
    case 3: return 2;
    case 4: return 5;
    case 5: return 6;
    case 6: return 7;
    default: return -1;
    }
}

void tbToolBar_ButtonClick(const StandardButtonClick& click, StandardToolbarCommands& c) {
    using Run = std::function<void(const StandardButtonClick&, StandardToolbarCommands&)>;
    // The table is static, so it is built on the first call and not rebuilt for each click.
    static const std::map<QString, Run> table{
        {"FileNew", [](auto&, auto& c) { c.mnuFileNew_Click(); }},
        {"OpenTemplate", [](auto&, auto& c) { c.mnuFileOpen_Click(); }},
        {"TemplateBrowse", [](auto&, auto& c) { c.showTemplateBrowser(); }},
        {"OpenEffects", [](auto&, auto& c) { c.mnuEffectsSet_Click(); }},
        {"SaveImage", [](auto&, auto& c) { c.mnuSaveImage_Click(); }},
        {"SaveEffects", [](auto&, auto& c) { c.SaveEffectsSettings(false); }},
        {"Print", [](auto&, auto& c) { c.mnuFilePrint_Click(); }},
        {"Cut", [](auto&, auto& c) { c.mnuEditCut_Click(); }},
        {"Copy", [](auto&, auto& c) { c.mnuEditCopy_Click(); }},
        {"Paste", [](auto&, auto& c) { c.mnuEditPaste_Click(); }},
        {"Undo", [](auto&, auto& c) { c.mnuEditUndo_Click(); }},
        {"Redo", [](auto&, auto& c) { c.mnuRedo_Click(); }},
        {"Go", [](auto&, auto& c) { c.repeatLastRender(); }},
        {"SkinAll",
         [](auto& k, auto& c) {
             // Only a non-negative index reaches mnuRender_Click.
             if (const int index = skinAllRenderIndex(k.tag); index >= 0) c.mnuRender_Click(index);
         }},
        {"SkinBtn", [](auto& k, auto& c) { c.mnuButtons_Click(k.tag); }},
        {"SkinTex", [](auto& k, auto& c) { c.mnuRender_Click(k.tag + 8); }},
        {"ColrCopy", [](auto&, auto& c) { c.mnuColorCopy_Click(); }},
        {"RSmooth", [](auto&, auto& c) { c.mnuAccents_Click(1); }},
        {"SnapToGrid",
         [](auto& k, auto& c) {
             // Snap is set only when a document is the active child, with pressed as 1 and
             // released as 0.
             if (k.child == ActiveChild::Document) c.setSnapGrid(k.pressed ? 1 : 0);
         }},
        {"ShowGrid",
         [](auto& k, auto& c) {
             if (k.child == ActiveChild::Document) c.setShowGrid(k.pressed ? 1 : 0);
         }},
        {"EFXBrowse", [](auto&, auto& c) { c.mnuEFXBrowse_Click(); }},
        {"TexBrowse", [](auto&, auto& c) { c.mnuTexBrowse_Click(); }},
        {"BrisvanMenu", [](auto&, auto& c) { c.mnuBrisvan_Click(); }},
    };
    // These three commands are the ones that work with no child window open.
    const bool withoutChild = click.key == QLatin1String("FileNew") || click.key == QLatin1String("OpenTemplate") ||
                              click.key == QLatin1String("TemplateBrowse");
    // Every other button does nothing while no child window is active.
    if (click.child == ActiveChild::None && !withoutChild) return;
    const auto found = table.find(click.key);
    // A key that is not in the table is ignored.
    if (found != table.end()) found->second(click, c);
}

}  // namespace tintforge
