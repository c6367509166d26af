#pragma once
// What the swatches do to the open document windows.
#include <QList>

namespace tintforge {

class frmDocument;

// A click on a swatch with this window active: a drawn template's current object (the
// prototype while none is current) takes the swatch's slot, the template is repainted, and a
// change marks the document unsaved. Browsers and picture templates are left alone. True when
// an object changed.
bool applySwatchClickToDocument(frmDocument* active, int swatch);

// Repaints every open drawn template (captioned "Skin...", TemplateType 0) from the swatches;
// objects name swatches by slot, so they take the new colours. Nothing is marked unsaved.
void recolourOpenTemplates(const QList<frmDocument*>& windows);

}  // namespace tintforge
