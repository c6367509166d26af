#pragma once
// Template Browser thumbnails: a template's objects drawn scaled and centred on a 128 x 128
// picture with the document's own painter, and a bitmap scaled to fit. No widgets.
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "designer/documents/model/template_document.h"

namespace browsers {

// Side of a template thumbnail, in pixels.
inline constexpr int kTemplateThumbSize = 128;

// How a template canvas of width x height lands on the thumbnail: scale s = 128 / the larger
// side when that exceeds 128, else 1; the scaled canvas centred, offsets keeping their fractions.
struct TemplateFit {
    double scale = 1;
    double offsetX = 0;  // horizontal offset
    double offsetY = 0;  // vertical offset
    // The scaled canvas in whole pixels; everything outside it is band, in the background.
    QRect drawing;
};
TemplateFit templateFit(int width, int height);

// An object read from a template file (in the file's canvas pixels) moved onto the thumbnail:
// left and top times s plus the offsets, width and height times s, fractions kept (the painter
// lands them on whole pixels); the font size is not scaled and the caption is dropped, since
// thumbnails show none. The object is shown.
documents::TemplateObject placeOnThumbnail(const documents::TemplateObject& fileObject, const TemplateFit& fit);

// A template file as the browser draws it.
struct ThumbnailTemplate {
    TemplateFit fit;
    documents::TemplateDocument drawing;  // objects 1 to n, placed on the thumbnail
};
// The lines of a template file: the major version (character 45 of line 1), the canvas height
// and width (lines 3 and 4; a missing one counts as 0), then the object lines from line 6 until
// an empty line, each read by the document's own object-line reader up to the first column that
// cannot be taken apart; the first sets up the prototype that the others copy.
ThumbnailTemplate readThumbnailTemplate(const QStringList& lines);

// The thumbnail: the background colour, the objects' fills and outlines in the swatch colours
// (no captions, no form-area fill or frame), nothing outside the scaled canvas.
QImage paintTemplateThumbnail(const ThumbnailTemplate& tpl, const documents::SwatchTable& swatches,
                              QRgb background);

// The template file's thumbnail; a file that cannot be read gives the bare background.
QImage templateThumbnail(const QString& path, const documents::SwatchTable& swatches, QRgb background);

// Where a w x h bitmap lands: s = 128 / the larger side for large and small pictures alike,
// size w s by h s and place (128 - w s) / 2, (128 - h s) / 2, each rounded, halves to even.
// Empty for an empty picture.
QRect bitmapFit(QSize picture);

// The bitmap stretched onto the background at bitmapFit; the bare background for a null
// picture (one that could not be loaded).
QImage bitmapThumbnail(const QImage& picture, QRgb background);

}  // namespace browsers
