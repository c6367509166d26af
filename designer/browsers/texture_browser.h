#pragma once
// The Texture Browser (frmTexBrowse): the 31 texture styles, each thumbnail a 64 x 64 texture of
// the style's own generator; opening a style makes it the designer's current one.
#include <memory>

#include "designer/browsers/browser_instance.h"

namespace tintforge {

class TextureBrowser final : public BrowserInstance {
public:
    QString windowName() const override { return QStringLiteral("frmTexBrowse"); }
    QString caption() const override { return QStringLiteral("Texture Browser"); }
    browsers::BrowserGeometry geometry() const override;
    browsers::CacheRules cacheRules() const override;
    BrowserSwitch showDescriptionsSwitch() const override { return BrowserSwitch::SkinShowDesc; }
    BrowserSwitch hideOnLoadSwitch() const override { return BrowserSwitch::SkinHideOnLoad; }
    BrowserItems buildItems(BrowserHost& host, const QString& folder) override;
    void currentChanged(BrowserHost& host, int i) override { host.TexIndex() = platform::Integer(i); }
    QImage workTemplate() const override;
    browsers::RenderOutcome render(BrowserHost& host, ThumbnailBrowser& window, int i,
                                   const browsers::CacheItem& item) override;
    void open(BrowserHost& host, ThumbnailBrowser& window, int i) override;
};

}  // namespace tintforge
