#include "designer/browsers/template_render.h"

#include "designer/browsers/template_thumbnail.h"
#include "designer/export/picture_file.h"
#include "platform/folders.h"
#include "platform/picture_read.h"

namespace browsers {

TemplateThumbnailResult renderTemplateItem(const QString& templatesFolder, const QString& thumbnailFolder,
                                           const TemplateItem& item, const documents::SwatchTable& swatches,
                                           QRgb background) {
    const QString file = platform::joinPath(templatesFolder, item.fileName);
    TemplateThumbnailResult result;
    // Each render reads its own file: a bitmap that cannot be read never shows an earlier one.
    result.picture = item.isTemplate() ? templateThumbnail(file, swatches, background)
                                       : bitmapThumbnail(platform::readPicture(file), background);
    result.path = thumbnailPath(thumbnailFolder, item);
    result.saved = imageout::savePictureFile(result.picture, result.path, 100).ok;
    return result;
}

}  // namespace browsers
