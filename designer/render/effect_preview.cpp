#include "effect_preview.h"

#include <utility>

namespace render {

namespace {

QRgb rgbOf(int32_t colorNumber) {
    return qRgb(colorNumber & 0xFF, (colorNumber >> 8) & 0xFF, (colorNumber >> 16) & 0xFF);
}

void hLine(QImage& img, int row, int first, int last, QRgb c) {
    for (int x = first; x <= last; ++x) img.setPixel(x, row, c);
}

void vLine(QImage& img, int column, int first, int last, QRgb c) {
    for (int y = first; y <= last; ++y) img.setPixel(column, y, c);
}

// A panel with cut corners: its outline rows `top` and `bottom` span `inner`, the next rows in
// are one pixel wider each side, the rest two; the body fills inside the outline.
void cutPanel(QImage& img, int top, int bottom, std::pair<int, int> inner, QRgb body) {
    const QRgb black = qRgb(0, 0, 0);
    const auto [l, r] = inner;
    hLine(img, top, l, r, black);
    hLine(img, bottom, l, r, black);
    for (int row : {top + 1, bottom - 1}) {
        img.setPixel(l - 1, row, black);
        img.setPixel(r + 1, row, black);
        hLine(img, row, l, r, body);
    }
    vLine(img, l - 2, top + 2, bottom - 2, black);
    vLine(img, r + 2, top + 2, bottom - 2, black);
    for (int y = top + 2; y <= bottom - 2; ++y) hLine(img, y, l - 1, r + 1, body);
}

}  // namespace

QImage effectThumbnailTemplate() {
    const int s = kEffectThumbnailSize;
    QImage img(s, s, QImage::Format_RGB32);
    img.fill(rgbOf(kThumbnailKeyColors.back));
    const QRgb black = qRgb(0, 0, 0);
    hLine(img, 0, 0, s - 1, black);
    hLine(img, s - 1, 0, s - 1, black);
    vLine(img, 0, 0, s - 1, black);
    vLine(img, s - 1, 0, s - 1, black);
    cutPanel(img, 15, 31, {11, 52}, rgbOf(kThumbnailKeyColors.display));
    cutPanel(img, 37, 54, {10, 52}, rgbOf(kThumbnailKeyColors.buttons));
    // "OK": the O in columns 24 to 30, the K's stem in column 33 and its arms.
    const QRgb glow = rgbOf(kThumbnailKeyColors.glow);
    hLine(img, 41, 26, 28, glow);
    hLine(img, 49, 26, 28, glow);
    for (int y : {42, 48}) {
        img.setPixel(25, y, glow);
        img.setPixel(29, y, glow);
    }
    vLine(img, 24, 43, 47, glow);
    vLine(img, 30, 43, 47, glow);
    vLine(img, 33, 41, 49, glow);
    const int arm[] = {39, 38, 37, 36, 35, 34, 37, 38, 39};  // rows 41 to 49
    for (int i = 0; i < 9; ++i) img.setPixel(arm[i], 41 + i, glow);
    img.setPixel(36, 46, glow);
    return img;
}

EffectPreviewOutcome runEffectPreview(EffectPreviewSteps& steps) {
    steps.setStatusText(kRenderingPleaseWait);
    steps.showBusyDialog();
    steps.loadEffectsFile();
    const KeyColors kept = steps.keyColors();
    steps.setKeyColors(kThumbnailKeyColors);
    const EffectPreviewOutcome outcome = [&steps] {
        steps.loadPixelArrays();
        steps.buildEdgeMap();
        if (steps.killIt()) return EffectPreviewOutcome::Cancelled;
        steps.showWorkPicture(2, true);
        steps.generateTexture();
        if (steps.killIt()) {
            // Stop during the texture: the render goes on with the texture as far as it got. A
            // Cancel given meanwhile ends it.
            if (!steps.endTextureStop()) return EffectPreviewOutcome::Cancelled;
            steps.setStatusText(kRenderingPleaseWait);
            steps.showBusyDialog();
        }
        steps.setBusyButtonCaption(QStringLiteral("&Cancel"));
        if (steps.autoWeather()) steps.weatherTexture();
        if (steps.killIt()) return EffectPreviewOutcome::Cancelled;
        steps.showWorkPicture(2, false);
        steps.showWorkPicture(3, true);
        // The stop is read after every pass.
        const int kind = steps.buttonKind();
        const Pass buttons = kind == 1 ? Pass::DomeButtonsUp : kind == 2 ? Pass::GelButtonsUp : Pass::SkinButtonsUp;
        // Gel buttons: the gel pass alone (it draws the text when its panel asks for it).
        const bool text = kind != 2;
        for (Pass pass : {Pass::FormArea, Pass::Display, buttons, Pass::Text}) {
            if (pass == Pass::Text && !text) break;
            steps.runPass(pass);
            if (steps.killIt()) return EffectPreviewOutcome::Cancelled;
        }
        steps.finishRender();
        return steps.saveThumbnail() ? EffectPreviewOutcome::Saved : EffectPreviewOutcome::NotSaved;
    }();
    steps.setKeyColors(kept);
    return outcome;
}

}  // namespace render
