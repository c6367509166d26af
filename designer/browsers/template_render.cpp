/*
 * Makes one Template Browser thumbnail: it joins the item's path, draws the template or scales the
 * bitmap onto 128 x 128, writes the result to the thumbnail file, and returns the picture together
 * with any write error.
 */
#include "designer/browsers/template_render.h"

#include "designer/browsers/template_thumbnail.h"
#include "designer/browsers/thumbnail_cache.h"
#include "platform/folders.h"
#include "platform/picture_read.h"

namespace browsers {

// A template thumbnail larger than the cache's read limit could not be loaded back from its own
// file.
static_assert(kTemplateThumbSize <= kLargestThumbnail, "a template thumbnail reads back from the cache");

TemplateThumbnailResult renderTemplateItem(const QString& templatesFolder, const TemplateItem& item,
                                           const QString& thumbnailFile, const documents::SwatchTable& swatches,
                                           QRgb background) {
    const QString file = platform::joinPath(templatesFolder, item.fileName);
    TemplateThumbnailResult result;
    // Each render reads its own file: a bitmap that cannot be read never shows an earlier one.
    result.picture = item.isTemplate() ? templateThumbnail(file, swatches, background)
                                       : bitmapThumbnail(platform::readPicture(file), background);
    // The picture is returned even when the write fails, so the browser can still show it.
    result.writeError = writeThumbnail(result.picture, thumbnailFile);
    return result;
}

}  // namespace browsers
