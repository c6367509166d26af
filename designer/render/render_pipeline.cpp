#include "render_pipeline.h"

namespace render {

RenderOutcome runRenderMenuPasses(int index, RenderPipeline& steps) {
    if (index == 1 || index == 3 || index == 4 || index == 8) return RenderOutcome::NotARender;
    const bool textureCommand = index == 9 || index == 10;
    if (index == 0) steps.pushUndo(2);
    steps.selectLayerTab(textureCommand ? 2 : 3);
    steps.showBusyDialog();
    if (index < 7) {
        steps.buildEdgeMap();
        if (steps.killIt()) return RenderOutcome::StoppedInEdgeMap;
    }
    steps.pumpEvents();
    steps.hideZoomImage();
    steps.showPreview();
    steps.pumpEvents();
    steps.startClock();
    switch (index) {
    case 0: renderCompleteSkin(steps); break;
    case 2: steps.renderSkinSurface(0); break;
    case 5: steps.renderDisplayArea(0); break;
    case 6: steps.renderFlatArea(); break;
    case 7: steps.renderText(); break;
    case 9: steps.generateTexture(); break;
    case 10: steps.weatherTexture(); break;
    default: break;
    }
    if (steps.killIt()) return RenderOutcome::Cancelled;
    steps.pushUndo(index > 7 ? 2 : 3);
    steps.finishRender();
    return RenderOutcome::Finished;
}

void renderCompleteSkin(RenderPipeline& steps) {
    if (steps.autoTexture()) {
        steps.selectLayerTab(2);
        steps.generateTexture();
    }
    steps.showPreview();
    if (steps.killIt()) {
        // A stop during the texture ends only the texture.
        steps.clearKillIt();
        steps.setStatusText(kRenderingPleaseWait);
        steps.showBusyDialog();
    }
    steps.setBusyButtonCaption(QStringLiteral("&Cancel"));
    steps.hideZoomImage();
    steps.showPreview();
    if (steps.autoWeather()) {
        steps.selectLayerTab(2);
        steps.weatherTexture();
    }
    steps.hideZoomImage();
    steps.showPreview();
    if (steps.killIt()) return;
    steps.selectLayerTab(3);
    steps.renderSkinSurface(0);
    if (steps.killIt()) return;
    steps.renderDisplayArea(0);
    if (steps.killIt()) return;
    steps.renderFlatArea();
    if (steps.killIt()) return;
    // Each pass clears KillIt when it starts: a stop is read after every pass, so that a
    // later pass never overrides it.
    switch (steps.buttonKind()) {
    case 0:
        steps.renderSkinSurface(1);
        if (steps.killIt()) return;
        steps.renderText();
        break;
    case 1:
        steps.renderDomeButtons(0);
        if (steps.killIt()) return;
        steps.renderText();
        break;
    case 2:
        steps.renderText();
        if (steps.killIt()) return;
        steps.renderGelButtons(0);
        break;
    default: break;
    }
}

void runRenderEdgeMap(RenderPipeline& steps) {
    steps.pushUndo(3);
    steps.selectLayerTab(3);
    steps.showBusyDialog();
    steps.pumpEvents();
    steps.hideZoomImage();
    steps.showPreview();
    steps.pumpEvents();
    steps.buildEdgeMap();
    steps.closeBusyDialog();
    steps.showEdgeMap();
}

RepeatCommand repeatLastRender(int lastRender, int lastRenderSub) {
    if (lastRender == 3 || lastRender == 53) {
        if (lastRenderSub < 50) return {RepeatTarget::Buttons, lastRenderSub};
        return {RepeatTarget::PhotoButtons, lastRenderSub - 50};
    }
    if (lastRender < 50) return {RepeatTarget::RenderMenu, lastRender};
    if (lastRender < 100) return {RepeatTarget::PhotoRender, lastRender - 50};
    return {RepeatTarget::Accents, lastRender - 100};
}

}  // namespace render
