/*
 * Fits a template's canvas or a bitmap onto a 128 x 128 image. For a template, the file is read,
 * templateFit scales the canvas to fit, and placeOnThumbnail moves each object onto that fit. The
 * document painter then draws the objects on a background-filled image, and paintBands covers
 * whatever spilled outside the scaled canvas. A bitmap is instead stretched to bitmapFit's
 * rectangle without smoothing. A file that cannot be read gives a plain background image in both
 * cases.
 */
#include "designer/browsers/template_thumbnail.h"

#include <QPainter>
#include <algorithm>

#include "designer/documents/model/template_file.h"
#include "designer/documents/model/template_painter.h"
#include "platform/numeric.h"

namespace browsers {
namespace {

constexpr double kSide = kTemplateThumbSize;

// Rounds and clamps to the 16-bit signed range, so a huge canvas cannot overflow an int.
int whole(double v) { return platform::roundClamped<int>(v, -32768, 32767); }

QImage blankThumbnail(QRgb background) {
    QImage image(kTemplateThumbSize, kTemplateThumbSize, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

// Paints the background over everything outside `keep`.
void paintBands(QImage& image, const QRect& keep, QRgb background) {
    QPainter painter(&image);
    // Subtracting the canvas rectangle leaves the bands around it as a few rectangles, each filled
    // in turn.
    QRegion bands(image.rect());
    bands -= keep;
    for (const QRect& r : bands) painter.fillRect(r, QColor::fromRgb(background));
}

}  // namespace

TemplateFit templateFit(int width, int height) {
    // A negative size counts as 0.
    const double w = std::max(width, 0);
    const double h = std::max(height, 0);
    const double m = std::max(w, h);
    TemplateFit fit;
    // The scale only shrinks. A 100 x 50 canvas keeps scale 1 with offsets 14 and 39; a 256 x 64
    // canvas gets scale 0.5, becomes 128 x 32 and sits at offsets 0 and 48.
    fit.scale = m > kSide ? kSide / m : 1.0;
    fit.offsetX = (kSide - w * fit.scale) / 2;
    fit.offsetY = (kSide - h * fit.scale) / 2;
    const int left = whole(fit.offsetX);
    const int top = whole(fit.offsetY);
    // QRect corners are inclusive, so the far edge is the rounded end minus one: 256 x 64 gives
    // (0,48)-(127,79). A 0 x 0 canvas gives an empty rectangle, and the whole thumbnail becomes
    // band.
    fit.drawing = QRect(QPoint(left, top), QPoint(whole(fit.offsetX + w * fit.scale) - 1,
                                                  whole(fit.offsetY + h * fit.scale) - 1));
    return fit;
}

documents::TemplateObject placeOnThumbnail(const documents::TemplateObject& fileObject, const TemplateFit& fit) {
    documents::TemplateObject o = fileObject;
    o.imgObject.left = o.imgObject.left * fit.scale + fit.offsetX;
    o.imgObject.top = o.imgObject.top * fit.scale + fit.offsetY;
    o.imgObject.width *= fit.scale;
    o.imgObject.height *= fit.scale;
    // Every placed object is drawn, whatever its visible and deleted flags were in the file.
    o.imgObject.visible = true;
    o.imgObject.deleted = false;
    // With the caption cleared, no text is painted on the thumbnail.
    o.lblText.caption.clear();
    return o;
}

namespace {

ThumbnailTemplate thumbnailOf(const documents::TemplateFileContents& contents) {
    ThumbnailTemplate tpl;
    // A missing width or height counts as 0.
    tpl.fit = templateFit(contents.width.value_or(0), contents.height.value_or(0));
    tpl.drawing.objects.clear();
    // The prototype is element 0 and is left unplaced; only the file's objects follow it, placed
    // on the thumbnail.
    tpl.drawing.objects.push_back(contents.prototype);
    for (const documents::TemplateObject& o : contents.objects) tpl.drawing.objects.push_back(placeOnThumbnail(o, tpl.fit));
    return tpl;
}

}  // namespace

ThumbnailTemplate readThumbnailTemplate(const QStringList& lines) {
    return thumbnailOf(documents::parseTemplateFile(lines, documents::designPrototype(), {}));
}

QImage paintTemplateThumbnail(const ThumbnailTemplate& tpl, const documents::SwatchTable& swatches,
                              QRgb background) {
    QImage image = blankThumbnail(background);
    documents::PaintOptions options;
    // The image is already filled with the background, so the painter's own fill is turned off.
    options.background = false;
    documents::paintTemplate(image, tpl.drawing, swatches, options);
    // The bands are painted after the objects, which cuts off anything drawn past the scaled
    // canvas.
    paintBands(image, tpl.fit.drawing, background);
    return image;
}

QImage templateThumbnail(const QString& path, const documents::SwatchTable& swatches, QRgb background) {
    const documents::TemplateReadResult read = documents::readTemplateFile(path, documents::designPrototype(), {});
    // An unreadable file gives the plain background.
    if (!read) return blankThumbnail(background);
    return paintTemplateThumbnail(thumbnailOf(*read.contents), swatches, background);
}

QRect bitmapFit(QSize picture) {
    if (picture.isEmpty()) return {};
    const double w = picture.width();
    const double h = picture.height();
    // Small pictures are scaled up too: 32 x 16 gets s = 4 and lands as 128 x 64 at (0, 32).
    const double s = kSide / std::max(w, h);
    return {whole((kSide - w * s) / 2), whole((kSide - h * s) / 2), whole(w * s), whole(h * s)};
}

QImage bitmapThumbnail(const QImage& picture, QRgb background) {
    QImage image = blankThumbnail(background);
    const QRect target = bitmapFit(picture.size());
    // A null picture or a zero-size target leaves the bare background.
    if (picture.isNull() || target.isEmpty()) return image;
    QPainter painter(&image);
    // Pixels are repeated rather than blended when stretched.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, picture);
    return image;
}

}  // namespace browsers
