/*
 * Writes pictures through WriteJpegFile and checks the results by decoding them and by reading the
 * file's bytes. The fixture turns a picture into a cDIBSection, writes it into a temporary folder
 * and returns the bytes. The helpers compare the decoded quadrant colours within a tolerance and
 * pull the first quantisation value out of the JPEG header. Other tests cover replacing a file,
 * unwritable paths and writes that fail part way, and check that a failed write keeps the old file
 * and leaves no other file behind.
 */
#include "designer/export/jpeg_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <csignal>
#include <sys/resource.h>

#include "support/temp_folder.h"
#include "test_pictures.h"

namespace imageout {
namespace {

using exporttest::quadrantPicture;

// Largest difference of any channel of any pixel of the rectangle from the colour.
int maxDifference(const QImage& image, const QRect& rect, const QColor& expected) {
    // The score is the largest gap over red, green and blue; a pixel of (100, 90, 80) against (96,
    // 95, 80) scores 5.
    int worst = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(c) - expected.red()), std::abs(qGreen(c) - expected.green()),
                              std::abs(qBlue(c) - expected.blue())});
        }
    return worst;
}

// Checks the decoded picture against quadrantPicture, away from the quadrant borders.
void expectQuadrants(const QImage& decoded, int w, int h, int tolerance) {
    ASSERT_EQ(decoded.size(), QSize(w, h));
    // A 6-pixel margin keeps the checks away from the quadrant borders and the picture edges,
    // where JPEG blocks blend colours. For 61 x 45, cx is 30 and cy is 22, so the top-left region
    // runs from (6, 6) to (24, 16).
    const int m = 6;
    const int cx = w / 2;
    const int cy = h / 2;
    EXPECT_LE(maxDifference(decoded, QRect(QPoint(m, m), QPoint(cx - m, cy - m)), exporttest::kTopLeft), tolerance);
    EXPECT_LE(maxDifference(decoded, QRect(QPoint(cx + m, m), QPoint(w - 1 - m, cy - m)), exporttest::kTopRight),
              tolerance);
    EXPECT_LE(maxDifference(decoded, QRect(QPoint(m, cy + m), QPoint(cx - m, h - 1 - m)), exporttest::kBottomLeft),
              tolerance);
    EXPECT_LE(maxDifference(decoded, QRect(QPoint(cx + m, cy + m), QPoint(w - 1 - m, h - 1 - m)),
                            exporttest::kBottomRight),
              tolerance);
}

// The first value (the DC entry) of the first quantisation table of a JPEG file; -1 when there is none.
int firstQuantisationValue(const QByteArray& jpeg) {
    auto at = [&jpeg](qsizetype i) { return static_cast<uint8_t>(jpeg.at(i)); };
    // A JPEG file begins with the start-of-image marker FF D8; anything else gives -1.
    if (jpeg.size() < 4 || at(0) != 0xFF || at(1) != 0xD8) return -1;
    qsizetype i = 2;
    // Walks the marker segments in order. Each has FF, a marker byte and a big-endian length that
    // counts its own two bytes but not the marker. The walk stops at the first byte that is not
    // FF, or near the end of the data.
    while (i + 4 < jpeg.size() && at(i) == 0xFF) {
        const int marker = at(i + 1);
        const int length = at(i + 2) * 256 + at(i + 3);
        // DB marks a quantisation table. The high nibble of its first byte gives the precision: 0
        // means one-byte entries, anything else means two-byte big-endian ones. The DC entry
        // follows that byte.
        if (marker == 0xDB) return (at(i + 4) >> 4) == 0 ? at(i + 5) : at(i + 5) * 256 + at(i + 6);
        // Skips to the next marker: with FF E0 00 10 at offset 2, the next marker is at 2 + 2 + 16
        // = 20.
        i += 2 + length;
    }
    return -1;
}

class JpegWriter : public ::testing::Test {
protected:
    // Uses EXPECT rather than ASSERT because gtest's fatal assertions only work in functions
    // returning void; after a failed step the test still goes on to read the file.
    QByteArray writeAndRead(const QImage& picture, int quality, const QString& name = QStringLiteral("out.jpg")) {
        cDIBSection dib;
        EXPECT_TRUE(dib.CreateFromPicture(picture));
        const QString path = folder.file(name);
        const ImageWriteResult result = WriteJpegFile(dib, path, quality);
        EXPECT_TRUE(result.ok) << result.error.toStdString() << " " << result.reason.toStdString();
        EXPECT_TRUE(result.error.isEmpty());
        return testkit::TempFolder::read(path);
    }
    testkit::TempFolder folder;
};

// An odd width, so every row carries padding; the quadrants show mirroring, flipping and swapped channels.
// Their borders fall inside coding blocks here, so the colours near them ring a little more.
TEST_F(JpegWriter, DecodesBackUprightInItsColours) {
    const QByteArray bytes = writeAndRead(quadrantPicture(61, 45), 90);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(bytes, "JPG"));
    expectQuadrants(decoded.convertToFormat(QImage::Format_RGB32), 61, 45, 16);
}

