#pragma once
// Writing a 24-bit section as a JPEG file through libjpeg, replacing the file only when the whole
// file could be written.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "designer/export/dib_section.h"
#include "designer/export/image_write_result.h"

namespace imageout {

inline const QString kJpegInitFailed = QStringLiteral("Failed to initialise the JPEG library: ");
inline const QString kJpegSaveFailed = QStringLiteral("Failed to save to JPG");

// The section encoded as a baseline colour JPEG at quality 1 (smallest) to 100 (best); values outside are
// taken as the nearest end. On failure returns nothing and sets error to the message text.
std::optional<QByteArray> encodeJpeg(const cDIBSection& dib, int32_t quality, QString* error = nullptr);

// Encodes the section and writes it to path through the safe replace. On failure the old file stays
// as it was and the result carries "Failed to initialise the JPEG library: " with the library's
// code, or "Failed to save to JPG" (with the file system's reason when the file was the trouble).
ImageWriteResult WriteJpegFile(const cDIBSection& dib, const QString& path, int32_t quality);

}  // namespace imageout
