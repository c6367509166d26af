/*
 * Keeps at most one live busy dialog behind a guarded pointer and sends stage, percentage and
 * button texts to it. When no dialog is loaded, those texts go into pending_ so that the next
 * showBusyDialog starts with them. A dialog that is unloading counts as absent, so a new one may
 * be loaded while it goes. Preview drawing and the status and size read-outs go to the label and
 * texts that the host provides.
 */
#include "wait_render_view.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

#include "designer/raster/pixel_buffer.h"
#include "designer/raster/render_job.h"
#include "frm_wait.h"
#include "platform/events.h"

namespace render::ui {

WaitRenderView::WaitRenderView(RenderHost& host) : host_(host) {}

WaitRenderView::~WaitRenderView() {
    // Only a loaded dialog that is not already unloading is deleted here. The owner is taken first
    // in a guarded pointer, because deleting skips unload(), which is what otherwise enables the
    // owner again.
    if (frmWait* dialog = busyDialog()) {
        QPointer<QWidget> owner = host_.ownerWindow();
        delete dialog;
        if (owner) owner->setEnabled(true);
    }
}

frmWait* WaitRenderView::busyDialog() const {
    // A dialog between unload() and its queued deletion still exists but is treated as gone.
    return dialog_ && !dialog_->isUnloading() ? dialog_.data() : nullptr;
}

void WaitRenderView::showBusyDialog() {
    if (!busyDialog()) {
        dialog_ = new frmWait(host_.ownerWindow());
        dialog_->onStop = [this](ButtonAsk ask) {
            if (stopHandler_) stopHandler_(ask);
        };
        if (pending_.stage) dialog_->Label1->setText(*pending_.stage);
        if (pending_.percent) dialog_->Label2->setText(*pending_.percent);
        if (pending_.button) dialog_->setButtonCaption(*pending_.button);
        // Cleared so that texts of this run do not carry into a later dialog.
        pending_ = {};
    }
    // Also reached for a dialog already loaded, which is just shown and activated again.
    dialog_->show();
    // Shown, it takes the keyboard from the main window it disables.
    dialog_->activateWindow();
}

void WaitRenderView::setStageCaption(const QString& text) {
    if (frmWait* dialog = busyDialog()) dialog->Label1->setText(text);
    else pending_.stage = text;
}

void WaitRenderView::setProgressText(const QString& text) {
    if (frmWait* dialog = busyDialog()) dialog->Label2->setText(text);
    else pending_.percent = text;
}

void WaitRenderView::setButtonCaption(const QString& text) {
    if (frmWait* dialog = busyDialog()) dialog->setButtonCaption(text);
    else pending_.button = text;
}

void WaitRenderView::closeBusyDialog() {
    if (frmWait* dialog = busyDialog()) dialog->unload();
    // The owner is activated even when no dialog was loaded, as long as it is visible.
    QWidget* owner = host_.ownerWindow();
    if (owner && owner->isVisible()) owner->activateWindow();
}

bool WaitRenderView::previewWanted() const { return host_.zoomPaletteExpanded(); }

int WaitRenderView::selectedLayerTab() const { return host_.selectedLayerTab(); }

int WaitRenderView::zoomWidth() const {
    QLabel* preview = host_.previewPicture();
    // The width of the palette holding the preview, or 0 when the preview has no parent;
    // drawPreview and hidePreview position the preview against it.
    return preview && preview->parentWidget() ? preview->parentWidget()->width() : 0;
}

void WaitRenderView::drawPreview(const raster::PixelBuffer& buffer, double previewX, double previewY) {
    QLabel* preview = host_.previewPicture();
    if (!preview) return;
    const QPoint origin = raster::previewOrigin(zoomWidth(), previewX, previewY);
    // An empty buffer leaves an empty label at the computed origin instead of a pixmap.
    if (buffer.isEmpty()) {
        preview->clear();
        preview->move(origin);
        return;
    }
    preview->setPixmap(QPixmap::fromImage(raster::previewImage(buffer, previewX)));
    preview->setGeometry(QRect(origin, QSize(buffer.width(), buffer.height())));
}

void WaitRenderView::showPreview() {
    if (QLabel* preview = host_.previewPicture()) preview->show();
}

void WaitRenderView::hidePreview() {
    QLabel* preview = host_.previewPicture();
    if (!preview) return;
    // Moved to the parent's right edge, keeping its vertical position, before it is hidden.
    preview->move(zoomWidth(), preview->y());
    preview->hide();
}

void WaitRenderView::resetPreview(int width, int height) {
    QLabel* preview = host_.previewPicture();
    if (!preview) return;
    preview->clear();
    preview->setGeometry(0, 0, width, height);
}

void WaitRenderView::pumpEvents() { platform::pumpEvents(); }

void WaitRenderView::setStatusText(const QString& text) { host_.setStatusText(text); }

void WaitRenderView::showSizeReadout() {
    if (const std::optional<QSize> size = host_.templatePictureSize())
        host_.setCoordText(raster::sizeReadout(size->width(), size->height()));
}

}  // namespace render::ui
