#pragma once
// What makes one thumbnail browser window the Effects, Texture or Template Browser: its items,
// its sizes, its cache rules, how a thumbnail is rendered and what opening an item does.
#include <QImage>
#include <QString>
#include <vector>

#include "designer/browsers/browser_layout.h"
#include "designer/browsers/thumbnail_cache.h"
#include "designer/hosts/browser_host.h"

namespace tintforge {

class ThumbnailBrowser;

struct BrowserItems {
    std::vector<browsers::CacheItem> items;
    int current = 0;
};

class BrowserInstance {
public:
    virtual ~BrowserInstance() = default;
    virtual QString windowName() const = 0;  // frmSkinBrowse, frmTexBrowse, frmTPLBrowse
    virtual QString caption() const = 0;
    virtual browsers::BrowserGeometry geometry() const = 0;
    virtual browsers::CacheRules cacheRules() const = 0;
    virtual BrowserSwitch showDescriptionsSwitch() const = 0;
    virtual BrowserSwitch hideOnLoadSwitch() const = 0;
    virtual QString command2Caption() const { return QStringLiteral("Create Preview"); }
    // The Template Browser scrolls to its current item after "Show Descriptions".
    virtual bool scrollAfterDescriptions() const { return false; }
    // TemplateType 1: the window counts as a picture template.
    virtual bool pictureTemplate() const { return false; }
    // The folder of this browser's thumbnails, ending in '/'.
    virtual QString thumbnailFolder(BrowserHost& host) const { return host.previewsFolder(); }
    // GetAndSet's item list and the current item at load.
    virtual BrowserItems buildItems(BrowserHost& host, const QString& folder) = 0;
    // A click made item i current.
    virtual void currentChanged(BrowserHost&, int) {}
    // Element 1 of the work pictures while thumbnails render.
    virtual QImage workTemplate() const = 0;
    // Renders item i on the window's work pictures and writes its cache file.
    virtual browsers::RenderOutcome render(BrowserHost& host, ThumbnailBrowser& window, int i,
                                           const browsers::CacheItem& item) = 0;
    // The opening action of item i (double click, "&Load").
    virtual void open(BrowserHost& host, ThumbnailBrowser& window, int i) = 0;
    // "Create Preview" (the Template Browser's "&Update" replaces it).
    virtual void command2(ThumbnailBrowser& window);
};

}  // namespace tintforge
