// File > Properties: where the template and the effects settings file lie, and their sizes.
#include <QLabel>

#include "designer/documents/frm_document.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/frm_properties.h"
#include "designer/shell/properties_text.h"

namespace tintforge {

void frmMain::mnuFileProperties_Click() {
    frmProperties dialog(this);
    PropertiesFacts facts;
    if (const frmDocument* doc = activeDocument(); doc) {
        facts.documentActive = true;
        facts.templatePath = doc->lblFileNames[1];
        facts.canvas = doc->canvasSize();
    }
    facts.effectsPath = state.EFXFile;
    const auto texts = propertiesTexts(facts);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) dialog.lblProp[i]->setText(*texts[i]);
    dialog.Form_Load();
    dialog.exec();
}

}  // namespace tintforge
