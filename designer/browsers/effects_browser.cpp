/*
 * Supplies the Effects Browser's behaviour: its cache prompts, its item list built from the
 * effects files in the host's Effects folders, and how one item is rendered and opened. buildItems
 * fills two parallel lists, folders_ and names_, indexed like the cells. effectsFile, render and
 * open read those lists by index and return nothing for an index outside them, so buildItems must
 * run first.
 */
#include "effects_browser.h"

#include <QFileInfo>

#include "designer/browsers/thumbnail_browser.h"
#include "designer/render/effect_preview.h"
#include "designer/textures/effects_menu.h"
#include "platform/events.h"
#include "platform/file_lookup.h"
#include "platform/path_text.h"

namespace tintforge {
namespace {

// The thumbnail template as a file, for those who draw their own thumbnails.
const QString kTemplateFileName = QStringLiteral("!templat.bmp");

}  // namespace

browsers::CacheRules EffectsBrowser::cacheRules() const {
    browsers::CacheRules r;
    r.singleQuestion = QStringLiteral("Would you like to load up and create a thumbnail image for this effect at this time?");
    r.scrollInBatch = false;
    r.caption = caption();
    r.renderingCaption = QStringLiteral("Effects Browser - Rendering ");
    r.batchQuestion = QStringLiteral("No Skins currently have thumbnail images, would you like to create them now?");
    r.batchStopsOnCancel = true;
    r.completionMessage = QStringLiteral(
                              "Thumbnails created. In case you want to create your own versions of the thumbnails, "
                              "the template used can be found at:\r") +
                          previewsFolder_ + kTemplateFileName;
    return r;
}

BrowserItems EffectsBrowser::buildItems(BrowserHost& host, const QString& folder) {
    BrowserItems out;
    // Both lists are cleared first so that a rebuild leaves no stale entries out of step with the
    // new items.
    folders_.clear();
    names_.clear();
    const std::vector<textures::EffectsBrowserItem> items = textures::effectsBrowserItems(host.effectsFolders());
    for (const textures::EffectsBrowserItem& item : items) {
        // Each cache file is the item's name plus .bmp in the thumbnail folder, so effects of the
        // same name in different folders share one thumbnail file.
        out.items.push_back({item.name, folder + item.name + QStringLiteral(".bmp")});
        folders_ << platform::folderOf(item.path);
        names_ << item.name;
    }
    // The current item is picked by matching the host's effects file against the list.
    out.current = textures::currentEffectsItem(items, host.EFXFile());
    // The completion message names the template's file: it is there to be found.
    if (!QFileInfo::exists(folder + kTemplateFileName))
        browsers::writeThumbnail(render::effectThumbnailTemplate(), folder + kTemplateFileName);
    return out;
}

QImage EffectsBrowser::workTemplate() const { return render::effectThumbnailTemplate(); }

QString EffectsBrowser::effectsFile(int i) const {
    if (i < 0 || i >= names_.size()) return {};
    return platform::findInFolder(folders_[i], names_[i] + QStringLiteral(".EFX"));
}

browsers::RenderOutcome EffectsBrowser::render(BrowserHost& host, ThumbnailBrowser& window, int i,
                                               const browsers::CacheItem& item) {
    browsers::RenderOutcome out;
    if (i < 0 || i >= names_.size()) return out;
    // A file gone since the window opened renders with the settings in place, as an unreadable one.
    QString file = effectsFile(i);
    // The fallback path joins the stored folder and name with an upper-case .EFX.
    if (file.isEmpty()) file = folders_[i] + names_[i] + QStringLiteral(".EFX");
    // Pending events are handled before the preview starts, so the window can repaint between
    // items.
    platform::pumpEvents();
    const EffectPreviewResult result = host.DoPreview(window.workLayers(), item.cacheFile, file);
    out.cancelled = result.cancelled;
    // Cancellation is passed on even when nothing rendered, so the caller can stop; the thumbnail
    // comes only from a non-null work picture 3.
    if (!result.ran || result.cancelled || window.Picture1(3).image.isNull()) return out;
    // What was rendered shows, whether or not its file could be written.
    out.rendered = true;
    out.thumbnail = window.Picture1(3).image;
    out.writeError = result.writeError;
    return out;
}

void EffectsBrowser::open(BrowserHost& host, ThumbnailBrowser&, int i) {
    if (i < 0 || i >= names_.size()) return;
    host.BrowseLoad() = 0;
    const QString file = effectsFile(i);
    // As in render, a file that cannot be found falls back to the folder-and-name path, so opening
    // is still attempted.
    host.openEffectsFile(folders_[i], file.isEmpty() ? folders_[i] + names_[i] + QStringLiteral(".EFX") : file);
}

}  // namespace tintforge
