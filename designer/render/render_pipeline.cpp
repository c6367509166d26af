/*
 * Fixes the order in which the Render menu, Render > Buttons, Accents and Photo Render commands
 * call the window's steps through a RenderPipeline, with small switch tables turning a menu index
 * into a pass. Most commands select a layer tab, show the busy dialog and preview, run their
 * passes and then read killIt(): when it is set they return Cancelled and skip finishRender and
 * any undo push that follows the passes; otherwise they finish. The complete-skin sequences read
 * killIt() between passes, so no later pass runs after a stop. The down sequence restores the
 * template it kept whenever it transposed the text.
 */
#include "render_pipeline.h"

namespace render {

std::optional<Pass> renderMenuPass(int index) {
    switch (index) {
    case 2: return Pass::FormArea;
    case 5: return Pass::Display;
    case 6: return Pass::FlatArea;
    case 7: return Pass::Text;
    default: return std::nullopt;
    }
}

// Only Complete Skin (0) pushes the Texture layer before its passes. The texture commands (9, 10)
// open the Texture tab and the rest open the Output tab. The edge map is built only for indexes
// below 7.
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
    // A single-pass command is found through renderMenuPass; otherwise 0, 9 and 10 each run their
    // own sequence.
    if (const auto pass = renderMenuPass(index)) steps.runPass(*pass);
    else if (index == 0) renderCompleteSkin(steps);
    else if (index == 9) steps.generateTexture();
    else if (index == 10) steps.weatherTexture();
    if (steps.killIt()) return RenderOutcome::Cancelled;
    // Indexes above 7 can only be 9 or 10 here, which change the Texture layer (2); every other
    // index pushes Output (3).
    steps.pushUndo(index > 7 ? 2 : 3);
    steps.finishRender();
    return RenderOutcome::Finished;
}

void renderCompleteSkin(RenderPipeline& steps) {
    // With Auto Texture the Texture tab is shown before the first stop check. A stop already
    // pending ends the render here through cancelRender, the only cancelRender call in these
    // sequences.
    if (steps.autoTexture()) steps.selectLayerTab(2);
    // A stop before the texture ends the render; the texture's own button, Stop, ends the texture.
    if (steps.killIt()) {
        steps.cancelRender();
        return;
    }
    if (steps.autoTexture()) steps.generateTexture();
    steps.showPreview();
    if (steps.killIt()) {
        // The texture's Stop ends only the texture; a Cancel given meanwhile ends the render.
        if (!steps.endTextureStop()) return;
        // The render goes on: the status text and the busy dialog come back for the passes.
        steps.setStatusText(kRenderingPleaseWait);
        steps.showBusyDialog();
    }
    // From here the busy button reads Cancel, whether or not a texture ran.
    steps.setBusyButtonCaption(QStringLiteral("&Cancel"));
    steps.hideZoomImage();
    steps.showPreview();
    if (steps.autoWeather()) {
        steps.selectLayerTab(2);
        steps.weatherTexture();
    }
    steps.hideZoomImage();
    steps.showPreview();
    // This reads a stop from weathering, before the Output tab and the first pass.
    if (steps.killIt()) return;
    steps.selectLayerTab(3);
    steps.runPass(Pass::FormArea);
    if (steps.killIt()) return;
    steps.runPass(Pass::Display);
    if (steps.killIt()) return;
    steps.runPass(Pass::FlatArea);
    if (steps.killIt()) return;
    // A stop is read after every pass: a later pass never runs after it.
    switch (steps.buttonKind()) {
    case 0:
        steps.runPass(Pass::SkinButtonsUp);
        if (steps.killIt()) return;
        steps.runPass(Pass::Text);
        break;
    case 1:
        steps.runPass(Pass::DomeButtonsUp);
        if (steps.killIt()) return;
        steps.runPass(Pass::Text);
        break;
    case 2:
        steps.runPass(Pass::Text);
        if (steps.killIt()) return;
        steps.runPass(Pass::GelButtonsUp);
        break;
    default: break;
    }
}

// Nothing here reads killIt(). Even after a stop the dialog closes and the map is shown, and
// finishRender is never called.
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

// Example: gel (2) with Render Text checked gives false even with Auto Text Down on. Skin (0) with
// Auto Text Down on gives true whatever gelRendersText is.
bool downSequenceRunsText(int buttonKind, bool autoTextDown, bool gelRendersText) {
    return autoTextDown && !(buttonKind == 2 && gelRendersText);
}

namespace {

// The down state: with "Auto Text &Down" the text moves down in the template buffer first and,
// when `drawsText`, is drawn after the down pass; the template comes back in the end. A stop
// during the transposition renders nothing.
void runDownSequence(RenderPipeline& steps, Pass downPass, bool drawsText) {
    // The switch is read once, so the keep and the restore are paired by this one value.
    const bool textDown = steps.autoTextDown();
    if (textDown) {
        steps.keepTemplate();
        steps.pumpEvents();
        steps.transposeTextDown();
        if (steps.killIt()) {
            steps.restoreTemplate();
            return;
        }
    }
    // Without Auto Text Down this is the whole sequence: the down pass on the untouched template.
    steps.runPass(downPass);
    if (!textDown) return;
    // A stop in the down pass skips the text, but the template is still restored.
    if (!steps.killIt() && drawsText) steps.runPass(Pass::Text);
    steps.restoreTemplate();
}

}  // namespace

