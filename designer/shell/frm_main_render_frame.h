#pragma once
// What the main window's render commands and template tools share: the document's layers as
// the render frame reads and writes them, the mark of a command running, the start of a render
// command and the steps its passes run through.
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <array>
#include <initializer_list>
#include <utility>

#include "designer/documents/frm_document.h"
#include "designer/raster/layers.h"
#include "designer/raster/render_job.h"
#include "designer/render/edge_map.h"
#include "designer/render/render_pipeline.h"
#include "designer/render/text_transpose.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/palettes/palette_colours.h"
#include "designer/textures/tex_styles.h"
#include "designer/textures/weathering.h"
#include "platform/events.h"
#include "platform/random_source.h"

namespace tintforge {

// The read-out while a render command loads its layers and runs.
inline const QString kRenderingReadout = QStringLiteral("Rendering... ");

// The colours the passes read: the key and skin colours of the fields, the shine and gel colours
// of swatches 19 to 23.
render::RenderColors renderColorsOf(const ColourFields& fields, const documents::SwatchTable& swatches);

// A document's layers as the render frame reads and writes them, copied back afterwards.
struct DocumentLayers {
    explicit DocumentLayers(frmDocument& d) : doc(d) { reload(); }
    // Takes the document's pictures as they are now.
    void reload() {
        for (int k = 1; k <= 3; ++k) {
            pictures[static_cast<std::size_t>(k - 1)].image = doc.Picture1(k);
            pictures[static_cast<std::size_t>(k - 1)].picture = doc.Picture1(k);
        }
    }
    raster::LayerSet set() { return raster::LayerSet(pictures[0], pictures[1], pictures[2]); }
    // Puts the written layers back into the document.
    void writeBack(std::initializer_list<int> layers) {
        for (int k : layers) doc.setLayerPicture(k, pictures[static_cast<std::size_t>(k - 1)].image);
    }
    frmDocument& doc;
    std::array<raster::LayerPicture, 3> pictures;
};

class frmMain::RenderRunning {
public:
    // `doc`: the document the command renders, from its first pass to its last, whichever
    // window is current meanwhile.
    explicit RenderRunning(frmMain& w, frmDocument* doc = nullptr) : w_(w), previous_(w.renderDocument_) {
        if (doc) w_.renderDocument_ = doc;
        if (w_.rendersRunning_ == 0) w_.keysBeforeRender_ = w_.focusWidget();
        ++w_.rendersRunning_;
    }
    ~RenderRunning() {
        if (w_.rendersRunning_ == 1) sayRenderEnded();
        w_.renderDocument_ = previous_;
        if (--w_.rendersRunning_ > 0) return;
        const QPointer<frmDocument> doc = std::exchange(w_.closeAfterRenderDocument_, nullptr);
        // The closes asked for during the render, now that nothing works on the documents; the
        // designer's asks every document.
        if (std::exchange(w_.closeAfterRender_, false)) {
            QMetaObject::invokeMethod(&w_, [w = &w_] { w->close(); }, Qt::QueuedConnection);
            return;
        }
        if (w_.job().stopHeld()) w_.job().holdStop(false);
        if (doc) QMetaObject::invokeMethod(doc, [d = doc.data()] { d->closeWindow(); }, Qt::QueuedConnection);
    }
    RenderRunning(const RenderRunning&) = delete;
    RenderRunning& operator=(const RenderRunning&) = delete;

private:
    // However the last command running ended (a finished edge map, a stop before the frame's end),
    // the status line and the read-out no longer say that it renders: they say what the frame's
    // end says, the read-out the size of the document rendered.
    void sayRenderEnded() {
        if (w_.sbStatusBarPanel1->text() == render::kRenderingPleaseWait)
            w_.setStatusText(w_.job().killIt() ? raster::kStatusCancelled : raster::kStatusReady);
        if (w_.txtCoord->text() == kRenderingReadout) w_.renderView().showSizeReadout();
    }

