/*
 * Saves a picture to a file whose name picks the format. pictureFileKind reads the path to choose
 * a writer. PNG is encoded in memory and then handed to the safe replace. Bitmaps and JPEGs go
 * through a DIB section to their own writers. Other endings are refused before anything touches
 * the disk, and bitmapNameFor swaps an ending for ".bmp".
 */
#include "picture_file.h"

#include <QBuffer>

#include "designer/export/bitmap_writer.h"
#include "designer/export/dib_section.h"
#include "designer/export/jpeg_writer.h"
#include "platform/path_text.h"
#include "platform/safe_file.h"

namespace imageout {
namespace {

// The file name's ending after its last '.', or empty; folders ('/' or '\') are not looked at.
QString ending(const QString& path) {
    const QString name = platform::fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

ImageWriteResult writePngFile(const QImage& picture, const QString& path) {
    const QString failed = QStringLiteral("Failed to save to PNG");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first means a failed encode writes nothing; converting to RGB32 drops
    // any alpha channel before the PNG is made.
    if (picture.isNull() || !picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "PNG")) return {false, failed, {}};
    const platform::WriteResult written = platform::writeFileSafely(path, bytes);
    if (!written) return {false, failed, written.error};
    return {true, {}, {}};
}

}  // namespace

PictureFileKind pictureFileKind(const QString& path) {
    const QString lower = path.toLower();
    // This tests the whole lowered path rather than its ending, so "A.JPEG" gives Jpeg, and so
    // does a name like "scanjpg" with no dot.
    if (lower.endsWith(QLatin1String("jpg")) || lower.endsWith(QLatin1String("jpeg"))) return PictureFileKind::Jpeg;
    const QString e = ending(lower);
    if (e == QLatin1String("png")) return PictureFileKind::Png;
    // "pic" and "pic.bmp" give Bitmap, while "pic.gif" falls through to Unwritable.
    if (e.isEmpty() || e == QLatin1String("bmp")) return PictureFileKind::Bitmap;
    return PictureFileKind::Unwritable;
}

QString bitmapNameFor(const QString& path) {
    const QString e = ending(path);
    // For "out/b.png" the ending "png" and its dot are cut, giving "out/b.bmp"; "out/b" simply
    // gains ".bmp".
    return (e.isEmpty() ? path : path.left(path.size() - e.size() - 1)) + QStringLiteral(".bmp");
}

ImageWriteResult savePictureFile(const QImage& picture, const QString& path, int32_t jpegQuality) {
    switch (pictureFileKind(path)) {
    case PictureFileKind::Png: return writePngFile(picture, path);
    case PictureFileKind::Unwritable:
        // The message names the ending in upper case, so "pic.gif" reports "Failed to save to
        // GIF".
        return {false, QStringLiteral("Failed to save to ") + ending(path).toUpper(), {}};
    default: break;
    }
    cDIBSection dib;
    dib.CreateFromPicture(picture);  // an empty section makes the writer report the failure
    // Only Jpeg and Bitmap reach this point, so the kind decides between the two writers.
    return pictureFileKind(path) == PictureFileKind::Jpeg ? WriteJpegFile(dib, path, jpegQuality)
                                                          : writeBitmapFile(dib, path);
}

}  // namespace imageout
