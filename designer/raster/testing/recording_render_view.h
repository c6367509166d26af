#pragma once
// A RenderView for tests and benchmarks: records what the frame shows and does, and can run
// a hook at every event pass (where a real busy dialog's button would set KillIt).
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "designer/raster/render_view.h"

namespace raster::fakes {

class RecordingRenderView : public RenderView {
public:
    struct PreviewDraw {
        const PixelBuffer* buffer;  // the buffer shown
        double previewX;
        double previewY;
    };

    // Settings the test controls.
    bool previewOn = true;
    int layerTab = 3;
    std::function<void()> onPump;

    // What happened, in order, as short texts ("stage:...", "progress:...", "pump", ...).
    QStringList log;
    QStringList stageCaptions;
    QStringList progressTexts;
    QStringList statusTexts;
    std::vector<PreviewDraw> previews;
    int pumps = 0;
    int closes = 0;
    int hides = 0;
    int sizeReadouts = 0;
    QString buttonCaption;

    void setStageCaption(const QString& text) override;
    void setProgressText(const QString& text) override;
    void setButtonCaption(const QString& text) override;
    void closeBusyDialog() override;
    bool previewWanted() const override { return previewOn; }
    int selectedLayerTab() const override { return layerTab; }
    void drawPreview(const PixelBuffer& buffer, double previewX, double previewY) override;
    void hidePreview() override;
    void resetPreview(int width, int height) override;
    void pumpEvents() override;
    void setStatusText(const QString& text) override;
    void showSizeReadout() override;
};

// Shows nothing and never stops: for benchmarks.
class NullRenderView final : public RenderView {
public:
    void setStageCaption(const QString&) override {}
    void setProgressText(const QString&) override {}
    void setButtonCaption(const QString&) override {}
    void closeBusyDialog() override {}
    bool previewWanted() const override { return false; }
    int selectedLayerTab() const override { return 0; }
    void drawPreview(const PixelBuffer&, double, double) override {}
    void hidePreview() override {}
    void resetPreview(int, int) override {}
    void pumpEvents() override {}
    void setStatusText(const QString&) override {}
    void showSizeReadout() override {}
};

}  // namespace raster::fakes