    frmMain& w_;
    QPointer<frmDocument> previous_;
};

// The start of every render command: the drawn template flattened (with buttonCaptionsOnly,
// the captions that are not a button's left out), the layers read into the buffers. False when
// the Template layer holds no picture.
inline bool loadForRender(frmMain& w, DocumentLayers& layers, bool buttonCaptionsOnly = false) {
    if (layers.doc.model.TemplateType == 0) {
        w.PrintScreen(layers.doc, 1, buttonCaptionsOnly);
        layers.reload();
    }
    platform::pumpEvents();
    w.setCoordText(kRenderingReadout);
    w.job().setOldStat(0);
    if (!raster::loadPixelArrays(w.job(), layers.set())) return false;
    w.setStatusText(render::kRenderingPleaseWait);
    return true;
}

// The steps of one render command on one document. The effect settings and colours are
// read once, when the command starts, and every pass of the command shares them.
class frmMain::RenderSteps final : public render::RenderPipeline {
public:
    RenderSteps(frmMain& w, frmDocument& doc, DocumentLayers& layers)
        : w_(w), doc_(doc), layers_(layers), settings_{w.currentEffects(), w.renderColors(), w.state.DomeDownDefault} {}

    bool autoTexture() const override { return settings_.effects.autoTexture; }
    bool autoWeather() const override { return settings_.effects.autoWeather; }
    int buttonKind() const override { return w_.state.UseBtnType; }
    bool killIt() const override { return w_.job().killIt(); }
    bool endTextureStop() override { return w_.job().endTextureStop(); }
    void pushUndo(int layerIndex) override { doc_.undoStacks.push(layerIndex, doc_.Picture1(layerIndex)); }
    void selectLayerTab(int layerIndex) override { doc_.selectTab(layerIndex); }
    void showBusyDialog() override { w_.showBusyDialog(); }
    void setBusyButtonCaption(const QString& text) override { w_.job().view().setButtonCaption(text); }
    void setStatusText(const QString& text) override { w_.sbStatusBarPanel1->setText(text); }
    void hideZoomImage() override { w_.imgZoom->hide(); }
    void showPreview() override {
        w_.imgZoom->hide();
        w_.PicPreview->show();
    }
    void pumpEvents() override { platform::pumpEvents(); }
    void startClock() override { w_.renderStart_ = QDateTime::currentSecsSinceEpoch(); }
    void finishRender() override { raster::finishRender(w_.job(), layers_.set()); }
    void cancelRender() override { w_.job().cancelRender(); }
    void closeBusyDialog() override { w_.job().view().closeBusyDialog(); }
    void showEdgeMap() override { render::showEdgeMapInOutput(w_.renderBuffers.edgeMapPixels, layers_.pictures[2]); }
    void buildEdgeMap() override {
        if (!render::buildEdgeMap(w_.job(), w_.renderBuffers.edgeMapPixels, doc_.model.objects, doc_.model.TemplateType,
                                  settings_.effects))
            w_.job().requestStop();
    }
    void runPass(render::Pass pass) override {
        render::runPass(pass, w_.renderBuffers, settings_, w_.renderBuffers.edgeMapPixels, w_.job());
    }
    void weatherTexture() override {
        textures::weatherTexture(w_.renderBuffers.templatePixels, w_.renderBuffers.texturePixels,
                                 doc_.Picture1(2).height(), textures::WeatherParameters::of(settings_.effects),
                                 platform::randomSource(), w_.job());
    }
    void generateTexture() override {
        w_.GenerateTexture(settings_.effects, layers_.set(), nullptr, &doc_);
    }
    bool autoTextDown() const override { return settings_.effects.autoTextDown; }
    bool gelRendersText() const override { return settings_.effects.renderGelText == 1; }
    void keepTemplate() override { picTemp_ = layers_.pictures[0].image; }
    void transposeTextDown() override {
        // The window ends as the transposition found it: under the busy dialog it stays disabled.
        const bool wasEnabled = w_.isEnabled();
        render::transposeTextDown(w_.renderBuffers.templatePixels, settings_.colors.keys, w_.job(),
                                  [w = &w_, wasEnabled](bool on) { w->setEnabled(on && wasEnabled); });
    }
    void restoreTemplate() override {
        w_.renderBuffers.docTemp(1) = picTemp_;
        w_.renderBuffers.templatePixels.loadFrom(picTemp_);
    }

private:
    frmMain& w_;
    frmDocument& doc_;
    DocumentLayers& layers_;
    const render::PassSettings settings_;
    QImage picTemp_;  // PicTemp: the Template layer before its text moved down
};


}  // namespace tintforge
