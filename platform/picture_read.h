#pragma once
// Reading picture files that come from outside (templates, textures, menu backgrounds).
#include <QImage>
#include <QPixmap>
#include <QString>
#include <optional>

namespace platform {

// False for a PNG file with a chunk that claims more bytes than the file holds (the decoder
// reserves what a chunk claims before it reads it, so a few hundred bytes could claim a gigabyte),
// and for a bitmap whose pixel data is shorter than its header declares (the decoder would fill
// the rows it lacks with blank pixels). Any other file is whole as far as this can tell.
bool pictureFileIsWhole(const QString& path);

// The picture in a file, its format decided by its content whatever its name says, as
// Format_RGB32; a null image when the file does not decode or is not whole.
QImage readPicture(const QString& path);

// The picture in a file in the format the file holds it; a null image when the file does not
// decode or is not whole.
QImage readStoredPicture(const QString& path);

// Whether the file is whole and its header names a picture this system can decode.
bool isReadablePicture(const QString& path);

// The bytes of a bitmap file of 24-bit pixels, uncompressed, with a 40-byte info header and its
// pixels right after it (the kind the programs write), decoded as Qt's decoder does: Format_RGB32,
// rows bottom-up unless the height is negative, the resolution from the header. Nothing for any
// other file, or one whose pixels do not fit it.
std::optional<QImage> decodePlainBitmap(const QByteArray& bytes);

// The picture as a pixmap to show, as the file holds it; a null pixmap when it does not decode
// or is not whole.
QPixmap readPixmap(const QString& path);

}  // namespace platform
