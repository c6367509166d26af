#pragma once
// The six key colours that mark the regions of a template, and the skin colours the passes
// paint them with. A template pixel belongs to a region only when its colour number
// (red + 256 * green + 65536 * blue) equals the key colour exactly; a pixel of none of the six
// is a line pixel.
#include <cstdint>

namespace render {

struct KeyColors {
    int32_t back = 0;     // BACK_clr, Form Area
    int32_t flat = 0;     // FLAT_clr, Flat Area
    int32_t buttons = 0;  // BTN_clr
    int32_t display = 0;  // PANEL_clr
    int32_t text = 0;     // TEXT_clr
    int32_t glow = 0;     // GLOW_clr, Glow-Text

    bool operator==(const KeyColors&) const = default;
};

enum class Region { FormArea, FlatArea, Buttons, Display, Text, GlowText, Line };

// The region of a colour number, tested in key-colour order; Line when it equals none.
Region regionOf(int32_t color, const KeyColors& keys);

// A skin colour: red, green, blue, each 0 to 255 (Singles).
struct SkinColor {
    float red = 0;
    float green = 0;
    float blue = 0;
};

// What the skin passes paint with: the key colours and the skin colours of the form area
// (BseRed...), the buttons (BtnRed...), the text (TxtRed...) and the displays (DgiRed...).
struct RenderColors {
    KeyColors keys;
    SkinColor formArea;
    SkinColor buttons;
    SkinColor text;
    SkinColor display;  // DgiRed, DgiGrn, DgiBlu: the "Display" skin swatch
    int32_t shine = 0;       // swatch 19 "Shine": the gel buttons' reflection band
    int32_t gelButtons = 0;  // swatch 20 "Gel Btns": the gel button body
    int32_t gelText = 0;     // swatch 21 "Gel Text": text rendered by the gel pass
    int32_t activeGel = 0;   // swatch 22 "Active Btns": the middle of an active gel button
    int32_t downGel = 0;     // swatch 23 "Down Btns": the middle of a pressed gel button
};

}  // namespace render
