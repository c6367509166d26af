/*
 * Formats the progress and size texts, places and builds the live preview, and drives RenderJob's
 * reporting after each column. updateProgress does its work only when the percentage changes,
 * columnDone ties that reporting to the stop flag, and cancelRender ends a stopped pass. setStage,
 * pumpEvents and updateProgress clear the upper vector state after calling into the view.
 */
#include "render_job.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "layers.h"
#include "platform/numeric.h"
#include "platform/vector_state.h"

namespace raster {

QString progressText(int perCompl) {
    if (perCompl < 0) return QStringLiteral("Pre-rendering...");
    if (perCompl > 100) return QStringLiteral("Post-rendering...");
    return QString::number(perCompl) + QLatin1Char('%');
}

QString sizeReadout(int width, int height) {
    return QStringLiteral("Skin: %1 x %2  (Width x Height)").arg(width).arg(height);
}

QPoint previewOrigin(int zoomWidth, double previewX, double previewY) {
    return {platform::roundClamped<int>(zoomWidth - previewX, -1000000, 1000000),
            platform::roundClamped<int>(3 - previewY, -1000000, 1000000)};
}

QImage previewImage(const PixelBuffer& buffer, double previewX) {
    QImage image(buffer.width(), buffer.height(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::black);
    // The column count is floor(previewX) held to 0..width, with NaN giving 0. The copy stops at
    // that column, so the columns not yet finished stay black.
    const int columns = std::isnan(previewX) ? 0 : int(std::clamp(std::floor(previewX), 0.0, double(buffer.width())));
    for (int y = 1; y <= buffer.height() && columns > 0; ++y)
        std::memcpy(image.scanLine(y - 1), buffer.row(y), std::size_t(columns) * 4);
    return image;
}

int columnPercent(int x, int w) {
    if (w <= 0) return 0;
    // Example x = 1, w = 3: 33.33 becomes 33. When floorTo gives no value, the result is 0.
    return platform::floorTo<int>(100.0 / w * x).value_or(0);
}

int machineThreadCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency returns 0 when the count is unknown, and one thread is used then.
    return cores == 0 ? 1 : int(cores);
}

void RenderJob::setStage(const QString& text) {
    stage_ = text;
    view_.setStageCaption(text);
    platform::clearUpperVectorState();
}

void RenderJob::pumpEvents() {
    view_.pumpEvents();
    platform::clearUpperVectorState();
}

void RenderJob::updateProgress(int perCompl) {
    perCompl_ = perCompl;
    if (perCompl_ == oldStat_) return;
    view_.setProgressText(progressText(perCompl_));
    oldStat_ = perCompl_;
    // Redraws when the percentage is at least 10 points past the last preview, or below it, as
    // when a new command restarts the count. Example with the counter at 30: 40 draws and 39 does
    // not.
    if (view_.previewWanted() && (perCompl_ > previewCounter_ + 9 || perCompl_ < previewCounter_)) {
        previewCounter_ = perCompl_;
        const PixelBuffer& shown =
            view_.selectedLayerTab() == 2 ? buffers_.texturePixels : buffers_.outputPixels;
        view_.drawPreview(shown, previewX, previewY);
        view_.pumpEvents();
    }
    view_.pumpEvents();
    platform::clearUpperVectorState();
}

bool RenderJob::columnDone(int perCompl, double x) {
    previewX = x;
    updateProgress(perCompl);
    if (!killIt_) return true;
    // cancelRender leaves KillIt set; only clearKillIt or endTextureStop clears it.
    cancelRender();
    return false;
}

void RenderJob::cancelRender() {
    view_.closeBusyDialog();
    view_.pumpEvents();
    view_.setStatusText(kStatusCancelled);
    view_.showSizeReadout();
    view_.hidePreview();
}

}  // namespace raster
