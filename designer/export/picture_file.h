#pragma once
// Reading a picture into a layer, and saving a layer picture to a file whose name decides the format.
#include <QImage>
#include <QString>
#include <cstdint>

#include "designer/export/image_write_result.h"

namespace imageout {

// A picture file as the designer works on it (Format_RGB32), whatever its name says it is; a null
// image when the file does not decode.
QImage readPictureFile(const QString& path);

enum class PictureFileKind { Bitmap, Jpeg };

// JPEG when the path, in lower case, ends in "jpg" or "jpeg"; a bitmap for any other ending.
PictureFileKind pictureFileKind(const QString& path);

// Writes the picture to path as a JPEG file at jpegQuality (1 to 100) or as a 24-bit bitmap, by the
// path's ending, through the safe replace. On failure the old file stays as it was and the result
// carries the writer's message.
ImageWriteResult savePictureFile(const QImage& picture, const QString& path, int32_t jpegQuality);

}  // namespace imageout
