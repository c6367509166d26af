#pragma once
// The Template Browser (frmTPLBrowse): every template and bitmap of the templates folder as a
// 128 x 128 thumbnail, rendered without asking, brought up to date by "&Update", opened as a
// new document by a double click.
#include <vector>

#include "designer/browsers/browser_instance.h"
#include "designer/browsers/template_items.h"

namespace tintforge {

class TemplateBrowser final : public BrowserInstance {
public:
    QString windowName() const override { return QStringLiteral("frmTPLBrowse"); }
    QString caption() const override { return QStringLiteral("Template Browser"); }
    browsers::BrowserGeometry geometry() const override;
    browsers::CacheRules cacheRules() const override;
    BrowserSwitch showDescriptionsSwitch() const override { return BrowserSwitch::TplShowDesc; }
    BrowserSwitch hideOnLoadSwitch() const override { return BrowserSwitch::TplHideOnLoad; }
    QString command2Caption() const override { return QStringLiteral("&Update"); }
    bool scrollAfterDescriptions() const override { return true; }
    bool pictureTemplate() const override { return true; }
    bool hourglassOnLoad() const override { return true; }
    QString thumbnailFolder(BrowserHost& host) const override;
    BrowserItems buildItems(BrowserHost& host, const QString& folder) override;
    QImage workTemplate() const override;
    browsers::RenderOutcome render(BrowserHost& host, ThumbnailBrowser& window, int i,
                                   const browsers::CacheItem& item) override;
    void open(BrowserHost& host, ThumbnailBrowser& window, int i) override;
    // "&Update": stale thumbnails made again, orphan thumbnail files removed, both counted.
    void command2(ThumbnailBrowser& window) override;
    // The right button makes the current item's thumbnail again.
    void mouseUp(ThumbnailBrowser& window, Qt::MouseButton button) override;

private:
    BrowserHost* host_ = nullptr;  // the main window, set when the items are built
    QString templatesFolder_;
    QString thumbnailFolder_;
    std::vector<browsers::TemplateItem> items_;
};

}  // namespace tintforge
