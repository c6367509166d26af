// Image undo and redo of the active document's layers.
#include "designer/documents/frm_document.h"
#include "designer/shell/frm_main.h"

namespace tintforge {

void frmMain::Fnc_UndoMake(int OldImg) {
    frmDocument* doc = activeDocument();
    if (!doc || OldImg < 1 || OldImg > 3) return;
    doc->undoStacks.push(OldImg, doc->Picture1(OldImg));
}

void frmMain::mnuEditUndo_Click() {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    if (doc->model.TemplateType == 0 && doc->selectedTab() == 1) {
        if (!doc->lstObjUndo.isEmpty()) doc->UndoObjNow();
        return;
    }
    const auto r = doc->undoStacks.undo(doc->layers());
    if (r.layer) doc->restoreLayerPicture(r.layer, r.picture);
}

bool frmMain::undoWouldAct(bool redo) const {
    if (redo && state.UndoLevels == 0) return false;
    const frmDocument* doc = activeDocument();
    if (!doc) return false;
    if (doc->model.TemplateType == 0 && doc->selectedTab() == 1) return !(redo ? doc->lstObjRedo : doc->lstObjUndo).isEmpty();
    return state.UndoLevels != 0 && (redo ? doc->undoStacks.imgReDo : doc->undoStacks.imgUndo)[0].layer != 0;
}

void frmMain::mnuRedo_Click() {
    if (state.UndoLevels == 0) return;
    frmDocument* doc = activeDocument();
    if (!doc) return;
    if (doc->model.TemplateType == 0 && doc->selectedTab() == 1) {
        if (!doc->lstObjRedo.isEmpty()) doc->UndoObjNow(true);
        return;
    }
    const auto r = doc->undoStacks.redo(doc->layers());
    if (r.layer) doc->restoreLayerPicture(r.layer, r.picture);
}

}  // namespace tintforge
