// The render frame's view in the main window: the busy dialog, the live preview in the
// Zoom/ Preview palette, the status line and the size read-out.
#include <QLabel>
#include <QLineEdit>

#include "designer/documents/frm_document.h"
#include "designer/render/ui/frm_wait.h"
#include "designer/render/ui/wait_render_view.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/palettes/palette_bar.h"

namespace tintforge {

// Gives the wait view access to the main window's status line, coordinate read-out, preview label
// and rendered document, without the view knowing frmMain.
class frmMain::MainRenderHost final : public render::ui::RenderHost {
public:
    explicit MainRenderHost(frmMain& w) : w_(w) {}
    QWidget* ownerWindow() override { return &w_; }
    void setStatusText(const QString& text) override { w_.sbStatusBarPanel1->setText(text); }
    void setCoordText(const QString& text) override { w_.txtCoord->setText(text); }
    std::optional<QSize> templatePictureSize() const override {
        const frmDocument* doc = w_.renderedDocument();
        // With no rendered document there is no size to show, so the host reports none.
        if (!doc) return std::nullopt;
        return doc->canvasSize();
    }
    bool zoomPaletteExpanded() const override { return w_.paletteBar->paletteExpanded(11); }
    QLabel* previewPicture() override { return w_.PicPreview; }
    int selectedLayerTab() const override {
        const frmDocument* doc = w_.renderedDocument();
        return doc ? doc->selectedTab() : 0;
    }

private:
    frmMain& w_;
};

// The document a running command pinned in renderDocument_, or the active document when none is
// pinned or the pinned one has been deleted.
frmDocument* frmMain::renderedDocument() const { return renderDocument_ ? renderDocument_.data() : activeDocument(); }

// Created on first use. The host is made first because the view keeps a reference to it, and both
// live as long as the window.
raster::RenderView& frmMain::renderView() {
    if (!renderView_) {
        renderHost_ = std::make_unique<MainRenderHost>(*this);
        auto view = std::make_unique<render::ui::WaitRenderView>(*renderHost_);
        view->setStopHandler([this](render::ui::ButtonAsk ask) {
            // The Cancel button asks for a cancel; any other button ask is a stop request.
            if (ask == render::ui::ButtonAsk::Cancel) job().requestCancel();
            else job().requestStop();
        });
        renderView_ = std::move(view);
    }
    return *renderView_;
}

// This cast holds because renderView() is the only place that assigns renderView_, and it always
// assigns a WaitRenderView.
void frmMain::showBusyDialog() { static_cast<render::ui::WaitRenderView&>(renderView()).showBusyDialog(); }

}  // namespace tintforge
