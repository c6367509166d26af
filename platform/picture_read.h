#pragma once
// Reading picture files that come from outside (templates, textures, menu backgrounds).
#include <QImage>
#include <QPixmap>
#include <QString>
#include <optional>

namespace platform {

// False for a file no real file of its format looks like, whose picture would be out of
// proportion to it (see readPictureHead): a PNG chunk that claims more bytes than the file holds
// (the decoder reserves what a chunk claims before it reads it), a bitmap shorter than its
// headers or its pixel data, a GIF screen its frames leave almost empty, a JPEG cut short, and
// the like; the decoder would fill what is missing with blank or uninitialised pixels. Any other
// file is whole as far as this can tell.
bool pictureFileIsWhole(const QString& path);

// The picture in a file, its format decided by its content whatever its name says, as
// Format_RGB32; a null image when the file does not decode or is not whole. A use with a
// natural size passes the largest picture it takes: a file declaring a wider or higher one is
// not decoded (an empty size takes any).
QImage readPicture(const QString& path, QSize largest = {});

// The picture in a file in the format the file holds it; a null image when the file does not
// decode, is not whole or declares a picture larger than `largest`.
QImage readStoredPicture(const QString& path, QSize largest = {});

// What a look at a picture file's headers tells before it is decoded.
enum class PictureCheck {
    Readable,    // whole, of a format this system decodes, no larger than the bound
    TooLarge,    // whole, but its picture is wider or higher than the bound
    Unreadable,  // no file to open, not whole, or nothing this system decodes
};
PictureCheck checkPicture(const QString& path, QSize largest = {});

// The picture readPicture reads, and why there is none: too large for `largest`, or unreadable
// (which includes a decoder that stops part-way).
struct CheckedPicture {
    QImage image;
    PictureCheck check = PictureCheck::Unreadable;
};
CheckedPicture readCheckedPicture(const QString& path, QSize largest = {});

// Whether the file is whole, its header names a picture this system can decode, and that
// picture is no larger than `largest`.
bool isReadablePicture(const QString& path, QSize largest = {});

// The bytes of a bitmap file of 24-bit pixels, uncompressed, with a 40-byte info header and its
// pixels right after it (the kind the programs write), decoded as Qt's decoder does: Format_RGB32,
// rows bottom-up unless the height is negative, the resolution from the header. Nothing for any
// other file, or one whose pixels do not fit it.
std::optional<QImage> decodePlainBitmap(const QByteArray& bytes);

// The picture as a pixmap to show, as the file holds it; a null pixmap when it does not decode
// or is not whole.
QPixmap readPixmap(const QString& path);

}  // namespace platform
