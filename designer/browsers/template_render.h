#pragma once
// One Template Browser thumbnail made and kept: the item's template drawn, or its bitmap
// scaled, then written to the thumbnail cache through the safe replace. No widgets.
#include <QImage>
#include <QRgb>
#include <QString>

#include "designer/browsers/template_items.h"
#include "designer/documents/model/template_object.h"

namespace browsers {

struct TemplateThumbnailResult {
    QImage picture;      // always 128 x 128: a file that cannot be read gives the bare background
    QString writeError;  // empty when the thumbnail file was written
};

// Renders `item` of the templates folder and writes it to `thumbnailFile` (thumbnailPath). A
// failed write leaves any old file as it was; the picture is returned all the same.
TemplateThumbnailResult renderTemplateItem(const QString& templatesFolder, const TemplateItem& item,
                                           const QString& thumbnailFile, const documents::SwatchTable& swatches,
                                           QRgb background);

}  // namespace browsers
