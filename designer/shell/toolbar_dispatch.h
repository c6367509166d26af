#pragma once
// The standard toolbar's dispatch: a click on a button, by its key, runs the command of its menu
// item. Only New, Open Template and the Template Browser run without an active child window.
#include <QString>

#include "designer/shell/draw_tool_sync.h"

namespace tintforge {

// The commands the standard toolbar's buttons run; the main window forwards each to its handler.
class StandardToolbarCommands {
public:
    virtual ~StandardToolbarCommands() = default;
    virtual void mnuFileNew_Click() = 0;
    virtual void mnuFileOpen_Click() = 0;
    virtual void showTemplateBrowser() = 0;
    virtual void mnuEffectsSet_Click() = 0;
    virtual void mnuSaveImage_Click() = 0;
    virtual void SaveEffectsSettings(bool SaveAs) = 0;
    virtual void mnuFilePrint_Click() = 0;
    virtual void mnuEditCut_Click() = 0;
    virtual void mnuEditCopy_Click() = 0;
    virtual void mnuEditPaste_Click() = 0;
    virtual void mnuEditUndo_Click() = 0;
    virtual void mnuRedo_Click() = 0;
    // Go: the command LastRender and LastRenderSub name.
    virtual void repeatLastRender() = 0;
    virtual void mnuRender_Click(int Index) = 0;
    virtual void mnuButtons_Click(int Index) = 0;
    virtual void mnuColorCopy_Click() = 0;
    virtual void mnuAccents_Click(int Index) = 0;
    // The document's SnapGrid; its ShowGrid, after which the grid lines follow.
    virtual void setSnapGrid(int on) = 0;
    virtual void setShowGrid(int on) = 0;
    virtual void mnuEFXBrowse_Click() = 0;
    virtual void mnuTexBrowse_Click() = 0;
    virtual void mnuBrisvan_Click() = 0;
};

struct StandardButtonClick {
    QString key;
    ActiveChild child = ActiveChild::None;
    int tag = 0;           // the render drop-downs' Tag: the entry a click on the button repeats
    bool pressed = false;  // a check button's state after the click
};

// Runs the command of the clicked button; a key without one (the coords box) does nothing.
void tbToolBar_ButtonClick(const StandardButtonClick& click, StandardToolbarCommands& commands);

// The Render menu index SkinAll's Tag runs: Tag 1 Complete Skin (0), 3 Form Area (2), 4 Display
// (5), 5 Flat Area (6), 6 Text (7); -1 for any other Tag (2 is the list's separator).
int skinAllRenderIndex(int tag);

}  // namespace tintforge