// The range check comes before any step, so a kind or state out of range touches nothing. Unlike
// the Render menu, the Output layer goes on the undo stack before the passes.
RenderOutcome runButtonRenderPasses(int index, RenderPipeline& steps) {
    const int kind = steps.buttonKind();
    if (kind < 0 || kind > 2 || index < 0 || index > 3) return RenderOutcome::NotARender;
    steps.selectLayerTab(3);
    steps.pushUndo(3);
    steps.showBusyDialog();
    steps.buildEdgeMap();
    if (steps.killIt()) return RenderOutcome::StoppedInEdgeMap;
    steps.hideZoomImage();
    steps.showPreview();
    steps.pumpEvents();
    // Only Down (2) takes the down sequence, and whether it draws the text is worked out here from
    // the kind.
    if (index == 2)
        runDownSequence(steps, buttonPass(kind, 2),
                        downSequenceRunsText(kind, steps.autoTextDown(), steps.gelRendersText()));
    else steps.runPass(buttonPass(kind, index));
    if (steps.killIt()) return RenderOutcome::Cancelled;
    steps.finishRender();
    return RenderOutcome::Finished;
}

std::optional<Pass> accentPass(int index) {
    switch (index) {
    case 0: return Pass::SmoothCornersNormal;
    case 1: return Pass::SmoothCornersPlusText;
    case 2: return Pass::SmoothLines;
    case 4: return Pass::DisplayGlow;
    case 5: return Pass::ButtonGlow;
    case 7: return Pass::SurfaceShine;
    case 8: return Pass::DisplayGrain;
    case 10: return Pass::LampDisplaysOn;
    case 11: return Pass::LampDisplaysOff;
    default: return std::nullopt;
    }
}

// No edge map is built before an accent pass.
RenderOutcome runAccent(int index, RenderPipeline& steps) {
    const std::optional<Pass> pass = accentPass(index);
    if (!pass) return RenderOutcome::NotARender;
    steps.selectLayerTab(3);
    steps.showBusyDialog();
    steps.hideZoomImage();
    steps.showPreview();
    steps.pumpEvents();
    steps.runPass(*pass);
    if (steps.killIt()) return RenderOutcome::Cancelled;
    // Undo is pushed only after an accent that finished, so a cancelled accent pushes nothing.
    steps.pushUndo(3);
    steps.finishRender();
    return RenderOutcome::Finished;
}

std::optional<Pass> photoRenderPass(int index) {
    switch (index) {
    case 2: return Pass::PhotoFormArea;
    case 4: return Pass::PhotoDisplay;
    case 5: return Pass::PhotoFlatAreas;
    default: return std::nullopt;
    }
}

// Index 0 has no single pass in photoRenderPass but is still a render (Complete Skin). It alone
// pushes the Texture layer first.
RenderOutcome runPhotoRender(int index, RenderPipeline& steps) {
    const std::optional<Pass> pass = photoRenderPass(index);
    if (!pass && index != 0) return RenderOutcome::NotARender;
    if (index == 0) steps.pushUndo(2);
    steps.selectLayerTab(3);
    steps.showBusyDialog();
    steps.hideZoomImage();
    steps.showPreview();
    steps.pumpEvents();
    if (pass) steps.runPass(*pass);
    else photoRenderCompleteSkin(steps);
    if (steps.killIt()) return RenderOutcome::Cancelled;
    steps.pushUndo(3);
    steps.finishRender();
    return RenderOutcome::Finished;
}

// Text needs no check of its own: a stop in any of the four passes, including the up buttons,
// returns from the loop, so Text runs only when all four finished.
void photoRenderCompleteSkin(RenderPipeline& steps) {
    steps.setStatusText(kRenderingPleaseWait);
    steps.showBusyDialog();
    steps.selectLayerTab(3);
    for (Pass pass : {Pass::PhotoFormArea, Pass::PhotoDisplay, Pass::PhotoFlatAreas, Pass::PhotoUpButtons}) {
        steps.runPass(pass);
        if (steps.killIt()) return;
    }
    steps.runPass(Pass::Text);
}

// Mouse Down (1) always draws the text after its down pass when Auto Text Down is on; there is no
// gel exception here, and no edge map is built.
RenderOutcome runPhotoButtons(int index, RenderPipeline& steps) {
    if (index < 0 || index > 2) return RenderOutcome::NotARender;
    steps.selectLayerTab(3);
    steps.pushUndo(3);
    steps.showBusyDialog();
    steps.hideZoomImage();
    steps.showPreview();
    steps.pumpEvents();
    if (index == 0) steps.runPass(Pass::PhotoUpButtons);
    else if (index == 2) steps.runPass(Pass::PhotoBlankButtons);
    else runDownSequence(steps, Pass::PhotoDownButtons, true);
    if (steps.killIt()) return RenderOutcome::Cancelled;
    steps.finishRender();
    return RenderOutcome::Finished;
}

// Codes 3 and 53 are the Buttons submenus: a sub below 50 is Render > Buttons, and 50 and up is
// Photo Render > Buttons less 50. Otherwise the code itself decides: below 50 the Render menu, 50
// to 99 Photo Render less 50, 100 and up Accents less 100. Example: 107 gives Accents 7 (Surface
// Shine), and 3 with sub 52 gives Photo Buttons 2.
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
