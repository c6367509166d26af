/*
 * Converts between the swatch values and the renderers' colour fields, and maps swatch clicks onto
 * a template object's colour slots. GetPaletteColors, ShowPaletteColors and mirrorSwatch share one
 * mapping: swatches 0 to 5 are the whole-value key fields, and swatches 6 to 9 are the red, green
 * and blue skin fields. The channel helpers and rgbValue pack and unpack 00BBGGRR values.
 * swatchDisplayColour resolves system colours, and snapToScreen and swatchTable are built on it.
 * The document overload of applySwatchClick checks the template type and the swatch, then passes
 * the click to the object overload.
 */
#include "palette_colours.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "designer/documents/model/template_document.h"
#include "platform/numeric.h"
#include "platform/screen.h"
#include "platform/basic_types.h"

namespace tintforge {

using platform::Single;

// The cast to unsigned makes the shifts logical, so a negative system-colour value still yields
// its low three bytes as channels.
int swatchRed(int32_t v) { return static_cast<int>(static_cast<uint32_t>(v) & 0xFF); }
int swatchGreen(int32_t v) { return static_cast<int>((static_cast<uint32_t>(v) >> 8) & 0xFF); }
int swatchBlue(int32_t v) { return static_cast<int>((static_cast<uint32_t>(v) >> 16) & 0xFF); }

// Each channel is clamped to 0..255 before packing, so one channel cannot spill into the next; red
// 1, green 2, blue 3 gives 1 + 512 + 196608 = 197121, and red -5 packs as 0.
int32_t rgbValue(int red, int green, int blue) {
    auto c = [](int v) { return std::clamp(v, 0, 255); };
    return c(red) + 256 * c(green) + 65536 * c(blue);
}

void GetPaletteColors(const SwatchValues& s, ColourFields& state) {
    state.BACK_clr = s[0];
    state.FLAT_clr = s[1];
    state.BTN_clr = s[2];
    state.PANEL_clr = s[3];
    state.TEXT_clr = s[4];
    state.GLOW_clr = s[5];
    // The skin fields are stored as three separate channels rather than a packed value.
    auto fill = [](int32_t v, Single& red, Single& green, Single& blue) {
        red = static_cast<Single>(swatchRed(v));
        green = static_cast<Single>(swatchGreen(v));
        blue = static_cast<Single>(swatchBlue(v));
    };
    fill(s[6], state.BseRed, state.BseGrn, state.BseBlu);
    fill(s[7], state.BtnRed, state.BtnGrn, state.BtnBlu);
    fill(s[8], state.DgiRed, state.DgiGrn, state.DgiBlu);
    fill(s[9], state.TxtRed, state.TxtGrn, state.TxtBlu);
}

void ShowPaletteColors(const ColourFields& state, SwatchValues& s) {
    const std::array<double, 6> keys{state.BACK_clr, state.FLAT_clr, state.BTN_clr,
                                     state.PANEL_clr, state.TEXT_clr, state.GLOW_clr};
    // A key field that platform::clng cannot convert leaves its swatch unchanged.
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (const auto v = platform::clng(keys[k])) s[k] = *v;
    auto skin = [&s](std::size_t k, Single red, Single green, Single blue) {
        const auto r = platform::cint(red), g = platform::cint(green), b = platform::cint(blue);
        // All three channels must convert, otherwise the swatch keeps its old value; rgbValue then
        // clamps each channel to 0..255.
        if (r && g && b) s[k] = rgbValue(*r, *g, *b);
    };
    skin(6, state.BseRed, state.BseGrn, state.BseBlu);
    skin(7, state.BtnRed, state.BtnGrn, state.BtnBlu);
    skin(8, state.DgiRed, state.DgiGrn, state.DgiBlu);
    skin(9, state.TxtRed, state.TxtGrn, state.TxtBlu);
}

// An index outside 0..9 matches no case and changes nothing.
void mirrorSwatch(ColourFields& state, int index, int32_t v) {
    const Single red = static_cast<Single>(swatchRed(v));
    const Single green = static_cast<Single>(swatchGreen(v));
    const Single blue = static_cast<Single>(swatchBlue(v));
    switch (index) {
    case 0: state.BACK_clr = v; break;
    case 1: state.FLAT_clr = v; break;
    case 2: state.BTN_clr = v; break;
    case 3: state.PANEL_clr = v; break;
    case 4: state.TEXT_clr = v; break;
    case 5: state.GLOW_clr = v; break;
    case 6: state.BseRed = red, state.BseGrn = green, state.BseBlu = blue; break;
    case 7: state.BtnRed = red, state.BtnGrn = green, state.BtnBlu = blue; break;
    case 8: state.DgiRed = red, state.DgiGrn = green, state.DgiBlu = blue; break;
    case 9: state.TxtRed = red, state.TxtGrn = green, state.TxtBlu = blue; break;
    default: break;
    }
}

int32_t midtoneColour(int32_t value) {
    const int red = swatchRed(value), green = swatchGreen(value), blue = swatchBlue(value);
    // d is the channel sum over 384, so dividing each channel by d moves the sum to 384; red 100,
    // green 50, blue 42 sums to 192, so d is 0.5 and the result is 200, 100, 84.
    const float d = static_cast<float>((blue + (red + green)) / 384.0);
    // A zero sum (black) gives no usable scale, so the value is returned unchanged.
    if (!(d > 0.0f)) return value;
    auto scale = [d](int c) {
        const float v = static_cast<float>(c / static_cast<double>(d));
        // Rounding is half to even, and the cap at 255 means a saturated colour can end up with a
        // sum below 384.
        return static_cast<int>(std::min(255.0, platform::roundHalfEven(v)));
    };
    return rgbValue(scale(red), scale(green), scale(blue));
}

QColor swatchDisplayColour(int32_t value) {
    // Negative values are system colours: the low byte selects one, and any byte not listed falls
    // back to AppWorkspace.
    if (value < 0) {
        switch (static_cast<uint32_t>(value) & 0xFF) {
        case 0x0F: return platform::screen().systemColor(platform::SystemColor::ButtonFace);
        case 0x10: return platform::screen().systemColor(platform::SystemColor::ButtonShadow);
        case 0x14: return platform::screen().systemColor(platform::SystemColor::Highlight3D);
        case 0x02: return platform::screen().systemColor(platform::SystemColor::ActiveTitle);
        case 0x09: return platform::screen().systemColor(platform::SystemColor::TitleText);
        case 0x08: return platform::screen().systemColor(platform::SystemColor::WindowText);
        default: return platform::screen().systemColor(platform::SystemColor::AppWorkspace);
        }
    }
    return QColor(swatchRed(value), swatchGreen(value), swatchBlue(value));
}

int32_t snapToScreen(int32_t value) {
    // The colour is written to a pixel of a 32-bit RGB image and read back, so the result is
    // whatever that format stores for it.
    QImage pixel(3, 3, QImage::Format_RGB32);
    pixel.setPixel(1, 1, swatchDisplayColour(value).rgb());
    const QRgb back = pixel.pixel(1, 1);
    return rgbValue(qRed(back), qGreen(back), qBlue(back));
}

documents::SwatchTable swatchTable(const SwatchValues& swatches) {
    documents::SwatchTable t{};
    for (std::size_t k = 0; k < t.size(); ++k) {
        const QColor c = swatchDisplayColour(swatches[k]);
        // System colours are resolved here, so every table entry is a plain packed RGB value.
        t[k] = static_cast<uint32_t>(rgbValue(c.red(), c.green(), c.blue()));
    }
    return t;
}

bool swatchAssignsSlot(int swatch) { return (swatch >= 0 && swatch <= 5) || (swatch >= 10 && swatch <= 12); }

bool applySwatchClick(documents::TemplateObject& o, int swatch) {
    // The copy before the change lets the function report whether any of the four slot fields
    // actually changed, so clicking the slot an object already has returns false.
    const documents::TemplateObject before = o;
    if (swatch >= 0 && swatch <= 3) {
        o.shpFill.fillSlot = swatch;
    } else if (swatch == 4 || swatch == 5) {
        o.imgObject.textSlot = swatch;
    } else if (swatch == 10) {
        o.imgObject.textSlot = documents::kSlotCustomText;
    } else if (swatch == 11) {
        o.shpFill.fillSlot = documents::kSlotCustomFill;
        o.shpFill.borderStyle = o.shpBorder.borderStyle;
    } else if (swatch == 12) {
        // Any appearance other than 1 becomes 1, and 1 becomes 0.
        o.imgObject.appearance = o.imgObject.appearance == 1 ? 0 : 1;
    } else {
        return false;
    }
    return o.imgObject.textSlot != before.imgObject.textSlot || o.imgObject.appearance != before.imgObject.appearance ||
           o.shpFill.fillSlot != before.shpFill.fillSlot || o.shpFill.borderStyle != before.shpFill.borderStyle;
}

bool applySwatchClick(documents::TemplateDocument& document, int swatch) {
    // Only TemplateType 0 accepts slot clicks; the other swatches return false before any object
    // is touched.
    if (document.TemplateType != 0 || !swatchAssignsSlot(swatch)) return false;
    // An ObjIndex outside 0..ObjCnt() falls back to object 0.
    const int n = document.ObjIndex >= 0 && document.ObjIndex <= document.ObjCnt() ? document.ObjIndex : 0;
    return applySwatchClick(document.object(n), swatch);
}

}  // namespace tintforge
