#pragma once
// The thumbnail cache: bitmap files in the Previews folder, and the cells of a browser with
// their state, the click that renders a missing thumbnail and the one-time batch. The window
// and the renderer are reached through CellsSide.
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/basic_types.h"

namespace browsers {

// "TEX000.bmp" .. "TEX030.bmp": the cache file of texture style i.
QString textureThumbnailName(int index);
// Makes the folder when neither a file nor a folder of that name is there; false when there
// is no folder of that name afterwards.
bool ensureThumbnailFolder(const QString& path);
// Thumbnails are 64 pixels a side (textures, effects) or 128 (templates): a cache file of a
// larger picture is none of ours.
inline constexpr int kLargestThumbnail = 128;
// The picture of a cache file; null when it is missing, cannot be read or is larger than any
// thumbnail (then it is not decoded).
QImage loadThumbnail(const QString& path);
// Writes a picture as a 24-bit bitmap through the safe replace; the error text when it failed.
QString writeThumbnail(const QImage& picture, const QString& path);

// What a browser's cache does by its own rules.
struct CacheRules {
    bool asksBeforeRender = true;  // the Template Browser renders without asking
    QString singleQuestion;
    bool scrollInBatch = false;
    QString caption;           // the window caption outside a render
    QString renderingCaption;  // the window caption during a render, before the item name
    bool offersBatch = true;
    QString batchQuestion;
    QString batchNotice;             // shown before the batch starts; empty for none
    bool batchStopsOnCancel = false;
    QString completionMessage;
};

struct CacheItem {
    QString name;       // tooltip and caption
    QString cacheFile;  // full path
};

struct RenderOutcome {
    bool rendered = false;  // false: the cell keeps what it showed
    QImage thumbnail;
    bool cancelled = false;   // the render was cancelled (the batch may stop)
    QString writeError;       // the cache file could not be written
};

// What the cells ask of their window, of the user and of the renderer.
class CellsSide {
public:
    virtual ~CellsSide() = default;
    virtual bool askYesNo(const QString& question) = 0;
    virtual void inform(const QString& text, bool informationIcon) = 0;
    virtual void scrollToIcon(int i) = 0;
    virtual void setWindowCaption(const QString& text) = 0;
    virtual void moveFrameTo(int i) = 0;
    virtual void showCell(int i) = 0;
    virtual void makeVisible() = 0;
    // True once the window is closed or closing: nothing more renders.
    virtual bool closed() const = 0;
    virtual RenderOutcome render(int i, const CacheItem& item) = 0;
};

struct Cell {
    CacheItem item;
    QImage picture;
    bool loaded = false;  // tag "L"
};

class ThumbnailCells {
public:
    ThumbnailCells(CacheRules rules, CellsSide& side, platform::Integer& browseLoad)
        : rules_(std::move(rules)), side_(side), browseLoad_(browseLoad) {}

    // Fills the cells from the cache; true when at least one cached thumbnail was found.
    bool build(const std::vector<CacheItem>& items, const QImage& placeholder);
    // The batch offer made when build found nothing.
    void offerBatch();
    // A click on cell i (ignored while a render or a batch runs).
    void select(int i);
    // "Create Preview": the current cell rendered again.
    void createPreview();

    const std::vector<Cell>& cells() const { return cells_; }
    int lastIndex() const { return int(cells_.size()) - 1; }
    int current = 0;
    bool busy() const { return rendering_ || batch_; }

private:
    void selectItem(int i, bool inBatch);
    CacheRules rules_;
    CellsSide& side_;
    platform::Integer& browseLoad_;
    std::vector<Cell> cells_;
    QImage placeholder_;
    bool rendering_ = false;
    bool batch_ = false;
    bool lastCancelled_ = false;
    QStringList writeFailures_;
};

}  // namespace browsers
