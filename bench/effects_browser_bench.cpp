// Filling the Effects Browser: every effect's thumbnail rendered and written to an empty cache,
// and the same thumbnails read back from a full one. The effects are the shipped default.efx in
// each of the 31 texture styles.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "designer/browsers/thumbnail_cache.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/edge_map.h"
#include "designer/render/effect_preview.h"
#include "designer/textures/effects_file.h"
#include "designer/textures/effects_menu.h"
#include "designer/textures/tex_styles.h"
#include "designer/textures/texture_context.h"
#include "designer/textures/texture_layer.h"
#include "designer/textures/weathering.h"
#include "platform/random_source.h"

namespace {

// A thumbnail render with the effects file read into a value, as a program without windows would.
class BenchPreview final : public render::EffectPreviewSteps {
public:
    // The fixed seed and the current seed are both set to 1, so every preview starts from the same
    // random state. Layer 0 starts as the thumbnail template, in both its image and its picture.
    BenchPreview(const QString& efxFile, const QString& cacheFile) : efxFile_(efxFile), cacheFile_(cacheFile) {
        random_.setFixedSeed(1);
        random_.seed(1);
        work_[0].image = work_[0].picture = render::effectThumbnailTemplate();
    }
    void loadEffectsFile() override { textures::loadEffectsFile(efxFile_, data_); }
    render::KeyColors keyColors() const override { return keys_; }
    void setKeyColors(const render::KeyColors& k) override { keys_ = k; }
    // Fills the layers through the job, then builds the render colours from the skin's red, green
    // and blue triples and swatches 19 to 23. autoWeather, buildEdgeMap, runPass and
    // weatherTexture read settings_, and only this method fills it, so before it runs they see
    // default settings.
    void loadPixelArrays() override {
        raster::loadPixelArrays(job_, layers());
        const auto& s = data_.skin;
        render::RenderColors c;
        c.keys = keys_;
        c.formArea = {float(s[textures::BseRed]), float(s[textures::BseGrn]), float(s[textures::BseBlu])};
        c.buttons = {float(s[textures::BtnRed]), float(s[textures::BtnGrn]), float(s[textures::BtnBlu])};
        c.text = {float(s[textures::TxtRed]), float(s[textures::TxtGrn]), float(s[textures::TxtBlu])};
        c.display = {float(s[textures::DgiRed]), float(s[textures::DgiGrn]), float(s[textures::DgiBlu])};
        c.shine = data_.swatches[19], c.gelButtons = data_.swatches[20], c.gelText = data_.swatches[21];
        c.activeGel = data_.swatches[22], c.downGel = data_.swatches[23];
        settings_ = {data_.effects, c, true};
    }
    void showWorkPicture(int, bool) override {}
    // Writes layer 2's image to this preview's cache file. An empty return from writeThumbnail
    // counts as success.
    bool saveThumbnail() override { return browsers::writeThumbnail(work_[2].image, cacheFile_).isEmpty(); }
    bool autoTexture() const override { return true; }
    bool autoWeather() const override { return settings_.effects.autoWeather; }
    int buttonKind() const override { return data_.buttonKind; }
    bool killIt() const override { return job_.killIt(); }
    bool endTextureStop() override { return job_.endTextureStop(); }
    // The undo, dialog, status and display steps do nothing, so no time goes to a window.
    void pushUndo(int) override {}
    void selectLayerTab(int) override {}
    void showBusyDialog() override {}
    void setBusyButtonCaption(const QString&) override {}
    void setStatusText(const QString&) override {}
    void hideZoomImage() override {}
    void showPreview() override {}
    void pumpEvents() override {}
    void startClock() override {}
    void finishRender() override { raster::finishRender(job_, layers()); }
    void cancelRender() override { job_.cancelRender(); }
    void closeBusyDialog() override {}
    void showEdgeMap() override {}
    // The edge map is built from an empty object list, with the effect settings that
    // loadPixelArrays stored.
    void buildEdgeMap() override {
        render::buildEdgeMap(job_, buffers_.edgeMapPixels, {}, 1, settings_.effects);
    }
    void runPass(render::Pass pass) override {
        render::runPass(pass, buffers_, settings_, buffers_.edgeMapPixels, job_);
    }
    void generateTexture() override {
        const raster::LayerSet set = layers();
        // The context holds the address of the local set, so it stays valid only while this call
        // runs.
        textures::TextureContext ctx{buffers_.texturePixels, settings_.effects, random_, job_, &set, nullptr, &pattern_};
        textures::generateTexture(ctx, data_.texStyle);
    }
    void weatherTexture() override {
        textures::weatherTexture(buffers_.templatePixels, buffers_.texturePixels, 64,
                                 textures::WeatherParameters::of(settings_.effects), random_, job_);
    }

private:
    // Each call wraps the three work pictures in a new set. Layer 0 holds the template, and layer
    // 2 is what saveThumbnail writes.
    raster::LayerSet layers() { return raster::LayerSet(work_[0], work_[1], work_[2]); }
    QString efxFile_, cacheFile_;
    textures::EffectsFileData data_;
    render::KeyColors keys_;
    render::PassSettings settings_;
    raster::RenderBuffers buffers_;
    raster::fakes::NullRenderView view_;
    // Members are built in declaration order, so view_ and buffers_ exist before the job is built
    // from them.
    raster::RenderJob job_{view_, buffers_};
    platform::RandomSource random_;
    raster::PixelBuffer pattern_ = textures::builtInPattern();
    std::array<raster::LayerPicture, 3> work_;
};

// An Effects folder with default.efx in every style, and a Previews folder.
struct EffectsFolder {
    QTemporaryDir dir;
    // These paths use dir, which is declared above them and so is built first. They end in '/', so
    // a file name can be appended directly.
    QString effects = dir.filePath(QStringLiteral("Effects/"));
    QString previews = dir.filePath(QStringLiteral("Previews/"));
    EffectsFolder() {
        QDir().mkpath(effects);
        QDir().mkpath(previews);
        textures::EffectsFileData data;
        textures::loadEffectsFile(QStringLiteral(TINTFORGE_DATA "/default.efx"), data);
        for (const textures::TexStyle& style : textures::kTexStyleTable) {
            data.texStyle = QString::fromLatin1(style.caption);
            // remove() changes texStyle in place and returns it. For example, a caption "A.B"
            // gives the file name "AB", so the next line has to restore the full caption before
            // the file is written.
            const QString name = data.texStyle.remove(QLatin1Char('.'));
            data.texStyle = QString::fromLatin1(style.caption);
            textures::writeEffectsFile(effects + name + QStringLiteral(".efx"), data, false);
        }
    }
    // Scans the Effects folder again on each call.
    std::vector<textures::EffectsBrowserItem> items() const { return textures::effectsBrowserItems({effects}); }
};

void BM_FillEffectsBrowserFromEmptyCache(benchmark::State& state) {
    EffectsFolder folder;
    // Each iteration renders and writes every thumbnail into an empty Previews folder. The untimed
    // clean-up then leaves the folder empty again for the next iteration.
    for (auto _ : state) {
        for (const textures::EffectsBrowserItem& item : folder.items()) {
            BenchPreview preview(item.path, folder.previews + item.name + QStringLiteral(".bmp"));
            benchmark::DoNotOptimize(render::runEffectPreview(preview));
        }
        state.PauseTiming();
        // Only the files are removed; the Previews folder itself stays, so later writes can go
        // into it.
        for (const QString& f : QDir(folder.previews).entryList(QDir::Files)) QFile::remove(folder.previews + f);
        state.ResumeTiming();
    }
    // Reports how many effects one iteration covers, so the time per effect can be worked out.
    state.counters["effects"] = double(folder.items().size());
}
BENCHMARK(BM_FillEffectsBrowserFromEmptyCache)->Unit(benchmark::kMillisecond);

void BM_FillEffectsBrowserFromFullCache(benchmark::State& state) {
    EffectsFolder folder;
    // Fills the cache once before timing starts, so the timed loop measures only the reading of
    // the thumbnails back.
    for (const textures::EffectsBrowserItem& item : folder.items()) {
        BenchPreview preview(item.path, folder.previews + item.name + QStringLiteral(".bmp"));
        render::runEffectPreview(preview);
    }
    for (auto _ : state)
        for (const textures::EffectsBrowserItem& item : folder.items())
            benchmark::DoNotOptimize(browsers::loadThumbnail(folder.previews + item.name + QStringLiteral(".bmp")));
}
BENCHMARK(BM_FillEffectsBrowserFromFullCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
