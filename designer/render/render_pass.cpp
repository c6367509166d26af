#include "render_pass.h"

#include <algorithm>

#include "gel_buttons.h"
#include "skin_surface.h"

namespace render {
namespace {

template <int Mode>
bool skinSurface(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                 raster::RenderJob& frame) {
    return renderSkinSurface(buffers, settings, edgeMap, frame, Mode);
}

template <int Mode>
bool gelButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                raster::RenderJob& frame) {
    return renderGelButtons(buffers, settings, edgeMap, frame, Mode);
}

constexpr std::array<PassEntry, kPassCount> kTable = {{
    {Pass::FormArea, "form area", skinSurface<0>},
    {Pass::Display, "display", nullptr},
    {Pass::FlatArea, "flat area", nullptr},
    {Pass::Text, "text", nullptr},
    {Pass::SkinButtonsUp, "skin up", skinSurface<1>},
    {Pass::SkinButtonsActive, "skin active", skinSurface<2>},
    {Pass::SkinButtonsDown, "skin down", skinSurface<3>},
    {Pass::SkinButtonsBlank, "skin blank", nullptr},
    {Pass::DomeButtonsUp, "dome up", nullptr},
    {Pass::DomeButtonsActive, "dome active", nullptr},
    {Pass::DomeButtonsDown, "dome down", nullptr},
    {Pass::DomeButtonsBlank, "dome blank", nullptr},
    {Pass::GelButtonsUp, "gel up", gelButtons<0>},
    {Pass::GelButtonsActive, "gel active", gelButtons<1>},
    {Pass::GelButtonsDown, "gel down", gelButtons<2>},
    {Pass::GelButtonsBlank, "gel blank", nullptr},
}};

constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (std::size_t(kTable[i].pass) != i) return false;
    return true;
}
static_assert(inEnumOrder(), "a pass stands at its own place in the table");

}  // namespace

const std::array<PassEntry, kPassCount> kPassTable = kTable;

const PassEntry& passEntry(Pass pass) { return kPassTable.at(std::size_t(pass)); }

bool passBuilt(Pass pass) { return passEntry(pass).run != nullptr; }

Pass buttonPass(int buttonKind, int state) {
    const int first = buttonKind == 1 ? int(Pass::DomeButtonsUp)
                      : buttonKind == 2 ? int(Pass::GelButtonsUp)
                                        : int(Pass::SkinButtonsUp);
    return Pass(first + std::clamp(state, 0, 3));
}

bool runPass(Pass pass, raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
             raster::RenderJob& frame) {
    const PassEntry& entry = passEntry(pass);
    return entry.run ? entry.run(buffers, settings, edgeMap, frame) : true;
}

}  // namespace render
