#pragma once
// The Effects Browser (frmSkinBrowse): the effects files of the Effects folders, each thumbnail a
// render of the built-in thumbnail template with that effect; opening an effect loads it into the
// designer.
#include <QStringList>
#include <utility>

#include "designer/browsers/browser_instance.h"

namespace tintforge {

class EffectsBrowser final : public BrowserInstance {
public:
    // previewsFolder: the thumbnail folder the completion message names.
    explicit EffectsBrowser(QString previewsFolder) : previewsFolder_(std::move(previewsFolder)) {}
    QString windowName() const override { return QStringLiteral("frmSkinBrowse"); }
    QString caption() const override { return QStringLiteral("Effects Browser"); }
    browsers::BrowserGeometry geometry() const override { return {}; }
    browsers::CacheRules cacheRules() const override;
    BrowserSwitch showDescriptionsSwitch() const override { return BrowserSwitch::SkinShowDesc; }
    BrowserSwitch hideOnLoadSwitch() const override { return BrowserSwitch::SkinHideOnLoad; }
    bool pictureTemplate() const override { return true; }
    BrowserItems buildItems(BrowserHost& host, const QString& folder) override;
    QImage workTemplate() const override;
    browsers::RenderOutcome render(BrowserHost& host, ThumbnailBrowser& window, int i,
                                   const browsers::CacheItem& item) override;
    void open(BrowserHost& host, ThumbnailBrowser& window, int i) override;

    // The effects file of item i: the item's name with ".EFX" in its folder, found without regard
    // to letter case; empty when it is gone.
    QString effectsFile(int i) const;

private:
    QString previewsFolder_;
    QStringList folders_;  // the folder of each item, ending in '/'
    QStringList names_;
};

}  // namespace tintforge
