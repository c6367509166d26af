#pragma once
// The swatches and the colour fields the renderers read: key colours as whole colour values,
// skin colours as red, green and blue fields. Swatch values are 00BBGGRR, or a system colour
// with the top bit set (negative).
#include <QColor>
#include <array>
#include <cstdint>
#include <optional>

#include "designer/documents/model/template_document.h"
#include "platform/basic_types.h"

namespace tintforge {

inline constexpr int kSwatchCount = 24;
using SwatchValues = std::array<int32_t, kSwatchCount>;

// The colour fields the renderers read, as the swatches last gave them.
struct ColourFields {
    platform::Single BseRed = 0, BseGrn = 0, BseBlu = 0;  // skin colour, form area
    platform::Single TxtRed = 0, TxtGrn = 0, TxtBlu = 0;  // skin colour, text
    platform::Single DgiRed = 0, DgiGrn = 0, DgiBlu = 0;  // skin colour, display
    platform::Single BtnRed = 0, BtnGrn = 0, BtnBlu = 0;  // skin colour, buttons
    double FLAT_clr = 0;  // key colours as RGB values
    double PANEL_clr = 0;
    double GLOW_clr = 0;
    double TEXT_clr = 0;
    double BTN_clr = 0;
    double BACK_clr = 0;
};

// Swatches 0 to 5 to BACK_clr .. GLOW_clr; swatches 6 to 9 to the skin fields (the low 24 bits,
// so a system colour gives the channels of its low bytes).
void GetPaletteColors(const SwatchValues& swatches, ColourFields& state);
// The colours of swatches 0 to 9 from the fields: key fields rounded halves to even, skin fields
// as RGB with a channel above 255 taken as 255 (and below 0 as 0). A field that is not a whole
// colour value leaves that swatch as it was.
void ShowPaletteColors(const ColourFields& state, SwatchValues& swatches);
// A swatch colour changed in the dialog: the key field (0 to 5) or the skin fields (6 to 9)
// follow it; swatches 10 to 23 have no field.
void mirrorSwatch(ColourFields& state, int index, int32_t value);

// Red, green and blue of a value: v And 255, (v \ 256) And 255, (v \ 65536) And 255.
int swatchRed(int32_t v);
int swatchGreen(int32_t v);
int swatchBlue(int32_t v);
int32_t rgbValue(int red, int green, int blue);

// "Set Colors to Midtone": channels scaled so that their sum becomes 384, a channel above 255
// taken as 255. Black has no scale and stays black.
int32_t midtoneColour(int32_t value);

// The colour a swatch shows: an RGB value as itself, a system colour as the desktop gives it.
QColor swatchDisplayColour(int32_t value);
// The colour as a 32-bit picture holds it (what the screen shows for it).
int32_t snapToScreen(int32_t value);
// The 24 swatches as the template painter takes them.
documents::SwatchTable swatchTable(const SwatchValues& swatches);

// A click on swatch k gives the object a colour slot: 0-3 fill slot k, 4-5 text slot k,
// 10 text slot 6, 11 fill slot 7 (the fill outline takes the border's style), 12 flips the
// border between black and swatch 12. True when the object changed.
bool swatchAssignsSlot(int swatch);
bool applySwatchClick(documents::TemplateObject& object, int swatch);
// The same on a drawn template's current object, the prototype while none is current.
bool applySwatchClick(documents::TemplateDocument& document, int swatch);

}  // namespace tintforge
