/*
 * Gives each Pass value a display name and a runner with one common signature. Small adapters fill
 * in fixed modes, or drop the settings or edge map, for renderers that take them differently. A
 * compile-time check holds the table in enum order, so passEntry can index it by the enum value.
 * buttonPass relies on each button family's Up, Active, Down and Blank entries being consecutive.
 */
#include "render_pass.h"

#include <algorithm>

#include "blank_buttons.h"
#include "corner_smoothing.h"
#include "dome_buttons.h"
#include "display_area.h"
#include "display_grain.h"
#include "flat_area.h"
#include "gel_buttons.h"
#include "glow.h"
#include "line_smoothing.h"
#include "photo_areas.h"
#include "photo_buttons.h"
#include "photo_display.h"
#include "skin_surface.h"
#include "surface_shine.h"
#include "text_pass.h"

namespace render {
namespace {

template <int Mode>
bool skinSurface(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                 raster::RenderJob& frame) {
    return renderSkinSurface(buffers, settings, edgeMap, frame, Mode);
}

// Up is mode 1, which renders as Complete Skin's mode 0 does and names its stage.
template <int Mode>
bool domeButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                 raster::RenderJob& frame) {
    // The mode comes from the template argument, so each table entry is its own function.
    return renderDomeButtons(buffers, settings, edgeMap, frame, Mode);
}

bool displayArea(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                 raster::RenderJob& frame) {
    // The display entry always runs mode 0 with the current edge map.
    return renderDisplayArea(buffers, settings, edgeMap, frame, 0);
}

// The lamp looks of the display pass run as accents, after whichever render built the edge map
// last: they take none, so that a map of another template cannot leave pixels out.
template <int Mode>
bool lampDisplays(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                  raster::RenderJob& frame) {
    return renderDisplayArea(buffers, settings, raster::PixelBuffer(), frame, Mode);
}

// Gel modes run 0 to 2 for Up to Down, unlike the dome and skin adapters, which run 1 to 3.
template <int Mode>
bool gelButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                raster::RenderJob& frame) {
    return renderGelButtons(buffers, settings, edgeMap, frame, Mode);
}

template <int Mode>
bool cornerSmoothing(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                     raster::RenderJob& frame) {
    // Mode 0 is the normal corner pass and mode 1 the plus-text one. Neither receives the edge
    // map.
    return smoothCorners(buffers, settings, frame, Mode);
}

bool lineSmoothing(raster::RenderBuffers& buffers, const PassSettings&, const raster::PixelBuffer&,
                   raster::RenderJob& frame) {
    // Line smoothing needs neither the settings nor the edge map.
    return smoothLines(buffers, frame);
}

// The order must follow the Pass enum, as checked below. All three blank entries share
// renderBlankButtons.
constexpr std::array<PassEntry, kPassCount> kTable = {{
    {Pass::FormArea, "form area", skinSurface<0>},
    {Pass::Display, "display", displayArea},
    {Pass::FlatArea, "flat area", renderFlatArea},
    {Pass::Text, "text", renderText},
    {Pass::SkinButtonsUp, "skin up", skinSurface<1>},
    {Pass::SkinButtonsActive, "skin active", skinSurface<2>},
    {Pass::SkinButtonsDown, "skin down", skinSurface<3>},
    {Pass::SkinButtonsBlank, "skin blank", renderBlankButtons},
    {Pass::DomeButtonsUp, "dome up", domeButtons<1>},
    {Pass::DomeButtonsActive, "dome active", domeButtons<2>},
    {Pass::DomeButtonsDown, "dome down", domeButtons<3>},
    {Pass::DomeButtonsBlank, "dome blank", renderBlankButtons},
    {Pass::GelButtonsUp, "gel up", gelButtons<0>},
    {Pass::GelButtonsActive, "gel active", gelButtons<1>},
    {Pass::GelButtonsDown, "gel down", gelButtons<2>},
    {Pass::GelButtonsBlank, "gel blank", renderBlankButtons},
    {Pass::SmoothCornersNormal, "smooth corners", cornerSmoothing<0>},
    {Pass::SmoothCornersPlusText, "smooth corners plus text", cornerSmoothing<1>},
    {Pass::SmoothLines, "smooth lines", lineSmoothing},
    {Pass::DisplayGlow, "display glow", renderDisplayGlow},
    {Pass::ButtonGlow, "button glow", renderButtonGlow},
    {Pass::SurfaceShine, "surface shine", renderSurfaceShine},
    {Pass::DisplayGrain, "display grain", renderDisplayGrain},
    {Pass::LampDisplaysOn, "lamp displays on", lampDisplays<2>},
    {Pass::LampDisplaysOff, "lamp displays off", lampDisplays<1>},
    {Pass::PhotoFormArea, "photo form area", renderPhotoFormArea},
    {Pass::PhotoDisplay, "photo display", renderPhotoDisplay},
    {Pass::PhotoFlatAreas, "photo flat areas", renderPhotoFlatAreas},
    {Pass::PhotoUpButtons, "photo up buttons", renderPhotoUpButtons},
    {Pass::PhotoDownButtons, "photo down buttons", renderPhotoDownButtons},
    {Pass::PhotoBlankButtons, "photo blank buttons", renderPhotoBlankButtons},
}};

constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (std::size_t(kTable[i].pass) != i) return false;
    return true;
}
// A misplaced entry fails the build, rather than leaving passEntry to run the wrong pass.
static_assert(inEnumOrder(), "every pass stands at its own place in the table");

}  // namespace

const std::array<PassEntry, kPassCount> kPassTable = kTable;

// A value past the table makes at() throw std::out_of_range.
const PassEntry& passEntry(Pass pass) { return kPassTable.at(std::size_t(pass)); }


Pass buttonPass(int buttonKind, int state) {
    // Kind 1 selects dome, kind 2 gel, and any other value selects skin.
    const int first = buttonKind == 1 ? int(Pass::DomeButtonsUp)
                      : buttonKind == 2 ? int(Pass::GelButtonsUp)
                                        : int(Pass::SkinButtonsUp);
    // The state is clamped to 0 to 3, so -1 gives Up, while 3 and 7 both give Blank.
    return Pass(first + std::clamp(state, 0, 3));
}

bool runPass(Pass pass, raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
             raster::RenderJob& frame) {
    return passEntry(pass).run(buffers, settings, edgeMap, frame);
}

}  // namespace render
