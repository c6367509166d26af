// Image undo and redo of the active document's layers.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "designer/documents/frm_document.h"
#include "designer/shell/frm_main.h"

namespace tintforge {
namespace {

// A text box's own undo and redo keys are not its own: its edits are the document's, which Edit >
// Undo takes back one at a time. The key goes by the box to the menu's shortcut.
class UndoKeysToEditMenu final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo)) return QObject::eventFilter(watched, event);
        event->ignore();
        return true;
    }
};

}  // namespace

void frmMain::routeUndoKeys() {
    auto* filter = new UndoKeysToEditMenu(this);
    for (QLineEdit* box : {Text2, txtCoord, Combo1 ? Combo1->lineEdit() : nullptr})
        if (box) box->installEventFilter(filter);
}

void frmMain::Fnc_UndoMake(int OldImg) {
    frmDocument* doc = activeDocument();
    if (!doc || OldImg < 1 || OldImg > 3) return;
    doc->undoStacks.push(OldImg, doc->Picture1(OldImg));
}

void frmMain::mnuEditUndo_Click() {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    // A gesture still under way ends first, as one edit of its own, which Undo then takes back.
    doc->endGesture();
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
    doc->endGesture();
    if (doc->model.TemplateType == 0 && doc->selectedTab() == 1) {
        if (!doc->lstObjRedo.isEmpty()) doc->UndoObjNow(true);
        return;
    }
    const auto r = doc->undoStacks.redo(doc->layers());
    if (r.layer) doc->restoreLayerPicture(r.layer, r.picture);
}

}  // namespace tintforge
