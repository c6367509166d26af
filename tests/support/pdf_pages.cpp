/*
 * Turns a PDF into page images by running pdftoppm into a temporary folder and reading the PNGs
 * back in name order as RGB32. It can also sample a page rendered at a multiple of the resolution
 * down to one pixel per block. pdfPages reports a tool failure to the running test and returns no
 * pages.
 */
#include "support/pdf_pages.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testkit {

QList<QImage> pdfPages(const QString& pdfPath, int dotsPerInch) {
    QTemporaryDir out;
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-aa"),
                                            QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                            QStringLiteral("-png"), pdfPath, out.filePath(QStringLiteral("page"))});
    // A run longer than 60 seconds, a crash or a nonzero exit code counts as failure; the
    // temporary folder goes when `out` leaves scope.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm could not rasterise " << pdfPath.toStdString() << ": "
                      << tool.readAllStandardError().toStdString() << tool.errorString().toStdString();
        return {};
    }
    QList<QImage> pages;
    // pdftoppm numbers the pages with as many digits as the last one needs: names sort in order.
    for (const QString& name : QDir(out.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages << QImage(out.filePath(name)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

QImage pixelCentres(const QImage& page, int factor) {
    // Integer division drops a partial block at the right and bottom: a 100-pixel-wide page with
    // factor 3 gives 33 columns, sampled at x = 1, 4, ..., 97.
    QImage out(page.width() / factor, page.height() / factor, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, page.pixel(x * factor + factor / 2, y * factor + factor / 2));
    return out;
}

}  // namespace testkit
