#pragma once
// The pages of a PDF file as pictures, rasterised by the system's PDF tools (poppler's
// pdftoppm) without smoothing of lines.
#include <QImage>
#include <QList>
#include <QString>

namespace testkit {

// Empty when the file cannot be read or the tool is missing; the failure is reported to the
// running test.
QList<QImage> pdfPages(const QString& pdfPath, int dotsPerInch = 96);

// A page rasterised at `factor` times 96 dpi, read back at 96 dpi from the middle of each
// factor-by-factor block: the edges of a printed picture, which the rasteriser may blend with
// their neighbours, do not count, and each picture pixel printed at 15 twips comes back as it was.
QImage pixelCentres(const QImage& page, int factor);

}  // namespace testkit