// The quality reaches the encoder unchanged: the luminance table's DC entry is the standard 16
// scaled by the quality (capped at 255 for baseline files).
TEST_F(JpegWriter, QualityScalesTheQuantisationTables) {
    struct Case {
        int quality;
        int dcQuantiser;
        int tolerance;
    };
    // At quality 1 the quantiser is at its cap and the colours may drift anywhere, so the
    // tolerance is 255; it narrows as quality rises.
    const Case cases[] = {{1, 255, 255}, {50, 16, 16}, {90, 3, 8}, {100, 1, 4}};
    qsizetype previousSize = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        const QByteArray bytes = writeAndRead(quadrantPicture(64, 48), c.quality);
        EXPECT_EQ(firstQuantisationValue(bytes), c.dcQuantiser);
        QImage decoded;
        ASSERT_TRUE(decoded.loadFromData(bytes, "JPG"));
        expectQuadrants(decoded.convertToFormat(QImage::Format_RGB32), 64, 48, c.tolerance);
        // Higher quality keeps more detail, so each file must be larger than the one before; the
        // cases are listed in rising quality for this reason.
        EXPECT_GT(bytes.size(), previousSize);
        previousSize = bytes.size();
    }
}

TEST_F(JpegWriter, OnePixelPictureGivesOnePixelFile) {
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(200, 100, 50));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(writeAndRead(picture, 100), "JPG"));
    ASSERT_EQ(decoded.size(), QSize(1, 1));
    const QRgb c = decoded.pixel(0, 0);
    EXPECT_NEAR(qRed(c), 200, 3);
    EXPECT_NEAR(qGreen(c), 100, 3);
    EXPECT_NEAR(qBlue(c), 50, 3);
}

TEST_F(JpegWriter, ReplacesAnOldFile) {
    // The file starts with bytes that are not a JPEG, so a decodable 16 x 16 picture shows the
    // writer replaced them.
    const QString path = folder.write(QStringLiteral("out.jpg"), "old bytes");
    cDIBSection dib;
    ASSERT_TRUE(dib.CreateFromPicture(quadrantPicture(16, 16)));
    ASSERT_TRUE(WriteJpegFile(dib, path, 90).ok);
    EXPECT_EQ(QImage(path, "JPG").size(), QSize(16, 16));
}

TEST_F(JpegWriter, UnwritablePathFailsWithTheMessage) {
    // A folder named taken.jpg, with a file inside, stands where the output file should go.
    QDir(folder.path()).mkdir(QStringLiteral("taken.jpg"));
    folder.write(QStringLiteral("taken.jpg/inside.txt"), "keep");
    struct Case {
        const char* what;
        QString path;
    };
    const Case cases[] = {{"a folder where the file should be", folder.file(QStringLiteral("taken.jpg"))},
                          {"a missing parent folder", folder.file(QStringLiteral("missing/out.jpg"))}};
    cDIBSection dib;
    ASSERT_TRUE(dib.CreateFromPicture(quadrantPicture(16, 16)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImageWriteResult result = WriteJpegFile(dib, c.path, 90);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, QStringLiteral("Failed to save to JPG"));
        EXPECT_FALSE(result.reason.isEmpty());
    }
    // A failed write must leave that folder and its contents as they were and must not create the
    // missing parent.
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("taken.jpg"))).isDir());
    EXPECT_EQ(testkit::TempFolder::read(folder.file(QStringLiteral("taken.jpg/inside.txt"))), "keep");
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("missing"))));
}

// Lowers the largest file this process may write, so that writing fails part way even for root.
class ScopedFileSizeLimit {
public:
    // Ignoring SIGXFSZ makes a write past the limit fail with an error the writer can report,
    // instead of the signal ending the test process. The old limit and handler are saved so the
    // destructor can restore both.
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(JpegWriter, FailedWritesLeaveTheOldFile) {
    const QByteArray old = "old picture";
    const QString path = folder.write(QStringLiteral("keep.jpg"), old);

    cDIBSection empty;
    cDIBSection tooWide;  // wider than a JPEG file can describe
    ASSERT_TRUE(tooWide.CreateFromPicture(quadrantPicture(65501, 2)));
    cDIBSection large;
    ASSERT_TRUE(large.CreateFromPicture(exporttest::noisePicture(200, 200)));
    struct Case {
        const char* what;
        const cDIBSection* dib;
        rlim_t fileSizeLimit;
        bool fileSystemFailed;  // the reason then comes from the file system
    };
    // RLIM_INFINITY keeps writing unlimited; the 4096-byte limit sits below what the 200 x 200
    // noise picture at quality 100 needs, so that write fails part way.
    const Case cases[] = {{"no section", &empty, RLIM_INFINITY, false},
                          {"the encoder refuses", &tooWide, RLIM_INFINITY, false},
                          {"the disk fills part way", &large, 4096, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageWriteResult result;
        {
            ScopedFileSizeLimit limit(c.fileSizeLimit);
            result = WriteJpegFile(*c.dib, path, 100);
        }
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, QStringLiteral("Failed to save to JPG"));
        // Only the file-system failure fills reason; an empty section or an encoder refusal leaves
        // it empty.
        EXPECT_EQ(!result.reason.isEmpty(), c.fileSystemFailed) << result.reason.toStdString();
        EXPECT_EQ(testkit::TempFolder::read(path), old);
        // The folder must hold only the original file, with nothing left over from the failed
        // attempt.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keep.jpg")});
    }
}

}  // namespace
}  // namespace imageout
