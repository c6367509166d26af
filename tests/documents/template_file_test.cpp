/*
 * Tests the reading and writing of template files. templateFileBytes and SaveTemplateFile produce
 * the bytes for a TemplateDocument and its TemplateSettings; readTemplateFile and
 * parseTemplateFile turn a file, or its lines, into TemplateFileContents; LoadTemplate fills a
 * document from those contents. Golden fixtures and byte-for-byte round trips pin the format: CRLF
 * line ends, zero-padded setting lines, and objects renumbered without gaps. Further cases cover
 * version 1 lines, unknown headers, truncated object lines, files that cannot be opened or exceed
 * 64 MB, failed writes, the shipped default template and a megabyte-long caption.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "designer/documents/model/object_line.h"
#include "platform/text_file.h"
#include "support/long_fields.h"
#include "support/temp_folder.h"
#include "designer/documents/model/template_file.h"
#include "designer/documents/model/template_painter.h"

using namespace documents;

namespace {

const QStringList kFonts{QStringLiteral("Arial"), QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};

// DOCUMENTS_FIXTURES must expand to a string literal, since it is pasted next to "/" inside
// QStringLiteral.
QString fixture(const char* name) { return QStringLiteral(DOCUMENTS_FIXTURES "/") + QLatin1String(name); }

QByteArray readBytes(const QString& path) { return testkit::TempFolder::read(path); }

// A fixed measurer, so that layout does not depend on the fonts installed.
class FixedMeasurer final : public TextMeasurer {
public:
    int textWidth(const QString& text, const LblText&) const override { return 6 * static_cast<int>(text.size()); }
    int lineHeight(const LblText&) const override { return 10; }
};
const FixedMeasurer kMeasure;

// The model of the golden file written.tpl: the prototype as designed, the worked object,
// a deleted object, an oval with a custom look, and an object never laid out.
TemplateDocument knownModel() {
    TemplateDocument doc;
    // NewObject gives the index of the new object; object(n) gives a reference, and the
    // assignments below change the object through it.
    int n = doc.NewObject();
    TemplateObject& play = doc.object(n);
    play.lblText.caption = QStringLiteral("Play");
    play.shpFill.fillSlot = kSlotButtons;
    play.imgObject.textSlot = kSlotText;
    play.lblText.alignment = AlignCentre;
    play.lblText.fontBold = true;
    doc.placeObject(n, 12, 92, -3, 21, kMeasure);

    n = doc.NewObject();
    doc.object(n).lblText.caption = QStringLiteral("Gone");
    doc.placeObject(n, 0, 50, 0, 50, kMeasure);
    // The deleted object keeps its index, so the oval below becomes object 3; the round-trip test
    // expects the oval back as object 2.
    doc.deleteObject(n);

    n = doc.NewObject();
    TemplateObject& oval = doc.object(n);
    // sanitizeCaption replaces the double quote, and the round trip later reads the caption back
    // as "It's here".
    oval.lblText.caption = sanitizeCaption(QStringLiteral("It\"s here"));
    oval.lblText.fontName = QStringLiteral("DejaVu Sans");
    oval.shpFill.shape = oval.shpBorder.shape = raster::BoxOval;
    oval.shpBorder.borderStyle = raster::LineDot;
    oval.shpFill.backStyle = 0;
    oval.lblText.margin = 12;
    oval.shpFill.fillSlot = kSlotCustomFill;
    oval.imgObject.textSlot = kSlotCustomText;
    oval.lblText.fontSize = 12;
    oval.lblText.fontItalic = true;
    oval.lblText.fontUnderline = true;
    oval.imgObject.appearance = 0;
    doc.placeObject(n, 100, 300, 50, 200, kMeasure);

    doc.NewObject();  // started but never sized: not written
    return doc;
}

// Grid spacing 4, height 300, width 400 and snap 1, in the order the round-trip test checks them.
const TemplateSettings kSettings{4, 300, 400, 1};

}  // namespace

TEST(TemplateFile, HeaderHoldsTheMajorVersionAt45) {
    const QString header = templateHeader();
    // In "Tintforge Template Definition File. Version 4.0.0", 44 characters come before the '4',
    // so it sits at index 44, and "4.0.0" ends the 49 characters.
    EXPECT_EQ(header.size(), 49);
    EXPECT_EQ(header.at(44), QLatin1Char('4'));
}

TEST(TemplateFile, KnownModelIsWrittenAsTheGoldenFile) {
    const QByteArray golden = readBytes(fixture("written.tpl"));
    // A missing or unreadable fixture fails here and not later as a mismatch of bytes.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(templateFileBytes(knownModel(), kSettings), golden);

    testkit::TempFolder folder;
    const QString path = folder.file(QStringLiteral("out.tpl"));
    const platform::WriteResult written = SaveTemplateFile(path, knownModel(), kSettings);
    EXPECT_TRUE(written.ok) << written.error.toStdString();
    // The bytes saved to disk must equal the bytes built in memory, so saving changes nothing in
    // them.
    EXPECT_EQ(readBytes(path), golden);
}

TEST(TemplateFile, WriteThenReadGivesTheLiveObjectsNumberedWithoutGaps) {
    const TemplateDocument original = knownModel();
    testkit::TempFolder folder;
    const QString path = folder.file(QStringLiteral("round.tpl"));
    ASSERT_TRUE(SaveTemplateFile(path, original, kSettings).ok);

    // The prototype passed in supplies the values that an object line does not set, as the
    // truncated-line test shows.
    const TemplateReadResult read = readTemplateFile(path, designPrototype(), kFonts);
    ASSERT_TRUE(read) << read.error.toStdString();
    EXPECT_EQ(read.contents->majorVersion, 4);
    EXPECT_EQ(read.contents->gridSpacing, 4);
    EXPECT_EQ(read.contents->height, 300);
    EXPECT_EQ(read.contents->width, 400);
    EXPECT_EQ(read.contents->snapGrid, 1);
    EXPECT_TRUE(read.contents->partialLines.empty());

    // The document first gets an extra object, a selection and a template type, so the test can
    // see LoadTemplate replace the objects and set ObjIndex and TemplateType back to 0.
    TemplateDocument doc;
    doc.NewObject();
    doc.ObjIndex = 1;
    doc.TemplateType = 1;
    LoadTemplate(doc, *read.contents, kMeasure);
    // Only 2 of the 4 objects made in knownModel come back: the deleted one and the one never
    // sized were not written.
    ASSERT_EQ(doc.ObjCnt(), 2);
    EXPECT_EQ(doc.ObjIndex, 0);
    EXPECT_EQ(doc.TemplateType, 0);
    EXPECT_EQ(doc.GridSpac, 4);
    EXPECT_EQ(doc.SnapGrid, 1);
    // Object 1 is the worked object, object 2 the oval that was object 3.
    EXPECT_EQ(GetClipIt(doc, 1, kItemNoPrefix), GetClipIt(original, 1, kItemNoPrefix));
    EXPECT_EQ(GetClipIt(doc, 2, kItemNoPrefix), GetClipIt(original, 3, kItemNoPrefix));
    // Index 0 is the prototype, and its clip text also survives the round trip.
    EXPECT_EQ(GetClipIt(doc, 0, kItemNoPrefix), GetClipIt(original, 0, kItemNoPrefix));
    EXPECT_TRUE(doc.isLive(1));
    EXPECT_TRUE(doc.isLive(2));
    EXPECT_EQ(doc.object(2).lblText.caption, QStringLiteral("It's here"));
    // The worked object never set fontSize in knownModel and is read back with 8.
    EXPECT_EQ(doc.object(1).lblText.fontSize, 8);
    // Written again, the file is the same.
    EXPECT_EQ(templateFileBytes(doc, kSettings), readBytes(path));
}

TEST(TemplateFile, HandWrittenFileComesBackByteIdentical) {
    const QByteArray original = readBytes(fixture("hand.tpl"));
    ASSERT_FALSE(original.isEmpty());
    // hand.tpl holds non-ASCII caption text and a width of 9999. Loading it and writing it again
    // with the file's own settings must give back every byte.
    const TemplateReadResult read = readTemplateFile(fixture("hand.tpl"), designPrototype(), kFonts);
    ASSERT_TRUE(read);
    const TemplateFileContents& c = *read.contents;
    ASSERT_EQ(c.objects.size(), 3u);
    EXPECT_TRUE(c.partialLines.empty());
    EXPECT_EQ(c.objects[0].lblText.caption, QString::fromUtf8("Men\u00fc \u20ac5"));
    EXPECT_EQ(c.objects[2].imgObject.width, 9999);

    TemplateDocument doc;
    LoadTemplate(doc, c, kMeasure);
    // Each setting in the contents is optional; these dereferences need the fixture to hold all
    // four.
    const TemplateSettings settings{*c.gridSpacing, *c.height, *c.width, *c.snapGrid};
    EXPECT_EQ(templateFileBytes(doc, settings), original);
}

TEST(TemplateFile, HeaderOnlyFileGivesAnEmptyTemplateWithThePrototypeUnchanged) {
    testkit::TempFolder folder;
    const QString path = folder.write(QStringLiteral("empty.tpl"),
                                      "Tintforge Template Definition File. Version 4.0.0\r\n06\r\n200\r\n300\r\n0\r\n");
    TemplateDocument doc;
    TemplateObject& proto = doc.prototype();
    proto.lblText.caption = QStringLiteral("proto");
    proto.shpFill.fillSlot = 3;
    const QString before = GetClipIt(doc, 0, kItemNoPrefix);
    // LoadTemplate must remove these two objects, added after the clip text was taken, and leave
    // the prototype as it was set.
    doc.NewObject();
    doc.NewObject();

    const TemplateReadResult read = readTemplateFile(path, doc.prototype(), kFonts);
    ASSERT_TRUE(read);
    LoadTemplate(doc, *read.contents, kMeasure);
    EXPECT_EQ(doc.ObjCnt(), 0);
    EXPECT_EQ(GetClipIt(doc, 0, kItemNoPrefix), before);
    // The setting line "06" reads as 6.
    EXPECT_EQ(doc.GridSpac, 6);
    EXPECT_EQ(doc.SnapGrid, 0);
}

TEST(TemplateFile, EmptyLineMidFileEndsTheObjectList) {
    const QStringList lines = platform::splitLines(QString::fromLatin1(readBytes(fixture("written.tpl"))));
    QStringList cut = lines.mid(0, 7);
    cut << QString() << lines.at(7) << lines.at(6);
    const TemplateFileContents c = parseTemplateFile(cut, designPrototype(), kFonts);
    ASSERT_EQ(c.objects.size(), 1u);
    EXPECT_EQ(c.objects[0].lblText.caption, QStringLiteral("Play"));
}

TEST(TemplateFile, Version1FileUsesThePrototypesFont) {
    const QStringList lines{
        QStringLiteral("Tintforge Template Definition File. Version 1.0.0"), QStringLiteral("04"),
        QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("1"),
        QStringLiteral("\"\"-0100+00000001000141106000080001"),
        QStringLiteral("\"Play\"+0012-00030080002441106224081001")};
    TemplateObject proto = designPrototype();
    proto.lblText.fontName = QStringLiteral("Verdana");
    // These version 1 lines have no font field, so the object takes the font of the prototype
    // passed in.
    const TemplateFileContents c = parseTemplateFile(lines, proto, kFonts);
    EXPECT_EQ(c.majorVersion, 1);
    ASSERT_EQ(c.objects.size(), 1u);
    EXPECT_TRUE(c.partialLines.empty());
    EXPECT_EQ(c.objects[0].lblText.fontName, QStringLiteral("Verdana"));
    EXPECT_EQ(c.objects[0].imgObject.width, 80);
}

TEST(TemplateFile, ForeignHeaderAndBadSettingLinesAreReadAsTheFormatSays) {
    const QStringList lines{QStringLiteral("something else"), QStringLiteral("x"), QStringLiteral("0350"),
                            QStringLiteral(""), QStringLiteral("1"),
                            QStringLiteral("\"\"\"Arial\"-0100+00000001000141106000080001"),
                            QStringLiteral("\"A\"\"Arial\"+0012-00030080002441106224081001")};
    TemplateObject proto = designPrototype();
    const TemplateFileContents c = parseTemplateFile(lines, proto, kFonts);
    // A header that does not match gives majorVersion 0. The setting "x" and the empty line give
    // no value, while "0350" reads as 350.
    EXPECT_EQ(c.majorVersion, 0);
    EXPECT_FALSE(c.gridSpacing);
    EXPECT_EQ(c.height, 350);
    EXPECT_FALSE(c.width);
    EXPECT_EQ(c.snapGrid, 1);
    // Read as version 1 lines, the font name stands where the columns should: only captions are set.
    ASSERT_EQ(c.objects.size(), 1u);
    // Both lines are only partly read; index 0 counts the prototype line and 1 the first object
    // line.
    EXPECT_EQ(c.partialLines, (std::vector<int>{0, 1}));
    EXPECT_EQ(c.objects[0].lblText.caption, QStringLiteral("A"));
    // Fields that were not read keep the prototype's value, as the width shows.
    EXPECT_EQ(c.objects[0].imgObject.width, proto.imgObject.width);
}

TEST(TemplateFile, BadObjectLineStillTakesItsIndexWithThePrototypesValues) {
    QStringList lines = platform::splitLines(QString::fromLatin1(readBytes(fixture("written.tpl"))));
    // The Play line is cut short: the object keeps the caption and the height (24) that were read,
    // and takes the rest from the prototype.
    lines[6] = QStringLiteral("\"Broken\"\"Arial\"+0012-0003008000247");
    const TemplateFileContents c = parseTemplateFile(lines, designPrototype(), kFonts);
    // Both written objects remain; the short line does not drop its object.
    ASSERT_EQ(c.objects.size(), 2u);
    EXPECT_EQ(c.partialLines, std::vector<int>{1});
    const TemplateObject& broken = c.objects[0];
    EXPECT_EQ(broken.lblText.caption, QStringLiteral("Broken"));
    EXPECT_EQ(broken.imgObject.height, 24);
    EXPECT_EQ(broken.shpFill.shape, c.prototype.shpFill.shape);
    EXPECT_EQ(broken.shpFill.fillSlot, c.prototype.shpFill.fillSlot);
    TemplateDocument doc;
    LoadTemplate(doc, c, kMeasure);
    // LoadTemplate still makes the partly read object live at index 1.
    EXPECT_TRUE(doc.isLive(1));
}

TEST(TemplateFile, FileThatCannotBeOpenedGivesNothing) {
    testkit::TempFolder folder;
    const TemplateReadResult missing = readTemplateFile(folder.file(QStringLiteral("none.tpl")), designPrototype(), kFonts);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.error.isEmpty());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("dir.tpl")));
    // A directory with a template name cannot be read as a file either.
    EXPECT_FALSE(readTemplateFile(folder.file(QStringLiteral("dir.tpl")), designPrototype(), kFonts));
    // A huge file is refused before it is read into memory.
    QFile huge(folder.file(QStringLiteral("huge.tpl")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(readBytes(fixture("written.tpl")));
    // resize extends the file to 65 MiB, past the 64 MB limit, without writing those bytes.
    ASSERT_TRUE(huge.resize(65ll * 1024 * 1024));
    huge.close();
    EXPECT_FALSE(readTemplateFile(huge.fileName(), designPrototype(), kFonts));
}

TEST(TemplateFile, FailedWriteIsReportedAndLeavesTheOldFile) {
    testkit::TempFolder folder;
    // The save fails with a message when its folder does not exist.
    const platform::WriteResult noFolder =
        SaveTemplateFile(folder.file(QStringLiteral("missing/t.tpl")), knownModel(), kSettings);
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.error.isEmpty());

    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.tpl")));
    // A directory already at the target path makes the save fail and is still there afterwards.
    EXPECT_FALSE(SaveTemplateFile(folder.file(QStringLiteral("taken.tpl")), knownModel(), kSettings).ok);
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("taken.tpl"))).isDir());
}

TEST(TemplateFile, SettingLinesArePaddedAsTheFormatSays) {
    TemplateDocument doc;
    const QList<QByteArray> lines = templateFileBytes(doc, {4, 300, 400, 1}).split('\n');
    // Grid spacing is padded to two digits and height and width to at least three: 80 becomes
    // "080" and 1024 stays whole. Snap is written as it is. Each line ends in CR before the LF
    // that split removes.
    EXPECT_EQ(lines.mid(1, 4), (QList<QByteArray>{"04\r", "300\r", "400\r", "1\r"}));
    const QList<QByteArray> wide = templateFileBytes(doc, {12, 1024, 80, 0}).split('\n');
    EXPECT_EQ(wide.mid(1, 4), (QList<QByteArray>{"12\r", "1024\r", "080\r", "0\r"}));
}

TEST(DefaultTemplate, ParsesFullyAndShowsEveryKeyColour) {
    const QString path = QStringLiteral(TINTFORGE_DATA "/default.tpl");
    const TemplateReadResult read = readTemplateFile(path, designPrototype(), kFonts);
    ASSERT_TRUE(read) << read.error.toStdString();
    const TemplateFileContents& c = *read.contents;
    EXPECT_EQ(c.majorVersion, 4);
    EXPECT_TRUE(c.partialLines.empty());
    ASSERT_TRUE(c.height && c.width && c.gridSpacing && c.snapGrid);
    EXPECT_GE(c.objects.size(), 8u);

    TemplateDocument doc;
    LoadTemplate(doc, c);
    // Written back, the file is unchanged: it is in the form this program writes.
    EXPECT_EQ(templateFileBytes(doc, {*c.gridSpacing, *c.height, *c.width, *c.snapGrid}), readBytes(path));

    SwatchTable swatches{};
    // Every swatch gets a distinct value first, then the first six get six different values of
    // their own, so each can be counted in the flattened image.
    for (int k = 0; k < kSwatchCount; ++k) swatches[static_cast<size_t>(k)] = 0x00101010u * static_cast<uint32_t>(k + 1);
    swatches[0] = 0x00FF00FFu;
    swatches[1] = 0x00FFFF00u;
    swatches[2] = 0x000000FFu;
    swatches[3] = 0x00FF0000u;
    swatches[4] = 0x0000FFFFu;
    swatches[5] = 0x0000FF00u;
    const QImage image = flattenTemplate(doc, QSize(*c.width, *c.height), swatches);
    // Each of the first six swatch colours must cover more than 20 pixels of the flattened default
    // template.
    for (int k = 0; k <= 5; ++k) {
        const QRgb key = rgbOfSwatch(swatches[static_cast<size_t>(k)]);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == key;
        EXPECT_GT(count, 20) << "key colour " << k;
    }
}

TEST(TemplateFile, AMegabyteCaptionIsReadWholeAndWrittenBackAsItWas) {
    testkit::TempFolder dir;
    // A caption of 1 << 20 characters must go through reading, loading and writing unchanged.
    const QString caption = testkit::longfields::caption(1 << 20);
    const QByteArray bytes = platform::joinLinesCrLf(testkit::longfields::templateWithCaption(caption));
    const QString path = dir.write("long.tpl", bytes);
    // The reader starts from a fresh document's prototype here.
    const TemplateReadResult read = readTemplateFile(path, TemplateDocument().prototype(), kFonts);
    ASSERT_TRUE(read) << read.error.toStdString();
    ASSERT_EQ(read.contents->objects.size(), 1u);
    EXPECT_TRUE(read.contents->partialLines.empty());
    EXPECT_EQ(read.contents->objects[0].lblText.caption, caption);
    TemplateDocument doc;
    LoadTemplate(doc, *read.contents, kMeasure);
    EXPECT_GT(doc.object(1).lblText.height, 10 * 1000);  // far more lines than the object shows
    EXPECT_EQ(templateFileBytes(doc, {8, 300, 400, 1}), bytes);
}

TEST(TemplateFile, AFileOfMoreThan64MegabytesIsRefusedWithItsReason) {
    testkit::TempFolder dir;
    QFile big(dir.file("big.tpl"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize((64 << 20) + 1));  // sparse: nothing is written
    big.close();
    const TemplateReadResult read = readTemplateFile(big.fileName(), TemplateDocument().prototype(), kFonts);
    EXPECT_FALSE(read);
    // The error names the 64 MB limit; (64 << 20) + 1 is one byte over it.
    EXPECT_TRUE(read.error.contains("larger than 64 MB")) << read.error.toStdString();
}
