#pragma once
// Windows bitmap files (.bmp): 24 bits per pixel, uncompressed, rows bottom-up.
#include <QByteArray>
#include <QString>

#include "designer/export/dib_section.h"
#include "designer/export/image_write_result.h"

namespace imageout {

inline const QString kBitmapSaveFailed = QStringLiteral("Failed to save to BMP");

// The whole file: a 14-byte file header, the 40-byte information header and the section's rows.
// Empty for an empty section.
QByteArray bitmapFileBytes(const cDIBSection& dib);

// Writes the section to path through the safe replace; on failure the old file stays as it was and
// the result carries "Failed to save to BMP" and the file system's reason.
ImageWriteResult writeBitmapFile(const cDIBSection& dib, const QString& path);

}  // namespace imageout
