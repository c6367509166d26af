/*
 * Supplies the Template Browser's behaviour: larger cells, no question before rendering and no
 * batch offer. Its thumbnails are kept in a Templates subfolder of the previews folder, and its
 * items are listed from the host's templates folder. buildItems records the host, both folders and
 * the item list, which render, open and command2 rely on, so it must run before them. Thumbnails
 * are drawn off screen on a canvas of the system's application-workspace colour. command2 hands
 * runUpdate a callback that selects an item already loaded or creates a preview for one that is
 * not, then reports the updated and removed counts.
 */
#include "template_browser.h"

#include <QCheckBox>
#include <QMdiSubWindow>

#include "designer/browsers/template_render.h"
#include "designer/browsers/template_thumbnail.h"
#include "designer/browsers/thumbnail_browser.h"
#include "designer/program_info.h"
#include "platform/events.h"
#include "platform/folders.h"
#include "platform/screen.h"
#include "platform/ui.h"

namespace tintforge {
namespace {

// The colour is read on each call, so a change to the system colour shows in the next canvas.
QRgb workspaceColor() { return platform::screen().systemColor(platform::SystemColor::AppWorkspace).rgb(); }

}  // namespace

browsers::BrowserGeometry TemplateBrowser::geometry() const {
    browsers::BrowserGeometry g;
    g.thumb = QSize(browsers::kTemplateThumbSize, browsers::kTemplateThumbSize);
    g.captionBox = QSize(129, 25);
    g.frameWidth = 141;
    g.sizeWithDescriptions = QSize(600, 418);
    g.sizeWithoutDescriptions = QSize(600, 365);
    g.thumbnailSize = browsers::kTemplateThumbSize;
    return g;
}

browsers::CacheRules TemplateBrowser::cacheRules() const {
    browsers::CacheRules r;
    r.asksBeforeRender = false;
    r.offersBatch = false;
    r.caption = caption();
    r.renderingCaption = QStringLiteral("Template Browser - Rendering ");
    return r;
}

QString TemplateBrowser::thumbnailFolder(BrowserHost& host) const {
    return platform::withTrailingSlash(platform::joinPath(host.previewsFolder(), QStringLiteral("Templates")));
}

BrowserItems TemplateBrowser::buildItems(BrowserHost& host, const QString& folder) {
    // host_ is kept for command2, which has no host parameter and does nothing while it is null.
    host_ = &host;
    templatesFolder_ = host.templatesFolder();
    thumbnailFolder_ = folder;
    items_ = browsers::listTemplateItems(templatesFolder_);
    BrowserItems out;
    // One index of the thumbnail folder is built once and shared by the path lookup of every item.
    const platform::FolderIndex thumbnails(thumbnailFolder_);
    for (const browsers::TemplateItem& item : items_)
        out.items.push_back({item.name, browsers::thumbnailPath(thumbnails, item)});
    return out;
}

QImage TemplateBrowser::workTemplate() const {
    QImage canvas(browsers::kTemplateThumbSize, browsers::kTemplateThumbSize, QImage::Format_RGB32);
    canvas.fill(workspaceColor());
    return canvas;
}

browsers::RenderOutcome TemplateBrowser::render(BrowserHost& host, ThumbnailBrowser& window, int i,
                                                const browsers::CacheItem& item) {
    browsers::RenderOutcome out;
    if (i < 0 || std::size_t(i) >= items_.size()) return out;
    // Scrolling first keeps the cell being rendered in view while a batch runs.
    window.ScrollToIcon(i);
    // Drawn off the screen with the document's painter; the canvas is never shown.
    const browsers::TemplateThumbnailResult r = browsers::renderTemplateItem(
        templatesFolder_, items_[std::size_t(i)], item.cacheFile, host.swatches(), workspaceColor());
    platform::pumpEvents();
    window.Picture1(1).image = window.Picture1(1).picture = r.picture;
    // A thumbnail counts as rendered even when its file could not be written; writeError reports
    // that separately.
    out.rendered = true;
    out.thumbnail = r.picture;
    out.writeError = r.writeError;
    return out;
}

void TemplateBrowser::open(BrowserHost& host, ThumbnailBrowser& window, int i) {
    if (i < 0 || std::size_t(i) >= items_.size()) return;
    // With the box ticked, the MDI frame is hidden when the window sits in one, otherwise the
    // window itself.
    const bool hide = window.Check2()->isChecked();
    if (hide) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) sub->hide();
        else window.hide();
    }
    // The item's own file, found by its name as the folder holds it whatever its letter case.
    host.openTemplateFile(templatesFolder_, platform::joinPath(templatesFolder_, items_[std::size_t(i)].fileName));
}

void TemplateBrowser::command2(ThumbnailBrowser& window) {
    browsers::ThumbnailCells& cells = window.cells();
    if (!host_ || cells.lastIndex() < 0) return;
    window.setCursor(Qt::WaitCursor);
    std::vector<bool> loaded;
    // A snapshot of each cell's loaded flag, passed to runUpdate and kept current by the callback.
    for (const browsers::Cell& cell : cells.cells()) loaded.push_back(cell.loaded);
    const browsers::UpdateCounts counts = browsers::runUpdate(
        items_, loaded, cells.current, templatesFolder_, thumbnailFolder_, [&](int i) {
            // The window can close while events are handled during the pass; the callbacks after
            // that do nothing.
            if (window.isClosed()) return;
            // Loaded items are only selected; the others become current and get a preview created.
            if (loaded[std::size_t(i)]) {
                cells.select(i);
            } else {
                cells.current = i;
                cells.createPreview();
            }
            // Reading the cell's flag back records whether createPreview produced a thumbnail, for
            // runUpdate to see.
            loaded[std::size_t(i)] = cells.cells()[std::size_t(i)].loaded;
        });
    if (window.isClosed()) return;
    // The view ends on whichever item was last made current.
    window.ScrollToIcon(cells.current);
    window.unsetCursor();
    platform::ui().message(host_->hostWindow(), browsers::updateCompleteText(counts.updated, counts.removed),
                           platform::MsgButtons::Ok, platform::MsgIcon::Information, kProgramTitle);
}

void TemplateBrowser::mouseUp(ThumbnailBrowser& window, Qt::MouseButton button) {
    // Only a right-button release acts: pending events are handled, then a preview is created for
    // the current cell.
    if (button != Qt::RightButton) return;
    platform::pumpEvents();
    window.cells().createPreview();
}

}  // namespace tintforge
