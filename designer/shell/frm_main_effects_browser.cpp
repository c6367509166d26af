// The Effects Browser's side of the main window: the folders it lists, DoPreview, the thumbnail
// render of an effect, and the opening of an effect.
#include <QAction>
#include <QFileInfo>

#include "designer/browsers/thumbnail_cache.h"
#include "designer/render/edge_map.h"
#include "designer/render/effect_preview.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/frm_main_render_frame.h"
#include "designer/shell/palettes/palette_colours.h"
#include "designer/textures/effects_file.h"
#include "designer/textures/weathering.h"
#include "platform/events.h"
#include "platform/folders.h"
#include "platform/random_source.h"

namespace tintforge {

// DoPreview's steps on the browser's work pictures. The effect is read over a copy of what the
// designer holds and rendered from that copy with the thumbnail's key colours: the user's
// settings, colours, effects file and caption stay as they are.
class frmMain::EffectPreviewSteps final : public render::EffectPreviewSteps {
public:
    EffectPreviewSteps(frmMain& w, const raster::LayerSet& work, const QString& cacheFile, const QString& effectsFile)
        : w_(w), work_(work), cacheFile_(cacheFile), effectsFile_(effectsFile) {}

    QString writeError;

    // A file that cannot be read renders with the settings in place.
    void loadEffectsFile() override {
        effect_ = w_.effectsInPlace();
        textures::loadEffectsFile(effectsFile_, effect_);
        fields_ = {};
        tintforge::GetPaletteColors(effect_.swatches, fields_);
    }
    render::KeyColors keyColors() const override {
        return {int32_t(fields_.BACK_clr), int32_t(fields_.FLAT_clr), int32_t(fields_.BTN_clr),
                int32_t(fields_.PANEL_clr), int32_t(fields_.TEXT_clr), int32_t(fields_.GLOW_clr)};
    }
    void setKeyColors(const render::KeyColors& k) override {
        fields_.BACK_clr = k.back, fields_.FLAT_clr = k.flat, fields_.BTN_clr = k.buttons;
        fields_.PANEL_clr = k.display, fields_.TEXT_clr = k.text, fields_.GLOW_clr = k.glow;
    }
    void loadPixelArrays() override {
        loaded_ = raster::loadPixelArrays(w_.job(), work_);
        settings_ = {effect_.effects, renderColorsOf(fields_, swatchTable(effect_.swatches)), w_.state.DomeDownDefault};
    }
    // The work pictures render out of sight: the cell shows the thumbnail once it is done.
    void showWorkPicture(int, bool) override {}
    bool saveThumbnail() override {
        writeError = browsers::writeThumbnail(work_[3].image, cacheFile_);
        return writeError.isEmpty();
    }

    bool autoTexture() const override { return true; }
    bool autoWeather() const override { return settings_.effects.autoWeather; }
    int buttonKind() const override { return effect_.buttonKind; }
    bool killIt() const override { return w_.job().killIt(); }
    bool endTextureStop() override { return w_.job().endTextureStop(); }
    void pushUndo(int) override {}
    void selectLayerTab(int) override {}
    void showBusyDialog() override { w_.showBusyDialog(); }
    void setBusyButtonCaption(const QString& text) override { w_.job().view().setButtonCaption(text); }
    void setStatusText(const QString& text) override { w_.setStatusText(text); }
    void hideZoomImage() override {}
    void showPreview() override {}
    void pumpEvents() override { platform::pumpEvents(); }
    void startClock() override {}
    void finishRender() override { raster::finishRender(w_.job(), work_); }
    void cancelRender() override { w_.job().cancelRender(); }
    void closeBusyDialog() override { w_.job().view().closeBusyDialog(); }
    void showEdgeMap() override {}
    void buildEdgeMap() override {
        // The template counts as a picture: the map comes from its border.
        if (!loaded_ || !render::buildEdgeMap(w_.job(), w_.renderBuffers.edgeMapPixels, {}, 1, settings_.effects))
            w_.job().requestStop();
    }
    void runPass(render::Pass pass) override {
        render::runPass(pass, w_.renderBuffers, settings_, w_.renderBuffers.edgeMapPixels, w_.job());
    }
    void generateTexture() override { w_.GenerateTexture(settings_.effects, work_, &effect_.texStyle); }
    void weatherTexture() override {
        textures::weatherTexture(w_.renderBuffers.templatePixels, w_.renderBuffers.texturePixels,
                                 work_[2].image.height(), textures::WeatherParameters::of(settings_.effects),
                                 platform::randomSource(), w_.job());
    }

private:
    frmMain& w_;
    const raster::LayerSet& work_;
    QString cacheFile_;
    QString effectsFile_;
    textures::EffectsFileData effect_;
    ColourFields fields_;
    render::PassSettings settings_;
    bool loaded_ = false;
};

QStringList frmMain::effectsFolders() {
    return {userFolder(QStringLiteral("Effects")), textures::effectsFolderPath(platform::programFolder())};
}

EffectPreviewResult frmMain::DoPreview(const raster::LayerSet& work, const QString& cacheFile,
                                       const QString& effectsFile) {
    EffectPreviewResult result;
    if (renderRunning()) return result;
    const RenderRunning running(*this);
    job().clearKillIt();
    EffectPreviewSteps steps(*this, work, cacheFile, effectsFile);
    const render::EffectPreviewOutcome outcome = render::runEffectPreview(steps);
    // The busy dialog goes on every path: a stop in the edge map would otherwise leave it up.
    job().view().closeBusyDialog();
    result.ran = true;
    result.cancelled = outcome == render::EffectPreviewOutcome::Cancelled;
    result.writeError = steps.writeError;
    return result;
}

void frmMain::openEffectsFile(const QString& folder, const QString& file) {
    if (!QFileInfo::exists(file)) {
        reportMissingEffectsFile(file);
        return;
    }
    state.EFXDir = folder;
    state.EFXFile = file;
    EffectsFileLoad();
}

}  // namespace tintforge
