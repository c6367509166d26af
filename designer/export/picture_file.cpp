#include "picture_file.h"

#include <QImageReader>

#include "designer/export/bitmap_writer.h"
#include "designer/export/dib_section.h"
#include "designer/export/jpeg_writer.h"

namespace imageout {

QImage readPictureFile(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

PictureFileKind pictureFileKind(const QString& path) {
    const QString lower = path.toLower();
    return lower.endsWith(QLatin1String("jpg")) || lower.endsWith(QLatin1String("jpeg")) ? PictureFileKind::Jpeg
                                                                                          : PictureFileKind::Bitmap;
}

ImageWriteResult savePictureFile(const QImage& picture, const QString& path, int32_t jpegQuality) {
    cDIBSection dib;
    dib.CreateFromPicture(picture);  // an empty section makes the writer report the failure
    return pictureFileKind(path) == PictureFileKind::Jpeg ? WriteJpegFile(dib, path, jpegQuality)
                                                          : writeBitmapFile(dib, path);
}

}  // namespace imageout
