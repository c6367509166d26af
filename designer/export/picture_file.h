#pragma once
// Saving a layer picture to a file whose name decides the format.
#include <QImage>
#include <QString>
#include <cstdint>

#include "designer/export/image_write_result.h"

namespace imageout {

// Unwritable: the name ends in a format no writer here makes (".gif", ".jpe", ...); a file of
// another format under that name would contradict it.
enum class PictureFileKind { Bitmap, Jpeg, Png, Unwritable };

// JPEG when the path, in lower case, ends in "jpg" or "jpeg"; PNG for ".png"; a bitmap for ".bmp"
// or a name without ending.
PictureFileKind pictureFileKind(const QString& path);

// The path with its ending replaced by ".bmp" (added when it has none).
QString bitmapNameFor(const QString& path);

// Writes the picture to path in the format its name asks for (JPEG at jpegQuality, 1 to 100), through
// the safe replace. A name whose format is not written, or a failed write, leaves the old file as
// it was; the result carries the writer's message.
ImageWriteResult savePictureFile(const QImage& picture, const QString& path, int32_t jpegQuality);

}  // namespace imageout
