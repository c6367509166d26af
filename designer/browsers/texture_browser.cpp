/*
 * Supplies the Texture Browser's settings and actions to a ThumbnailBrowser: the window geometry,
 * the cache prompts, one item per texture-style caption from the host, and renders made through
 * the host's DoPreviewTex into the window's work pictures. The current style is kept in the host's
 * TexIndex, which is written when items are built, when the current cell changes and before each
 * render. Opening an item calls the host's style-menu handler for its index.
 */
#include "texture_browser.h"

#include "designer/browsers/thumbnail_browser.h"

namespace tintforge {

browsers::BrowserGeometry TextureBrowser::geometry() const {
    browsers::BrowserGeometry g;
    g.thumb = QSize(66, 66);
    g.frameWidth = 78;
    g.sizeWithDescriptions = QSize(498, 285);
    g.sizeWithoutDescriptions = QSize(498, 230);
    return g;
}

browsers::CacheRules TextureBrowser::cacheRules() const {
    browsers::CacheRules r;
    r.singleQuestion = QStringLiteral("Would you like to load up and create a thumbnail image for this texture at this time?");
    r.scrollInBatch = true;
    r.caption = caption();
    r.renderingCaption = QStringLiteral("Texture Browser - Rendering ");
    r.batchQuestion = QStringLiteral("No Textures currently have thumbnail images, would you like to create them now?");
    // The notice's six lines are joined with carriage returns into one string.
    r.batchNotice = QStringList{QStringLiteral("Tintforge will now generate the textures,"),
                                QStringLiteral("while the textures can be varied greatly"),
                                QStringLiteral("Tintforge will render only one variation."),
                                QStringLiteral("Remember that many of the textures will"),
                                QStringLiteral("give totally different results with"),
                                QStringLiteral("adjustment of the Effect Density slider.")}
                        .join(QLatin1Char('\r'));
    r.batchStopsOnCancel = false;
    r.completionMessage = QStringLiteral("Thumbnails created.");
    return r;
}

BrowserItems TextureBrowser::buildItems(BrowserHost& host, const QString& folder) {
    BrowserItems out;
    const QStringList captions = host.texStyleCaptions();
    for (int i = 0; i < captions.size(); ++i)
        out.items.push_back({captions[i], folder + browsers::textureThumbnailName(i)});
    // A checked style entry on the host overrides the stored TexIndex; with none checked (a
    // negative value) the stored index stands and becomes current.
    if (const int checked = host.checkedTexStyle(); checked >= 0) host.TexIndex() = platform::Integer(checked);
    out.current = host.TexIndex();
    return out;
}

QImage TextureBrowser::workTemplate() const {
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

browsers::RenderOutcome TextureBrowser::render(BrowserHost& host, ThumbnailBrowser& window, int i,
                                               const browsers::CacheItem& item) {
    browsers::RenderOutcome out;
    // Item i becomes the host's texture index before the preview runs.
    host.TexIndex() = platform::Integer(i);
    const TexturePreviewResult result = host.DoPreviewTex(window.workLayers(), item.cacheFile);
    // When the preview did not run or left work picture 2 empty, the outcome stays not rendered.
    if (!result.ran || window.Picture1(2).image.isNull()) return out;
    out.rendered = true;
    out.writeError = result.writeError;
    // The thumbnail is the file just written; when it could not be written or read, what was rendered.
    out.thumbnail = result.writeError.isEmpty() ? browsers::loadThumbnail(item.cacheFile) : QImage();
    // Falls back to the picture in work picture 2 when the file was not written or could not be
    // loaded.
    if (out.thumbnail.isNull()) out.thumbnail = window.Picture1(2).image;
    return out;
}

void TextureBrowser::open(BrowserHost& host, ThumbnailBrowser&, int i) { host.mnuTexStyle_Click(i); }

}  // namespace tintforge
