/*
 * Carries swatch clicks and colour changes into open document windows.
 */
#include "swatch_documents.h"

#include "designer/documents/frm_document.h"
#include "designer/shell/palettes/palette_colours.h"

namespace tintforge {

bool applySwatchClickToDocument(frmDocument* active, int swatch) {
    if (!active || active->model.TemplateType != 0) return false;
    if (!swatchAssignsSlot(swatch)) return false;
    const bool changed = applySwatchClick(active->model, swatch);
    // The template is repainted even when nothing changed, as long as the swatch assigns a slot.
    if (changed) active->Dirty = -1;
    active->redrawTemplate();
    return changed;
}

void recolourOpenTemplates(const QList<frmDocument*>& windows) {
    for (frmDocument* doc : windows) {
        // Null windows, captions not starting with "Skin", and nonzero template types are skipped.
        if (!doc || !doc->Caption().startsWith(QStringLiteral("Skin")) || doc->model.TemplateType != 0) continue;
        doc->redrawTemplate();
    }
}

}  // namespace tintforge
