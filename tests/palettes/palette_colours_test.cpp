/*
 * Checks the colour helpers behind the swatch palette. GetPaletteColors and ShowPaletteColors copy
 * swatch values into ColourFields and back: six key colours as whole numbers and four skin colours
 * split into red, green and blue Singles. mirrorSwatch updates the one field set a swatch feeds,
 * and midtoneColour rescales a colour. System colours resolve through a fixed fake screen.
 * applySwatchClick assigns colour slots on a single template object or on a document's current
 * object or prototype.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "designer/shell/palettes/palette_colours.h"
#include "platform/testing/fakes.h"
#include "platform/basic_types.h"

using namespace tintforge;
using platform::Single;

namespace {

// The same bit pattern as 0x8000000C held in a signed int32: subtracting 2^32 wraps it negative,
// so the high bit is set and the low byte is 12. The tests use it as the workspace system colour.
constexpr int32_t kSystemWorkspace = int32_t(0x8000000Cu - 0x100000000ull);

}  // namespace

TEST(PaletteColours, FieldsFollowTheSwatches) {
    SwatchValues s{};
    // Key swatches 0..5 get distinct multiples of 0x010203, so any mix-up between fields shows in
    // the expectations.
    for (int k = 0; k < 6; ++k) s[static_cast<std::size_t>(k)] = 0x010203 * (k + 1);
    s[6] = kSystemWorkspace;  // a system colour gives the channels of its low bytes
    s[7] = 0x00332211;
    s[8] = 0x00FFFFFF;
    s[9] = 0;
    ColourFields state;
    GetPaletteColors(s, state);
    EXPECT_EQ(state.BACK_clr, 0x010203);
    EXPECT_EQ(state.GLOW_clr, 0x010203 * 6);
    // Swatch 6 is split from its low bytes without a screen lookup, so 0x8000000C gives red 12,
    // green 0 and blue 0.
    EXPECT_EQ(state.BseRed, 12);
    EXPECT_EQ(state.BseGrn, 0);
    EXPECT_EQ(state.BseBlu, 0);
    // 0x00332211 splits with red in the low byte: red 0x11, green 0x22, blue 0x33.
    EXPECT_EQ(state.BtnRed, 0x11);
    EXPECT_EQ(state.BtnGrn, 0x22);
    EXPECT_EQ(state.BtnBlu, 0x33);
    EXPECT_EQ(state.DgiBlu, 255);
    EXPECT_EQ(state.TxtRed, 0);

    // And back: the same swatches again.
    SwatchValues back{};
    // Preset to a wrong value, so the check below proves ShowPaletteColors overwrites the swatch
    // rather than leaving it.
    back[6] = 1;
    ShowPaletteColors(state, back);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(back[static_cast<std::size_t>(k)], s[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(back[6], 12);  // the system colour comes back as its RGB channels
    EXPECT_EQ(back[7], 0x00332211);
}

TEST(PaletteColours, ShowingFieldsRoundsHalvesToEvenAndLimitsChannels) {
    ColourFields state;
    // Halves round to the even neighbour, so 2.5 gives 2 (not 3) and 3.5 gives 4.
    state.BACK_clr = 2.5;
    state.FLAT_clr = 3.5;
    // NaN and 1e20 cannot become a swatch colour, so swatches 2 and 3 keep the 77 and 88 set
    // below.
    state.BTN_clr = std::numeric_limits<double>::quiet_NaN();
    state.PANEL_clr = 1e20;
    // Channels are limited to 0..255 and rounded half to even: 300 becomes 255, and 127.5 becomes
    // 128 because 128 is the even neighbour.
    state.BseRed = 300, state.BseGrn = 127.5f, state.BseBlu = 0;
    SwatchValues s{};
    s[2] = 77;
    s[3] = 88;
    ShowPaletteColors(state, s);
    EXPECT_EQ(s[0], 2);
    EXPECT_EQ(s[1], 4);
    EXPECT_EQ(s[2], 77);  // not a colour value: the swatch keeps its colour
    EXPECT_EQ(s[3], 88);
    EXPECT_EQ(s[6], rgbValue(255, 128, 0));
}

TEST(PaletteColours, OnlyKeyAndSkinSwatchesHaveMirrorFields) {
    const int32_t v = 0x00405060;
    // For each swatch, only the field set it feeds may take v; every other key field and skin
    // channel stays 0, so swatches past 9 change no field at all.
    for (int k = 0; k < kSwatchCount; ++k) {
        ColourFields state;
        mirrorSwatch(state, k, v);
        const double keys[6] = {state.BACK_clr, state.FLAT_clr, state.BTN_clr, state.PANEL_clr, state.TEXT_clr, state.GLOW_clr};
        for (int j = 0; j < 6; ++j) EXPECT_EQ(keys[j], j == k ? v : 0) << k << " " << j;
        const Single skin[4][3] = {{state.BseRed, state.BseGrn, state.BseBlu},
                                   {state.BtnRed, state.BtnGrn, state.BtnBlu},
                                   {state.DgiRed, state.DgiGrn, state.DgiBlu},
                                   {state.TxtRed, state.TxtGrn, state.TxtBlu}};
        for (int j = 0; j < 4; ++j) {
            const bool mine = k == 6 + j;
            // 0x00405060 splits into red 0x60, green 0x50 and blue 0x40.
            EXPECT_EQ(skin[j][0], mine ? 0x60 : 0) << k;
            EXPECT_EQ(skin[j][1], mine ? 0x50 : 0) << k;
            EXPECT_EQ(skin[j][2], mine ? 0x40 : 0) << k;
        }
    }
}

TEST(PaletteColours, MidtoneScalesChannelsToASumOf384) {
    struct Case {
        int32_t in, out;
    };
    const Case cases[] = {
        {rgbValue(200, 100, 0), rgbValue(255, 128, 0)},  // d = 0.78125, red 256 limited
        {rgbValue(64, 64, 64), rgbValue(128, 128, 128)},
        {rgbValue(0, 0, 0), rgbValue(0, 0, 0)},          // black has no scale: unchanged
        {rgbValue(1, 0, 0), rgbValue(255, 0, 0)},
    };
    // Each channel is divided by the channel sum over 384. For example, 64,64,64 sums to 192, the
    // divisor is 0.5, and each channel becomes 128; 1,0,0 would give red 384, which is limited to
    // 255.
    for (const Case& c : cases) EXPECT_EQ(midtoneColour(c.in), c.out) << std::hex << c.in;
}

TEST(PaletteColours, SystemColoursShowAndSnapAsTheDesktopGivesThem) {
    // The fake fixes the desktop's system colours for this scope, so the expected workspace colour
    // comes from the same source the code reads.
    platform::fakes::ScopedFixedScreen screen;
    const QColor workspace = screen.screen.systemColor(platform::SystemColor::AppWorkspace);
    EXPECT_EQ(swatchDisplayColour(kSystemWorkspace), workspace);
    // snapToScreen turns a system colour into its plain RGB value and leaves a plain colour
    // unchanged.
    EXPECT_EQ(snapToScreen(kSystemWorkspace), rgbValue(workspace.red(), workspace.green(), workspace.blue()));
    EXPECT_EQ(snapToScreen(0x00123456), 0x00123456);
    SwatchValues s{};
    s.fill(kSystemWorkspace);
    s[3] = 0x00123456;
    const documents::SwatchTable t = swatchTable(s);
    EXPECT_EQ(t[3], 0x00123456u);
    // rgbOfSwatch on a resolved table entry must give the workspace colour the fake screen
    // reports.
    EXPECT_EQ(documents::rgbOfSwatch(t[0]), workspace.rgb());
}

namespace {

// Every click row starts from this object: fill slot 1, text slot 5, appearance 1, border style 3
// and fill outline style 1.
documents::TemplateObject startObject() {
    documents::TemplateObject o;
    o.shpFill.fillSlot = 1;
    o.imgObject.textSlot = 5;
    o.imgObject.appearance = 1;
    o.shpBorder.borderStyle = 3;
    o.shpFill.borderStyle = 1;
    return o;
}

documents::SwatchTable distinctSwatches() {
    documents::SwatchTable t{};
    // Entry k is 0x000100*(k+1)+7, so all entries differ and a wrong slot shows up as a wrong
    // colour.
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = static_cast<uint32_t>(0x000100 * (k + 1) + 7);
    return t;
}

}  // namespace

TEST(PaletteColours, SwatchClickTableOverAllSwatches) {
    struct Row {
        int fillSlot, textSlot, appearance, fillBorderStyle;
        bool changed;
    };
    // From fill slot 1, text slot 5, black border (1), border style 3, fill outline style 1.
    const Row table[24] = {
        {0, 5, 1, 1, true},  {1, 5, 1, 1, false}, {2, 5, 1, 1, true},  {3, 5, 1, 1, true},
        {1, 4, 1, 1, true},  {1, 5, 1, 1, false}, {1, 5, 1, 1, false}, {1, 5, 1, 1, false},
        {1, 5, 1, 1, false}, {1, 5, 1, 1, false}, {1, 6, 1, 1, true},  {7, 5, 1, 3, true},
        {1, 5, 0, 1, true},  {1, 5, 1, 1, false}, {1, 5, 1, 1, false}, {1, 5, 1, 1, false},
        {1, 5, 1, 1, false}, {1, 5, 1, 1, false}, {1, 5, 1, 1, false}, {1, 5, 1, 1, false},
        {1, 5, 1, 1, false}, {1, 5, 1, 1, false}, {1, 5, 1, 1, false}, {1, 5, 1, 1, false},
    };
    const documents::SwatchTable sw = distinctSwatches();
    // Row k is the state after clicking swatch k on a fresh object. Swatches 0..3 set the fill
    // slot, while 4, 5 and 10 set the text slot. Swatch 11 sets fill slot 7 and copies border
    // style 3 into the fill outline, and 12 flips appearance from 1 to 0. Setting a slot to the
    // value it already holds (rows 1 and 5) reports no change.
    for (int k = 0; k < 24; ++k) {
        documents::TemplateObject o = startObject();
        const Row& r = table[k];
        EXPECT_EQ(applySwatchClick(o, k), r.changed) << k;
        // swatchAssignsSlot is true for 0..5 and 10..12 even where the click changes nothing, as
        // rows 1 and 5 show.
        EXPECT_EQ(swatchAssignsSlot(k), (k <= 5) || (k >= 10 && k <= 12)) << k;
        EXPECT_EQ(o.shpFill.fillSlot, r.fillSlot) << k;
        EXPECT_EQ(o.imgObject.textSlot, r.textSlot) << k;
        EXPECT_EQ(o.imgObject.appearance, r.appearance) << k;
        EXPECT_EQ(o.shpFill.borderStyle, r.fillBorderStyle) << k;
        // The object now shows the colours its slots name.
        if (k <= 3 || k == 11) {
            // Swatch 11 reads back as sw[11] although it sets fill slot 7, so slot numbers are not
            // swatch indices.
            EXPECT_EQ(o.fillColor(sw), documents::rgbOfSwatch(sw[k])) << k;
        }
        if (k == 4 || k == 5 || k == 10) {
            EXPECT_EQ(o.textColor(sw), documents::rgbOfSwatch(sw[k])) << k;
        }
        if (k == 12) {
            EXPECT_EQ(o.borderColor(sw), documents::rgbOfSwatch(sw[12])) << k;
        }
    }
}

TEST(PaletteColours, SwatchClickActsOnTheCurrentObjectOrThePrototype) {
    documents::TemplateDocument doc;
    const int a = doc.NewObject();
    const int b = doc.NewObject();
    // ObjIndex 0 selects the prototype, so the click changes the prototype and leaves the placed
    // object a untouched.
    doc.ObjIndex = 0;
    EXPECT_TRUE(applySwatchClick(doc, 2));
    EXPECT_EQ(doc.prototype().shpFill.fillSlot, 2);
    EXPECT_NE(doc.object(a).shpFill.fillSlot, 2);

    doc.ObjIndex = b;
    const int before = doc.object(b).imgObject.appearance;
    EXPECT_TRUE(applySwatchClick(doc, 12));
    // Swatch 12 toggles appearance, so each click reports a change and the second undoes the
    // first.
    EXPECT_TRUE(applySwatchClick(doc, 12));
    EXPECT_EQ(doc.object(b).imgObject.appearance, before);  // two clicks: back where it started
    EXPECT_FALSE(applySwatchClick(doc, 7));                   // a skin colour assigns nothing

    doc.TemplateType = 1;  // a picture template has no objects to colour
    EXPECT_FALSE(applySwatchClick(doc, 3));
    EXPECT_NE(doc.object(b).shpFill.fillSlot, 3);
}
