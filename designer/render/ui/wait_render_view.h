#pragma once
// The render frame shown on screen: the busy dialog frmWait, the live preview in the
// Zoom/ Preview palette and the event pump. What belongs to the main window (status line,
// size read-out, palette state, layer tab) comes through RenderHost.
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "designer/hosts/render_host.h"
#include "designer/raster/render_view.h"

class QLabel;
class QWidget;

namespace render::ui {

class frmWait;
enum class ButtonAsk;

class WaitRenderView final : public raster::RenderView {
public:
    explicit WaitRenderView(RenderHost& host);
    // Unloads a dialog still loaded.
    ~WaitRenderView() override;
    WaitRenderView(const WaitRenderView&) = delete;
    WaitRenderView& operator=(const WaitRenderView&) = delete;

    // What the dialog's button calls before it unloads itself, with what the button said when
    // pressed; the main window sets the job's stop flag.
    void setStopHandler(std::function<void(ButtonAsk)> handler) { stopHandler_ = std::move(handler); }

    // Loads the busy dialog when it is not loaded and shows it with the keyboard (render commands).
    void showBusyDialog();
    // The loaded busy dialog, or nullptr.
    frmWait* busyDialog() const;
    // Shows the live preview (the caller hides the zoom image).
    void showPreview();

    // RenderView. A caption or percentage written while no dialog is loaded loads none and
    // leaves the main window usable; the next dialog shown starts with it.
    void setStageCaption(const QString& text) override;
    void setProgressText(const QString& text) override;
    void setButtonCaption(const QString& text) override;
    void closeBusyDialog() override;
    bool previewWanted() const override;
    int selectedLayerTab() const override;
    void drawPreview(const raster::PixelBuffer& buffer, double previewX, double previewY) override;
    void hidePreview() override;
    void resetPreview(int width, int height) override;
    void pumpEvents() override;
    void setStatusText(const QString& text) override;
    void showSizeReadout() override;

private:
    int zoomWidth() const;

    // Texts written while no dialog was loaded; empty optionals leave the design texts.
    struct PendingTexts {
        std::optional<QString> stage, percent, button;
    };

    RenderHost& host_;
    std::function<void(ButtonAsk)> stopHandler_;
    QPointer<frmWait> dialog_;
    PendingTexts pending_;
};

}  // namespace render::ui
