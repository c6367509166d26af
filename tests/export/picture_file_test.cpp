/*
 * These are tests for picture file export. pictureFileKind picks the format from a path's last
 * ending, in any letter case, and looks only past the final `/` or `\`; bitmapNameFor names the
 * bitmap to write instead. savePictureFile writes a picture in that format and returns an
 * ImageWriteResult, with `ok` and an error text. The tests check each file's leading bytes, the
 * exact bytes of a bitmap, lossless read-back, and that a failed write leaves any existing file as
 * it was.
 */
#include "designer/export/picture_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "designer/export/bitmap_writer.h"
#include "support/pixel_kit.h"
#include "support/temp_folder.h"
#include "test_pictures.h"

namespace imageout {
namespace {

TEST(PictureFile, EndingChoosesTheFormat) {
    struct Case {
        const char* path;
        PictureFileKind kind;
    };
    // Only the last ending counts: "/jpg/tex.bmp" and "/w/a.jpg.bmp" are bitmaps, and a dot in a
    // folder name, as in "/w.d/Result", is not an ending.
    const Case cases[] = {
        {"Result.jpg", PictureFileKind::Jpeg},   {"Result.JPEG", PictureFileKind::Jpeg},
        {"/w/a.JpG", PictureFileKind::Jpeg},     {"/w/a.jpeg", PictureFileKind::Jpeg},
        {"Result.png", PictureFileKind::Png},    {"/w/a.PNG", PictureFileKind::Png},
        {"Result", PictureFileKind::Bitmap},     {"/w/tex.BMP", PictureFileKind::Bitmap},
        {"/jpg/tex.bmp", PictureFileKind::Bitmap}, {"/w/a.jpg.bmp", PictureFileKind::Bitmap},
        {"/w.d/Result", PictureFileKind::Bitmap}, {"C:\\w.d\\Result", PictureFileKind::Bitmap},
        // Endings whose format is not written: a bitmap under such a name would contradict it.
        {"Result.jpe", PictureFileKind::Unwritable}, {"Result.gif", PictureFileKind::Unwritable},
        {"/w/a.png.tif", PictureFileKind::Unwritable},
    };
    for (const Case& c : cases) EXPECT_EQ(pictureFileKind(QString::fromUtf8(c.path)), c.kind) << c.path;
    // An unwritable ending is replaced by ".bmp", while a name with no ending gets ".bmp"
    // appended.
    EXPECT_EQ(bitmapNameFor("/w/anim.gif"), "/w/anim.bmp");
    EXPECT_EQ(bitmapNameFor("/w.d/Result"), "/w.d/Result.bmp");
}

// Each test gets its own temporary folder through this fixture.
class PictureFileWrite : public ::testing::Test {
protected:
    testkit::TempFolder folder;
};

// Whatever the ending, the file holds the format its name asks for and shows the picture.
TEST_F(PictureFileWrite, WritesByEnding) {
    struct Case {
        const char* name;
        const char* magic;
    };
    // The leading bytes are the usual signatures: JPEG starts FF D8 FF, PNG starts 0x89 "PNG", and
    // a bitmap starts "BM". A name with no ending is written as a bitmap.
    const Case cases[] = {{"Result.JPEG", "\xFF\xD8\xFF"}, {"Result.jpg", "\xFF\xD8\xFF"}, {"Result.png", "\x89PNG"},
                          {"Result", "BM"},                {"Result.bmp", "BM"}};
    const QImage picture = exporttest::quadrantPicture(40, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.file(QString::fromUtf8(c.name));
        const ImageWriteResult result = savePictureFile(picture, path, 90);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const QByteArray bytes = testkit::TempFolder::read(path);
        EXPECT_TRUE(bytes.startsWith(c.magic));
        QImage back;
        ASSERT_TRUE(back.loadFromData(bytes));
        EXPECT_EQ(back.size(), picture.size());
        EXPECT_EQ(QColor(back.pixel(5, 5)).red() > 180, true);  // top-left is red, right way up
    }
}

// Hand-made file of a 2 x 2 picture: top row red, green; bottom row blue, white.
TEST_F(PictureFileWrite, BitmapFileBytes) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    picture.setPixel(0, 1, qRgb(0, 0, 255));
    picture.setPixel(1, 1, qRgb(255, 255, 255));
    // The file is 70 bytes: a 14-byte file header, a 40-byte information header, then pixels from
    // offset 54. The header gives width 2, height 2, one plane, 24 bits and 16 bytes of pixels. A
    // positive height stores rows bottom first. Each pixel is blue, green, red, and each 6-byte
    // row is padded to 8.
    const unsigned char expected[] = {
        'B',  'M',  70, 0, 0, 0,  0, 0, 0, 0,  54, 0, 0, 0,  // file header
        40,   0,    0,  0, 2, 0,  0, 0, 2, 0,  0,  0, 1, 0,  24, 0, 0, 0, 0, 0,
        16,   0,    0,  0, 0, 0,  0, 0, 0, 0,  0,  0, 0, 0,  0,  0, 0, 0, 0, 0,  // information header
        0xFF, 0,    0,  0xFF, 0xFF, 0xFF, 0, 0,  // bottom row: blue, white, padding
        0,    0,    0xFF, 0, 0xFF, 0,  0, 0,  // top row: red, green, padding
    };
    const QString path = folder.file(QStringLiteral("two.bmp"));
    ASSERT_TRUE(savePictureFile(picture, path, 90).ok);
    EXPECT_EQ(testkit::TempFolder::read(path),
              QByteArray(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST_F(PictureFileWrite, BitmapReadsBackIdentical) {
    // Rows are 3w bytes padded to a multiple of four, so widths 1 to 5 need 1, 2, 3, 0 and 1
    // padding bytes, covering every amount. Reusing one file name also makes each write overwrite
    // the last.
    for (int w = 1; w <= 5; ++w) {
        SCOPED_TRACE(w);
        const QImage picture = exporttest::noisePicture(w, 3 + w, static_cast<uint32_t>(w));
        const QString path = folder.file(QStringLiteral("noise.bmp"));
        ASSERT_TRUE(savePictureFile(picture, path, 90).ok);
        QImage back(path, "BMP");
        ASSERT_FALSE(back.isNull());
        EXPECT_TRUE(testkit::imagesMatch(picture, back));
    }
}

TEST_F(PictureFileWrite, PngReadsBackIdentical) {
    const QImage picture = exporttest::noisePicture(7, 5, 3);
    const QString path = folder.file(QStringLiteral("noise.png"));
    ASSERT_TRUE(savePictureFile(picture, path, 90).ok);
    // The read-back is converted to Format_RGB32 and then compared exactly, pixel for pixel.
    EXPECT_EQ(QImage(path, "PNG").convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(PictureFileWrite, FailedWritesLeaveTheOldFile) {
    const QString oldBmp = folder.write(QStringLiteral("old.bmp"), "old bitmap");
    const QString oldJpg = folder.write(QStringLiteral("old.jpg"), "old jpeg");
    const QString oldGif = folder.write(QStringLiteral("old.gif"), "old gif");
    const QString oldPng = folder.write(QStringLiteral("old.png"), "old png");
    // A folder named like the target makes the bitmap write fail, whatever the picture.
    QDir(folder.path()).mkdir(QStringLiteral("taken.bmp"));
    const QImage picture = exporttest::quadrantPicture(8, 8);
    struct Case {
        const char* what;
        QImage picture;
        QString path;
        QString error;
    };
    // The error names the format taken from the path's ending, so a ".gif" name reports GIF.
    const Case cases[] = {
        {"no picture, bitmap", QImage(), oldBmp, QStringLiteral("Failed to save to BMP")},
        {"no picture, JPEG", QImage(), oldJpg, QStringLiteral("Failed to save to JPG")},
        {"a folder where the bitmap should be", picture, folder.file(QStringLiteral("taken.bmp")),
         QStringLiteral("Failed to save to BMP")},
        {"a missing parent folder", picture, folder.file(QStringLiteral("missing/a.bmp")),
         QStringLiteral("Failed to save to BMP")},
        {"no picture, PNG", QImage(), oldPng, QStringLiteral("Failed to save to PNG")},
        {"a format that is not written", picture, oldGif, QStringLiteral("Failed to save to GIF")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImageWriteResult result = savePictureFile(c.picture, c.path, 90);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error);
    }
    // Every earlier file still holds its old text, so no failing case truncated or replaced it.
    EXPECT_EQ(testkit::TempFolder::read(oldBmp), "old bitmap");
    EXPECT_EQ(testkit::TempFolder::read(oldJpg), "old jpeg");
    EXPECT_EQ(testkit::TempFolder::read(oldGif), "old gif");
    EXPECT_EQ(testkit::TempFolder::read(oldPng), "old png");
    // The folder that stood in the way is neither removed nor replaced by a file.
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("taken.bmp"))).isDir());
}

}  // namespace
}  // namespace imageout
