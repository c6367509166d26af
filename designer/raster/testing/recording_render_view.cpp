/*
 * Each RenderView call is recorded twice: in its own list, field or counter, and as a tagged text
 * appended to log, so tests can check both totals and the order of calls.
 */
#include "recording_render_view.h"

#include "designer/raster/pixel_buffer.h"

namespace raster::fakes {

void RecordingRenderView::setStageCaption(const QString& text) {
    stageCaptions.append(text);
    log.append(QStringLiteral("stage:") + text);
}

void RecordingRenderView::setProgressText(const QString& text) {
    progressTexts.append(text);
    log.append(QStringLiteral("progress:") + text);
}

void RecordingRenderView::setButtonCaption(const QString& text) {
    buttonCaption = text;
    log.append(QStringLiteral("button:") + text);
}

void RecordingRenderView::closeBusyDialog() {
    ++closes;
    log.append(QStringLiteral("close"));
}

void RecordingRenderView::drawPreview(const PixelBuffer& buffer, double previewX, double previewY) {
    // Only the buffer's address is kept, so a test reading previews back relies on that buffer
    // still existing.
    previews.push_back({&buffer, previewX, previewY});
    log.append(QStringLiteral("preview"));
}

void RecordingRenderView::hidePreview() {
    ++hides;
    log.append(QStringLiteral("hide"));
}

void RecordingRenderView::resetPreview(int width, int height) {
    // Only logged; no field keeps the size.
    log.append(QStringLiteral("resetPreview:%1x%2").arg(width).arg(height));
}

void RecordingRenderView::pumpEvents() {
    ++pumps;
    log.append(QStringLiteral("pump"));
    // The hook runs after the pump is already counted and logged, so it can act at this exact
    // event pass, for example setting KillIt as a busy dialog's button would.
    if (onPump) onPump();
}

void RecordingRenderView::setStatusText(const QString& text) {
    statusTexts.append(text);
    log.append(QStringLiteral("status:") + text);
}

void RecordingRenderView::showSizeReadout() {
    ++sizeReadouts;
    log.append(QStringLiteral("size"));
}

}  // namespace raster::fakes
