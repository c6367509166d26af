/*
 * Keeps the thumbnail cache on disk and drives a browser's cells over it. build loads each item's
 * cache file into its cell or keeps the placeholder. select and createPreview route a click
 * through selectItem, which asks, scrolls, sets captions and renders through the CellsSide, then
 * marks the cell loaded. offerBatch walks every cell through the same selectItem with the batch
 * flag set. The shared browseLoad_ integer is 1 while an item is being selected and 0 otherwise,
 * and rendering_ and batch_ make busy() turn away new clicks meanwhile; write failures gather in
 * writeFailures_ and are reported once afterwards.
 */
#include "thumbnail_cache.h"

#include <QDir>
#include <QFileInfo>

#include "designer/export/bitmap_writer.h"
#include "platform/picture_read.h"

namespace browsers {

QString textureThumbnailName(int index) {
    // The index is zero-padded to three digits: 7 gives "TEX007.bmp" and 12 gives "TEX012.bmp".
    return QStringLiteral("TEX%1.bmp").arg(index, 3, 10, QLatin1Char('0'));
}

bool ensureThumbnailFolder(const QString& path) {
    const QFileInfo info(path);
    // mkpath's own result is not used; the second QFileInfo checks afresh, so a file of that name,
    // or a folder that could not be made, gives false.
    if (!info.exists()) QDir().mkpath(path);
    return QFileInfo(path).isDir();
}

QImage loadThumbnail(const QString& path) {
    // A missing path or a folder gives a null image without any read; the 128-pixel bound is
    // handed to platform::readPicture.
    if (!QFileInfo(path).isFile()) return {};
    return platform::readPicture(path, QSize(kLargestThumbnail, kLargestThumbnail));
}

QString writeThumbnail(const QImage& picture, const QString& path) {
    imageout::cDIBSection dib;
    // A null picture, or one the DIB section cannot take, gives the fixed save-failed text and
    // leaves the file untouched.
    if (picture.isNull() || !dib.CreateFromPicture(picture)) return imageout::kBitmapSaveFailed;
    const imageout::ImageWriteResult result = imageout::writeBitmapFile(dib, path);
    // An empty string is success.
    if (result) return {};
    // Otherwise the error, with the reason after a colon when there is one.
    return result.reason.isEmpty() ? result.error : result.error + QStringLiteral(": ") + result.reason;
}

bool ThumbnailCells::build(const std::vector<CacheItem>& items, const QImage& placeholder) {
    // Every earlier cell is dropped, so a rebuild starts only from the items given.
    placeholder_ = placeholder;
    cells_.clear();
    bool found = false;
    for (const CacheItem& item : items) {
        Cell cell{item, placeholder, false};
        // A file that cannot be read leaves the placeholder and the cell unmarked, so a click renders it.
        if (const QImage cached = loadThumbnail(item.cacheFile); !cached.isNull()) {
            cell.picture = cached;
            cell.loaded = true;
            found = true;
        }
        cells_.push_back(std::move(cell));
    }
    // current survives a rebuild unless it now points past the end; an empty list still leaves it
    // at 0, with no cell behind it.
    if (current > lastIndex()) current = 0;
    return found;
}

void ThumbnailCells::offerBatch() {
    // Nothing happens while a render or batch runs or once the window is closed. The window is
    // made visible before the question.
    if (!rules_.offersBatch || cells_.empty() || busy() || side_.closed()) return;
    side_.makeVisible();
    if (!side_.askYesNo(rules_.batchQuestion +
                        QStringLiteral("\r\r(This can take time, but only needs to be done once.)")))
        return;
    if (!rules_.batchNotice.isEmpty()) side_.inform(rules_.batchNotice, false);
    // Checked again after the notice, because the window can close before the batch begins.
    if (side_.closed()) return;
    batch_ = true;
    writeFailures_.clear();
    // Each cell goes through selectItem with inBatch true, so no question is asked for each item,
    // and cells already loaded are only framed. browseLoad_ is set again before each call because
    // selectItem resets it to 0.
    for (int i = 0; i <= lastIndex(); ++i) {
        if (side_.closed()) break;
        browseLoad_ = 1;
        selectItem(i, true);
        if (side_.closed()) break;
        // With batchStopsOnCancel, a cancelled render ends the batch; otherwise the loop goes on
        // to the next cell.
        if (rules_.batchStopsOnCancel && lastCancelled_) break;
    }
    batch_ = false;
    browseLoad_ = 0;
    // A window closed during the batch shows nothing more.
    if (side_.closed()) return;
    side_.setWindowCaption(rules_.caption);
    side_.inform(rules_.completionMessage, true);
    if (!writeFailures_.isEmpty())
        side_.inform(QStringLiteral("These thumbnails could not be saved:\n") + writeFailures_.join(QLatin1Char('\n')),
                     false);
}

void ThumbnailCells::select(int i) {
    if (busy() || side_.closed()) return;
    writeFailures_.clear();
    // A click counts as a batch step only when browseLoad_ is already 1 on entry; otherwise
    // selectItem may ask before rendering.
    selectItem(i, browseLoad_ == 1);
    if (!writeFailures_.isEmpty() && !side_.closed())
        side_.inform(QStringLiteral("The thumbnail could not be saved:\n") + writeFailures_.join(QLatin1Char('\n')),
                     false);
}

void ThumbnailCells::createPreview() {
    if (busy() || current < 0 || current > lastIndex()) return;
    // Clearing loaded makes select render the cell again even though it already has a thumbnail.
    cells_[std::size_t(current)].loaded = false;
    select(current);
}

void ThumbnailCells::selectItem(int i, bool inBatch) {
    // Reset first, so that an out-of-range index reports no cancellation to the batch.
    lastCancelled_ = false;
    if (i < 0 || i > lastIndex()) return;
    current = i;
    browseLoad_ = 1;
    side_.moveFrameTo(i);
    Cell& cell = cells_[std::size_t(i)];
    if (!cell.loaded) {
        bool go = true;
        // Outside a batch the user is asked, unless the rules say not to, and the grid scrolls
        // only on yes. In a batch the grid scrolls only when scrollInBatch is set.
        if (!inBatch && rules_.asksBeforeRender) {
            go = side_.askYesNo(rules_.singleQuestion);
            if (go) side_.scrollToIcon(i);
        } else if (inBatch && rules_.scrollInBatch) {
            side_.scrollToIcon(i);
        }
        if (go && !side_.closed()) {
            side_.setWindowCaption(rules_.renderingCaption + cell.item.name);
            // rendering_ keeps busy() true for the whole render, so select and createPreview
            // ignore clicks that arrive meanwhile.
            rendering_ = true;
            const RenderOutcome outcome = side_.render(i, cell.item);
            rendering_ = false;
            lastCancelled_ = outcome.cancelled;
            // A failed write is recorded by its cache file path, and the rendered picture is still
            // shown.
            if (!outcome.writeError.isEmpty()) writeFailures_ << cell.item.cacheFile;
            // Nothing is shown in a window closed meanwhile.
            if (outcome.rendered && !side_.closed()) {
                cell.picture = outcome.thumbnail;
                cell.loaded = true;
                side_.showCell(i);
            }
            // Between the renders of a batch the caption keeps naming them; the batch's end puts it back.
            if (!inBatch && !side_.closed()) side_.setWindowCaption(rules_.caption);
        }
    }
    browseLoad_ = 0;
}

}  // namespace browsers
