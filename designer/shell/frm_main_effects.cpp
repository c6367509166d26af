// Effect settings and the colour swatches as the main window shows them.
#include <QLabel>

#include "designer/shell/frm_main.h"
#include "designer/shell/swatch_colour.h"

namespace tintforge {

void frmMain::EffectsFileLoad() {
    // Reading the effects settings file arrives with the effects file; a file that cannot be
    // read changes nothing, so start-up goes on.
}

void frmMain::ShowPaletteColors() {
    const std::array<double, 6> keys{state.BACK_clr, state.FLAT_clr, state.BTN_clr,
                                     state.PANEL_clr, state.TEXT_clr, state.GLOW_clr};
    for (std::size_t k = 0; k < keys.size(); ++k) setSwatchColour(lblColor[k], colourFromValue(keys[k]));
    setSwatchColour(lblColor[6], QColor(int(state.BseRed), int(state.BseGrn), int(state.BseBlu)));
    setSwatchColour(lblColor[7], QColor(int(state.BtnRed), int(state.BtnGrn), int(state.BtnBlu)));
    setSwatchColour(lblColor[8], QColor(int(state.DgiRed), int(state.DgiGrn), int(state.DgiBlu)));
    setSwatchColour(lblColor[9], QColor(int(state.TxtRed), int(state.TxtGrn), int(state.TxtBlu)));
}

void frmMain::LoadEffectsMenu() {
    // The Effects menu lists the Effects folder once effects files are read.
}

}  // namespace tintforge
