/*
 * Builds and reads test pictures: RGB32 images from ASCII grids, single-colour images, BMP files,
 * and a JPEG whose scan names Huffman tables it never defines. imagesMatch compares two images
 * channel by channel and lists up to five differing pixels in its message. On failure it saves
 * both images in a folder named from gtest's current test. The image grid helpers look only at
 * red, green and blue.
 */
#include "pixel_kit.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <cstdlib>

namespace testkit {

QImage imageFromGrid(const QStringList& rows, const Legend& legend) {
    const int h = int(rows.size());
    const int w = h ? int(rows.front().size()) : 0;
    QImage image(w, h, QImage::Format_RGB32);
    // Pixels of an unknown character stay this black, and so do those past the end of a short row.
    image.fill(Qt::black);
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(rows[y].size(), w) << "grid row " << y << " has another length";
        for (int x = 0; x < w && x < rows[y].size(); ++x) {
            const auto it = legend.find(rows[y][x].toLatin1());
            if (it == legend.end()) {
                ADD_FAILURE() << "grid character '" << rows[y][x].toLatin1() << "' is not in the legend";
                continue;
            }
            // Alpha is forced to opaque, so a legend colour given without it still paints as
            // given.
            image.setPixel(x, y, it->second | 0xff000000u);
        }
    }
    return image;
}

QString gridOf(const QImage& image, const Legend& legend, QChar unknown) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off on both sides, so an opaque RGB32 pixel matches a legend colour
            // whatever its top byte.
            const QRgb rgb = image.pixel(x, y) & 0x00ffffffu;
            QChar c = unknown;
            for (const auto& [ch, colour] : legend)
                if ((colour & 0x00ffffffu) == rgb) {
                    c = QLatin1Char(ch);
                    break;
                }
            row += c;
        }
        rows << row;
    }
    return rows.join(QLatin1Char('\n'));
}

QImage solidImage(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

::testing::AssertionResult writeBitmap(const QString& path, const QImage& image) {
    if (image.save(path, "BMP")) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "cannot write the bitmap " << path.toStdString();
}

QByteArray jpegWithUndefinedHuffmanTables(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, "jpeg").write(image));
    // After the scan marker: its length, the number of components, then a component and its
    // table numbers (DC, AC) each; tables 2 are never defined.
    const qsizetype scan = bytes.indexOf("\xff\xda");
    EXPECT_GE(scan, 0);
    // For a three-component image bytes[scan + 4] is 3, so bytes scan+6, scan+8 and scan+10 are
    // overwritten; 0x22 puts table 2 in both the DC (high) and AC (low) nibbles. The scan >= 0
    // test keeps a missing marker from indexing the array.
    for (int c = 0; scan >= 0 && c < bytes[scan + 4]; ++c) bytes[scan + 6 + 2 * c] = '\x22';
    return bytes;
}

namespace {

QString colourText(QRgb c) { return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }

// image-failures/<suite>.<test>/ in the working folder.
QString failureFolder() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Slashes in parameterised test names become underscores so that the name stays one folder
    // level; with no current test the folder is "unnamed".
    QString name = info ? QStringLiteral("%1.%2").arg(info->test_suite_name(), info->name()) : QStringLiteral("unnamed");
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QDir::current().filePath(QStringLiteral("image-failures/") + name);
}

}  // namespace

::testing::AssertionResult imagesMatch(const QImage& expected, const QImage& actual, Tolerance tolerance) {
    QString message;
    if (expected.size() != actual.size()) {
        message = QStringLiteral("sizes differ: expected %1x%2, actual %3x%4")
                      .arg(expected.width()).arg(expected.height()).arg(actual.width()).arg(actual.height());
    } else {
        int differing = 0;
        QStringList first;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb e = expected.pixel(x, y), a = actual.pixel(x, y);
                // A pixel's difference is its largest channel difference: (0,0,0) against (10,0,0)
                // gives 10, which passes a perChannel of 10 but not 9.
                const int d = std::max({std::abs(qRed(e) - qRed(a)), std::abs(qGreen(e) - qGreen(a)),
                                        std::abs(qBlue(e) - qBlue(a))});
                if (d <= tolerance.perChannel) continue;
                // Every differing pixel is counted, but only the first five in row order are
                // listed.
                if (++differing <= 5)
                    first << QStringLiteral("  (%1, %2): expected %3, actual %4").arg(x).arg(y).arg(colourText(e), colourText(a));
            }
        // Reached only when the sizes are equal; a size mismatch always fails, whatever the
        // tolerance.
        if (differing <= tolerance.differingPixels) return ::testing::AssertionSuccess();
        message = QStringLiteral("%1 pixels differ by more than %2 (%3 allowed); the first:\n%4")
                      .arg(differing).arg(tolerance.perChannel).arg(tolerance.differingPixels).arg(first.join(QLatin1Char('\n')));
    }
    const QString folder = failureFolder();
    // The images are written only when the folder can be made, and their own save results are not
    // checked.
    if (QDir().mkpath(folder)) {
        expected.save(folder + QStringLiteral("/expected.png"));
        actual.save(folder + QStringLiteral("/actual.png"));
        message += QStringLiteral("\nimages written to ") + folder;
    }
    return ::testing::AssertionFailure() << message.toStdString();
}

}  // namespace testkit
