// Edit > Paste Special: the clipboard's picture into the layer shown, tiled, stretched or as it is.
#include "designer/documents/frm_document.h"
#include "designer/documents/paste_special.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/frm_paste.h"
#include "platform/clipboard.h"

namespace tintforge {

void frmMain::mnuEditPasteSpecial_Click() {
    frmPaste dialog(this, [this](PasteMode mode) { return pasteSpecial(mode); });
    dialog.exec();
}

bool frmMain::pasteSpecial(PasteMode mode) {
    frmDocument* doc = activeDocument();
    if (!doc) return false;
    const int n = doc->selectedTab();
    // A drawn template's canvas shows its objects, not a picture: nothing to paste into.
    if (n == 1 && doc->model.TemplateType == 0) return false;
    // The undo step only once there is a picture to paste.
    const QImage picture = platform::clipboard().image();
    if (picture.isNull()) return false;
    Fnc_UndoMake(n);
    doc->setLayerPicture(n, pastedIntoLayer(doc->Picture1(n), picture, mode));
    if (n == 2) switchOffAutoTexture();
    return true;
}

}  // namespace tintforge
