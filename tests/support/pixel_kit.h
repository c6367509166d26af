#pragma once
// Pixel test kit: pictures written as ASCII grids or of one colour, bitmap files, and an image
// comparison that names the first differing pixels and, on failure, writes both images beside
// the test log.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>

namespace testkit {

// One character per pixel; the legend gives each character's colour.
using Legend = std::map<char, QRgb>;

// Rows of equal length, top row first, as an RGB32 image. A character missing from the
// legend fails the test that asked for it and paints black.
QImage imageFromGrid(const QStringList& rows, const Legend& legend);
inline QImage imageFromGrid(std::initializer_list<const char*> rows, const Legend& legend) {
    QStringList list;
    for (const char* r : rows) list << QString::fromLatin1(r);
    return imageFromGrid(list, legend);
}

// The picture as rows joined by '\n'; `unknown` for a colour that is not in the legend.
QString gridOf(const QImage& image, const Legend& legend, QChar unknown = QLatin1Char('?'));

// An RGB32 picture of one colour.
QImage solidImage(QSize size, QColor colour);
// Writes the picture to `path` as a bitmap file.
::testing::AssertionResult writeBitmap(const QString& path, const QImage& image);
// The picture as a baseline JPEG whose scan is coded with Huffman tables the file never
// defines: its headers read, and its decoder stops at the first block.
QByteArray jpegWithUndefinedHuffmanTables(const QImage& image);

struct Tolerance {
    int perChannel = 0;      // largest difference allowed in red, green or blue
    int differingPixels = 0; // pixels allowed to exceed it
};

// Same size and, within the tolerance, the same red, green and blue. On failure the message
// names the first differing pixels, and `expected.png` and `actual.png` are written to a
// folder named after the test under `image-failures/` in the working folder.
::testing::AssertionResult imagesMatch(const QImage& expected, const QImage& actual, Tolerance tolerance = {});

}  // namespace testkit
