#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

#include "platform/desktop_registration.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"
#include "platform/medium.h"
#include "platform/picture_read.h"
#include "platform/plain_files.h"
#include "platform/safe_file.h"
#include "platform/testing/fakes.h"
#include "support/temp_folder.h"

using namespace platform;

TEST(SafeFile, ReplacesTheOldFileWhole) {
    testkit::TempFolder dir;
    const QString path = dir.write("a.txt", "old contents");
    ASSERT_TRUE(writeFileSafely(path, "new"));
    EXPECT_EQ(testkit::TempFolder::read(path), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.txt"});
}

TEST(SafeFile, AFailedWriteIsReportedAndLeavesNothingBehind) {
    testkit::TempFolder dir;
    // A folder where the file should be, and a missing parent folder: both fail for root too.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    const WriteResult onFolder = writeFileSafely(dir.file("taken"), "x");
    EXPECT_FALSE(onFolder.ok);
    EXPECT_FALSE(onFolder.error.isEmpty());
    EXPECT_TRUE(QFileInfo(dir.file("taken")).isDir());
    EXPECT_FALSE(writeFileSafely(dir.file("no/such/folder/a.txt"), "x"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

TEST(SafeFile, ACopyKeepsTheExecutableBitAndReplacesAnOlderFileWhole) {
    testkit::TempFolder dir;
    const QString source = dir.write("program", "new program");
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    const QString target = dir.write("copy", "an older and longer program");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(copyFileSafely(source, target));
    EXPECT_EQ(testkit::TempFolder::read(target), QByteArray("new program"));
    EXPECT_TRUE(QFileInfo(target).permissions() & QFile::ExeOwner);
    EXPECT_TRUE(QFileInfo(target).permissions() & QFile::ExeGroup);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"copy", "program"}));
}

TEST(SafeFile, AFailedCopyIsReportedAndLeavesTheOldFile) {
    testkit::TempFolder dir;
    const QString target = dir.write("copy", "old");
    EXPECT_FALSE(copyFileSafely(dir.file("missing"), target));
    EXPECT_EQ(testkit::TempFolder::read(target), QByteArray("old"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    const WriteResult onFolder = copyFileSafely(target, dir.file("taken"));
    EXPECT_FALSE(onFolder.ok);
    EXPECT_FALSE(onFolder.error.isEmpty());
    EXPECT_TRUE(QFileInfo(dir.file("taken")).isDir());
}

TEST(FileLookup, ExactNameFirstThenAnyLetterCase) {
    testkit::TempFolder dir;
    dir.write("btn01u.bmp", "a");
    EXPECT_EQ(findInFolder(dir.path(), "btn01u.bmp"), dir.file("btn01u.bmp"));
    EXPECT_EQ(findInFolder(dir.path(), "BTN01U.BMP"), dir.file("btn01u.bmp"));
    EXPECT_EQ(findInFolder(dir.path(), "btn02u.bmp"), QString());
    EXPECT_EQ(findInFolder(dir.path(), ""), QString());
    // Only names in the folder itself: never the folder, its parent or a path.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    for (const char* notBare : {".", "..", "../btn01u.bmp", "./../btn01u.bmp", "/btn01u.bmp"})
        EXPECT_EQ(findInFolder(dir.file("sub"), notBare), QString()) << notBare;
    EXPECT_EQ(findInFolder(dir.path(), dir.file("btn01u.bmp")), QString()) << "an absolute path";
    dir.write("BTN01U.BMP", "b");
    EXPECT_EQ(findInFolder(dir.path(), "BTN01U.BMP"), dir.file("BTN01U.BMP"));
}

TEST(FileLookup, APathIsFoundPartByPartExactFirst) {
    testkit::TempFolder dir;
    QDir(dir.path()).mkpath("Docs/Old");
    QDir(dir.path()).mkpath("docs");
    QDir(dir.path()).mkpath("Empty");
    dir.write("Docs/ReadMe.txt", "a");
    dir.write("Docs/Old/a.pdf", "a");
    dir.write("docs/readme.txt", "b");
    struct Case {
        const char* name;
        QString path;
        QString found;  // below the folder; empty for none
    };
    const Case cases[] = {
        {"exact", "Docs/ReadMe.txt", "Docs/ReadMe.txt"},
        {"exact, with backslashes", "Docs\\ReadMe.txt", "Docs/ReadMe.txt"},
        {"the other exact one", "docs\\readme.txt", "docs/readme.txt"},
        {"every part in another case", "DOCS\\OLD\\A.PDF", "Docs/Old/a.pdf"},
        {"a later part in another case", "Docs/README.TXT", "Docs/ReadMe.txt"},
        {"empty parts skipped", "\\Docs\\\\Old\\a.pdf", "Docs/Old/a.pdf"},
        {"a folder, named as one", "empty\\", "Empty/"},
        {"a file named as a folder", "Docs\\ReadMe.txt\\", ""},
        {"a missing part", "Docs/New/a.pdf", ""},
        {"the folder a part stands in", ".\\Docs\\.\\ReadMe.txt", "Docs/ReadMe.txt"},
        {"the folder it stands in, with slashes", "./docs/./README.TXT", "docs/readme.txt"},
        {"a parent folder that comes back", "Docs/Old/../../Docs/ReadMe.txt", "Docs/ReadMe.txt"},
        {"a parent folder above the folder", "../x", ""},
        {"a parent folder that goes above it on the way", "Docs/../../x/../Docs/ReadMe.txt", ""},
        {"the folder itself", ".", ""},
        {"the folder itself, by its parent", "Docs/..", ""},
        {"nothing", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findPathInFolder(dir.path(), c.path), c.found.isEmpty() ? QString() : dir.file(c.found)) << c.name;
}

// A path may climb out of the folder it starts from as far as a floor above it, never further.
TEST(FileLookup, AParentFolderStopsAtTheFloor) {
    testkit::TempFolder dir;
    QDir(dir.path()).mkpath("Menu");
    QDir(dir.path()).mkpath("Setup");
    dir.write("Setup/Install.sh", "a");
    const QString menu = dir.file("Menu");
    struct Case {
        const char* name;
        QString path;
        QString found;  // below the floor; empty for none
    };
    const Case cases[] = {
        {"up to the floor and down", "..\\setup\\install.sh", "Setup/Install.sh"},
        {"up and back", "../Menu/../Setup/./Install.sh", "Setup/Install.sh"},
        {"the floor's folder", "..\\Setup\\", "Setup/"},
        {"above the floor", "../../x", ""},
        {"above the floor and back", "../../" + QFileInfo(dir.path()).fileName() + "/Setup/Install.sh", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findPathInFolder(menu, c.path, dir.path()), c.found.isEmpty() ? QString() : dir.file(c.found)) << c.name;
    // A floor with a trailing separator is the same floor.
    EXPECT_EQ(findPathInFolder(menu + "/", "../Setup/Install.sh", dir.path() + "/"), dir.file("Setup/Install.sh"));
}

TEST(FileLookup, APathLiesWithinAFolderOnceItsLinksAreResolved) {
    testkit::TempFolder dir, outside;
    QDir(dir.path()).mkpath("medium/Docs");
    dir.write("medium/Docs/a.txt", "a");
    outside.write("b.txt", "b");
    ASSERT_TRUE(QFile::link(outside.path(), dir.file("medium/out")));
    ASSERT_TRUE(QFile::link(outside.file("b.txt"), dir.file("medium/b.txt")));
    ASSERT_TRUE(QFile::link(dir.file("medium/Docs/a.txt"), dir.file("medium/a.txt")));
    ASSERT_TRUE(QFile::link(dir.file("medium"), dir.file("alias")));
    const QString medium = dir.file("medium");
    struct Case {
        const char* name;
        QString path;
        bool within;
    };
    const Case cases[] = {
        {"a file", medium + "/Docs/a.txt", true},
        {"a folder named as one", medium + "/Docs/", true},
        {"the folder itself", medium, true},
        {"a link that stays", medium + "/a.txt", true},
        {"through a link of the folder", dir.file("alias/Docs/a.txt"), true},
        {"a file linked out", medium + "/b.txt", false},
        {"through a folder linked out", medium + "/out/b.txt", false},
        {"a folder linked out", medium + "/out", false},
        {"up and out", medium + "/Docs/../..", false},
        {"a folder beginning with the same name", dir.file("medium2"), false},
        {"missing", medium + "/none.txt", false},
    };
    QDir(dir.path()).mkpath("medium2");
    for (const Case& c : cases) EXPECT_EQ(liesWithin(c.path, medium), c.within) << c.name;
    EXPECT_TRUE(liesWithin(dir.file("alias/Docs"), dir.file("alias")));
    EXPECT_TRUE(liesWithin(outside.file("b.txt"), "/"));
}

TEST(Folders, PrivateTempFolderIsOwnerOnlyAndEndsInASlash) {
    const QString temp = privateTempFolder();
    ASSERT_FALSE(temp.isEmpty());
    EXPECT_TRUE(temp.endsWith('/'));
    EXPECT_EQ(temp, privateTempFolder());
    const QFileInfo info(temp);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_NE(QDir(temp).absolutePath(), QDir::tempPath());
}

TEST(Folders, AProgramKeepsItsFilesInItsOwnFolderOnlyWhenItCanWriteThere) {
    testkit::TempFolder root;
    QDir(root.path()).mkpath("plain");
    QDir(root.path()).mkpath("kept/Effects");
    QDir(root.path()).mkpath("blocked");
    root.write("blocked/Templates", "a file where a folder should be");
    root.write("file", "a file where the program folder should be");
    const QStringList subfolders{"Templates", "Effects"};
    const QString config = root.file("config"), data = root.file("data");
    const struct {
        const char* program;
        bool portable;
    } cases[] = {
        {"plain", true}, {"kept", true}, {"blocked", false}, {"file", false}, {"file/below", false}, {"missing", false},
    };
    for (const auto& c : cases) {
        const QString program = root.file(c.program);
        const platform::UserFolders f = platform::chooseUserFolders(program, subfolders, config, data);
        EXPECT_EQ(f.portable, c.portable) << c.program;
        EXPECT_EQ(f.settings, c.portable ? program : config) << c.program;
        EXPECT_EQ(f.files, c.portable ? program : data) << c.program;
    }
    EXPECT_TRUE(platform::chooseUserFolders(root.file("blocked"), {"Effects"}, config, data).portable)
        << "only the named sub-folders count";
}

TEST(Folders, ProgramFolderCanBeSetForTests) {
    const QString real = programFolder();
    {
        const platform::ScopedOverride<QString> moved{setProgramFolder, QStringLiteral("/opt/x")};
        EXPECT_EQ(programFolder(), "/opt/x");
    }
    EXPECT_EQ(programFolder(), real);
    EXPECT_FALSE(programFolder().isEmpty());
    EXPECT_EQ(joinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(joinPath("/a", "b"), "/a/b");
    EXPECT_EQ(withTrailingSlash("/a"), "/a/");
}

TEST(DesktopRegistration, EntriesQuoteThePathAndEscapeTheirText) {
    const platform::DesktopProgram program{QStringLiteral("demo"), QStringLiteral("Demo"), QStringLiteral("A demo"),
                                           QStringLiteral("Graphics;"),
                                           {{QStringLiteral("application/x-demo"), QStringLiteral("Demo <file> & more"),
                                             QStringLiteral("*.dmo")}}};
    const QByteArray entry = platform::desktopEntry(program, QStringLiteral("/opt/a \"b\" $c`d`\\e/Demo"));
    EXPECT_TRUE(entry.contains("Exec=\"/opt/a \\\"b\\\" \\$c\\`d\\`\\\\e/Demo\" %f\n")) << entry.constData();
    EXPECT_TRUE(entry.contains("MimeType=application/x-demo;\n"));
    const QByteArray xml = platform::mimePackageXml(program);
    EXPECT_TRUE(xml.contains("<comment>Demo &lt;file&gt; &amp; more</comment>")) << xml.constData();

    testkit::TempFolder dir;
    ASSERT_TRUE(platform::registerDesktopProgram(dir.path(), program, QStringLiteral("/x")));
    EXPECT_EQ(testkit::TempFolder::read(dir.file("mime/packages/demo.xml")), xml);
    EXPECT_TRUE(QFileInfo::exists(dir.file("applications/demo.desktop")));
}

TEST(Medium, RootIsTheMountPointHoldingTheFolderUnlessATestSetsIt) {
    testkit::TempFolder dir;
    const QString root = platform::mediumRootOf(dir.path());
    EXPECT_TRUE(dir.path().startsWith(root)) << root.toStdString();
    EXPECT_TRUE(platform::volumes().mountedRoots().contains(root)) << root.toStdString();
    {
        platform::fakes::ScopedFixedVolumes disc(QStringLiteral("/media/cdrom"));
        EXPECT_EQ(platform::mediumRootOf(dir.path()), "/media/cdrom");
        EXPECT_EQ(platform::volumes().mountedRoots(), QStringList{"/media/cdrom"});
    }
    EXPECT_EQ(platform::mediumRootOf(dir.path()), root);
}

namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PNG chunk: its length, type, data and a CRC (not checked before the length).
QByteArray pngChunk(const char* type, quint32 claimedLength, const QByteArray& data) {
    QByteArray chunk(4, '\0');
    qToBigEndian(claimedLength, chunk.data());
    return chunk + type + data + QByteArray(4, '\0');
}

template <typename T>
QByteArray little(T value) {
    QByteArray bytes(sizeof(T), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A bitmap file: its file header, an info header of 40 bytes, a palette of 2^bits entries for up
// to 8 bits a pixel, then the pixel data as given.
QByteArray bitmap(qint32 width, qint32 height, quint16 bits, quint32 compression, quint32 dataSize,
                  const QByteArray& pixels) {
    const QByteArray palette = bits <= 8 ? QByteArray(4 << bits, '\0') : QByteArray();
    const quint32 offset = 14 + 40 + static_cast<quint32>(palette.size());
    return "BM" + little<quint32>(offset + static_cast<quint32>(pixels.size())) + little<quint32>(0) +
           little<quint32>(offset) + little<quint32>(40) + little<qint32>(width) + little<qint32>(height) +
           little<quint16>(1) + little<quint16>(bits) + little<quint32>(compression) + little<quint32>(dataSize) +
           QByteArray(16, '\0') + palette + pixels;
}

// The same with the old header of 12 bytes: 16-bit sizes, no compression.
QByteArray coreBitmap(quint16 width, quint16 height, quint16 bits, const QByteArray& pixels) {
    const quint32 offset = 14 + 12;
    return "BM" + little<quint32>(offset + static_cast<quint32>(pixels.size())) + little<quint32>(0) +
           little<quint32>(offset) + little<quint32>(12) + little<quint16>(width) + little<quint16>(height) +
           little<quint16>(1) + little<quint16>(bits) + pixels;
}

// Rows of 24-bit pixels in the colour (200, 100, 50), each padded to four bytes.
QByteArray pixelRows(int width, int height) {
    QByteArray row = QByteArray("\x32\x64\xc8").repeated(width);
    row += QByteArray((4 - row.size() % 4) % 4, '\0');
    return row.repeated(height);
}

}  // namespace

TEST(PictureRead, PicturesDecodeByContentAndPngChunksMustFitTheFile) {
    testkit::TempFolder dir;
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    const QByteArray png = encoded(image, "PNG");
    QImage described = image;
    described.setText("Comment", "a text chunk");
    const QByteArray iend = png.right(12);
    const QByteArray body = png.left(png.size() - 12);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool whole, decodes;
    };
    const Case cases[] = {
        {"a.png", png, true, true},
        {"png named bmp.bmp", png, true, true},
        {"a.bmp", encoded(image, "BMP"), true, true},
        {"a text chunk.png", encoded(described, "PNG"), true, true},
        // A few hundred bytes that claim a gigabyte: never handed to the decoder.
        {"a text chunk claiming a gigabyte.png", body + pngChunk("tEXt", 1u << 30, "a b") + iend, false, false},
        {"a chunk longer than the format allows.png", body + pngChunk("tEXt", 0x80000000u, "") + iend, false, false},
        {"cut inside a chunk.png", png.left(png.size() - 20), false, false},
        {"not a picture.bmp", "BM but nothing more", true, false},
        // Bitmaps hold every row their header declares; a few bytes declaring 4000 by 4000 pixels
        // would decode to sixteen million blank ones.
        {"a bitmap with padded rows.bmp", bitmap(5, 3, 24, 0, 0, pixelRows(5, 3)), true, true},
        {"a top-down bitmap.bmp", bitmap(5, -3, 24, 0, 0, pixelRows(5, 3)), true, true},
        {"an old-header bitmap.bmp", coreBitmap(5, 3, 24, pixelRows(5, 3)), true, true},
        {"a bitmap one byte short.bmp", encoded(image, "BMP").chopped(1), false, false},
        {"a hand-made bitmap one byte short.bmp", bitmap(5, 3, 24, 0, 0, pixelRows(5, 3).chopped(1)), false, false},
        {"a bitmap declaring 4000 by 4000.bmp", bitmap(4000, 4000, 24, 0, 0, "\x01\x02"), false, false},
        {"a top-down bitmap declaring 4000 by 4000.bmp", bitmap(4000, -4000, 32, 3, 0, QByteArray(144, '\x7f')), false, false},
        {"an old-header bitmap declaring 4000 by 4000.bmp", coreBitmap(4000, 4000, 24, QByteArray(30, '\0')), false, false},
        {"a one-bit bitmap declaring 4000 by 4000.bmp", bitmap(4000, 4000, 1, 0, 0, QByteArray(40, '\xff')), false, false},
        {"a run-length bitmap shorter than its data.bmp", bitmap(4000, 4000, 8, 1, 5000, QByteArray("\0\1", 2)), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(pictureFileIsWhole(path), c.whole);
        const QImage read = readPicture(path);
        EXPECT_EQ(!read.isNull(), c.decodes);
        // The pixmap the player and editor show follows the same rule.
        EXPECT_EQ(!readPixmap(path).isNull(), c.decodes);
        EXPECT_EQ(!readStoredPicture(path).isNull(), c.decodes);
        // A header check: it takes what decodes, and never a file that is not whole.
        if (c.decodes || !c.whole) {
            EXPECT_EQ(isReadablePicture(path), c.decodes);
        }
        if (c.decodes) {
            EXPECT_EQ(read.format(), QImage::Format_RGB32);
            EXPECT_EQ(read.pixel(3, 2), image.pixel(3, 2));
        }
    }
    EXPECT_TRUE(readPicture(dir.file("missing.png")).isNull());
    EXPECT_TRUE(readPixmap(dir.file("missing.png")).isNull());
    EXPECT_FALSE(isReadablePicture(dir.file("missing.png")));
}

TEST(PictureRead, StoredPicturesKeepTheirTransparency) {
    testkit::TempFolder dir;
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    image.setPixel(1, 0, qRgba(10, 20, 30, 255));
    const QString path = dir.write(QStringLiteral("clear.png"), encoded(image, "PNG"));
    const QImage stored = readStoredPicture(path);
    ASSERT_TRUE(stored.hasAlphaChannel());
    EXPECT_EQ(qAlpha(stored.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(stored.pixel(1, 0)), 255);
    EXPECT_EQ(qAlpha(readPicture(path).pixel(0, 0)), 255);
}

namespace {

// A bitmap of 24-bit pixels with the given resolution: each byte of the pixel rows (padding
// included) from a running number.
QByteArray plainBitmap(qint32 width, qint32 height, qint32 dotsPerMeter, uint32_t seed) {
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    QByteArray pixels(int(stride * std::abs(height)), '\0');
    for (char& b : pixels) {
        seed = seed * 1664525u + 1013904223u;
        b = char(seed >> 24);
    }
    QByteArray file = bitmap(width, height, 24, 0, 0, pixels);
    qToLittleEndian(dotsPerMeter, file.data() + 38);
    qToLittleEndian(dotsPerMeter / 2, file.data() + 42);
    return file;
}

QImage decodedByQt(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    return reader.read();
}

void expectSameImage(const QImage& read, const QImage& qt) {
    ASSERT_FALSE(qt.isNull());
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.format(), qt.format());
    ASSERT_EQ(read.size(), qt.size());
    EXPECT_EQ(read.dotsPerMeterX(), qt.dotsPerMeterX());
    EXPECT_EQ(read.dotsPerMeterY(), qt.dotsPerMeterY());
    const qsizetype bytes = qsizetype(read.width()) * 4;
    for (int y = 0; y < read.height(); ++y) ASSERT_EQ(std::memcmp(read.constScanLine(y), qt.constScanLine(y), std::size_t(bytes)), 0) << "row " << y;
}

}  // namespace

// The bitmaps the programs write are read without the toolkit's decoder, pixel for pixel as it
// reads them: every row padding, both row orders, resolution or none.
TEST(PictureRead, PlainBitmapsReadAsTheDecoderReadsThem) {
    testkit::TempFolder dir;
    uint32_t seed = 1;
    for (const qint32 width : {1, 2, 3, 4, 5, 7, 64}) {
        for (const qint32 height : {1, 3, -1, -4}) {
            for (const qint32 dotsPerMeter : {0, 2835}) {
                SCOPED_TRACE(QStringLiteral("%1 x %2, %3 dots a metre").arg(width).arg(height).arg(dotsPerMeter).toStdString());
                const QByteArray bytes = plainBitmap(width, height, dotsPerMeter, ++seed);
                const std::optional<QImage> plain = platform::decodePlainBitmap(bytes);
                ASSERT_TRUE(plain.has_value());
                expectSameImage(*plain, decodedByQt(bytes));
                expectSameImage(readStoredPicture(dir.write(QStringLiteral("plain.bmp"), bytes)), decodedByQt(bytes));
            }
        }
    }
    // Any other bitmap is the decoder's; a plain one cut short is no picture.
    const QByteArray plain = plainBitmap(5, 3, 0, 9);
    QByteArray paletted = plainBitmap(5, 3, 0, 9);
    qToLittleEndian<quint16>(8, paletted.data() + 28);
    QByteArray offset = plain;
    qToLittleEndian<quint32>(58, offset.data() + 10);
    offset.insert(54, QByteArray(4, '\0'));
    for (const QByteArray& other : {paletted, offset, coreBitmap(5, 3, 24, pixelRows(5, 3)), plain.chopped(1)})
        EXPECT_FALSE(platform::decodePlainBitmap(other).has_value());
    expectSameImage(readStoredPicture(dir.write(QStringLiteral("offset.bmp"), offset)), decodedByQt(offset));
    EXPECT_TRUE(readStoredPicture(dir.write(QStringLiteral("short.bmp"), plain.chopped(1))).isNull());
    // A plain bitmap in a longer file reads its own bytes only.
    expectSameImage(readStoredPicture(dir.write(QStringLiteral("long.bmp"), plain + "trailing")), decodedByQt(plain));
}

TEST(PlainFiles, RemovesOnlyARegularFileByItsBareName) {
    testkit::TempFolder folder;
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    const QString file = folder.write(QStringLiteral("a.bmp"), "x");
    folder.write(QStringLiteral("sub/b.bmp"), "x");
    ASSERT_TRUE(QFile::link(file, folder.file(QStringLiteral("link.bmp"))));
    using platform::RemoveOutcome;
    const struct {
        const char* name;
        RemoveOutcome outcome;
    } cases[] = {
        {"link.bmp", RemoveOutcome::NotRegular},  {"sub", RemoveOutcome::NotRegular},
        {"sub/b.bmp", RemoveOutcome::NotRegular}, {"..", RemoveOutcome::NotRegular},
        {"none.bmp", RemoveOutcome::Vanished},    {"a.bmp", RemoveOutcome::Removed},
        {"a.bmp", RemoveOutcome::Vanished},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::removeRegularFile(folder.path(), QString::fromLatin1(c.name)), c.outcome) << c.name;
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("sub/b.bmp"))));
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("link.bmp"))).isSymLink());
    EXPECT_EQ(platform::removeRegularFile(folder.file(QStringLiteral("missing")), QStringLiteral("a.bmp")),
              RemoveOutcome::Failed);
}
