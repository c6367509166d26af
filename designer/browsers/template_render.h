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
    QImage picture;  // always 128 x 128: a file that cannot be read gives the bare background
    bool saved = false;
    QString path;   // the thumbnail file written (or not)
};

// Renders `item` of the templates folder and writes it to its thumbnail file in the thumbnail
// folder. A failed write leaves any old file as it was; the picture is returned all the same.
TemplateThumbnailResult renderTemplateItem(const QString& templatesFolder, const QString& thumbnailFolder,
                                           const TemplateItem& item, const documents::SwatchTable& swatches,
                                           QRgb background);

}  // namespace browsers
