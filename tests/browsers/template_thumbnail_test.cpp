/*
 * Tests how template and bitmap thumbnails are placed, read and painted onto a 128 x 128 image.
 * templateFit and bitmapFit centre a canvas or picture in that square, and readThumbnailTemplate
 * parses template text into a drawing already scaled and offset by the fit. paintTemplateThumbnail
 * paints that drawing with a swatch table over a background colour. renderTemplateItem ties these
 * to files: it reads from the template folder and writes the result to a cache path, reporting any
 * write failure. Templates are built in memory with templateLines and objectLine, and pixels are
 * checked by counting colours inside rectangles with countOf.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "designer/browsers/template_render.h"
#include "designer/browsers/template_thumbnail.h"
#include "support/pixel_kit.h"
#include "support/temp_folder.h"

using namespace browsers;

namespace {

// Pixels still in this colour after painting count as unpainted.
const QRgb kBack = qRgb(0x80, 0x80, 0x80);  // the background (application workspace)
const QRgb kBlack = qRgb(0, 0, 0);

documents::SwatchTable testSwatches() {
    // Value-initialised, so every swatch except the four set below is zero.
    documents::SwatchTable s{};
    s[2] = 0x000000FFu;   // Buttons: red
    s[3] = 0x00FF0000u;   // Display: blue
    s[11] = 0x00008000u;  // custom Fill: green
    s[12] = 0x00808000u;  // custom Border
    return s;
}
// Converts through rgbOfSwatch so the expected colour has the same QRgb form as the pixels read
// from a QImage.
QRgb swatch(int k) { return documents::rgbOfSwatch(testSwatches()[static_cast<size_t>(k)]); }

// A template file's lines: header of `major`, the canvas, the prototype line, then `objects`.
QStringList templateLines(int height, int width, const QStringList& objects, int major = 4) {
    // Height comes before width, each zero-padded to three digits. After the header come the
    // fields "04", height, width and "1", then the prototype object line, then the objects.
    QStringList lines{QStringLiteral("Tintforge Template Definition File. Version %1.0.0").arg(major),
                      QStringLiteral("04"), QString::number(height).rightJustified(3, QLatin1Char('0')),
                      QString::number(width).rightJustified(3, QLatin1Char('0')), QStringLiteral("1")};
    // The prototype line carries a font-name field only from major version 2 on; version 1 lines
    // have none, and the version-1 test relies on that.
    lines << (major >= 2 ? QStringLiteral("\"\"\"Arial\"+0000+0000001000140110620008000")
                         : QStringLiteral("\"\"+0000+0000001000140110620008000"));
    lines << objects;
    return lines;
}

// A version-4 object line: caption "Go", font Arial, then the columns.
QString objectLine(const char* columns) { return QStringLiteral("\"Go\"\"Arial\"") + QLatin1String(columns); }

// The loops are inclusive because QRect::bottom() and right() are the last row and column, so a 20
// x 10 rectangle counts exactly 200 pixels.
int countOf(const QImage& image, QRgb colour, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

}  // namespace

// Expected fit of a canvas of width x height: the scale, the exact fractional offsets, and the
// whole-pixel drawing rectangle.
struct FitCase {
    int width, height;
    double scale, offsetX, offsetY;
    QRect drawing;
};

TEST(TemplateBrowserGeometry, TemplateCanvasScaledAndCentred) {
    // Canvases up to 128 stay at scale 1 and are centred: 100 x 60 sits at ((128-100)/2,
    // (128-60)/2) = (14, 34). Larger ones shrink to fit the longer side. For 129 x 64 the height
    // is 63.5 and offsetY is 32.25, kept exact, while the drawing rounds to (0, 32, 128, 64). A
    // zero canvas centres at 64 with an empty drawing.
    const FitCase cases[] = {
        {100, 60, 1.0, 14, 34, QRect(14, 34, 100, 60)},      // 1:1, top-left at (14, 34)
        {256, 128, 0.5, 0, 32, QRect(0, 32, 128, 64)},       // half size, bands over rows 0-31, 96-127
        {128, 128, 1.0, 0, 0, QRect(0, 0, 128, 128)},        // fills the thumbnail: no band at all
        {300, 300, 128.0 / 300, 0, 0, QRect(0, 0, 128, 128)},
        {129, 64, 128.0 / 129, 0, (128 - 64 * 128.0 / 129) / 2, QRect(0, 32, 128, 64)},
        {0, 0, 1.0, 64, 64, QRect()},                        // no canvas size: bare background
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const TemplateFit fit = templateFit(c.width, c.height);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        EXPECT_DOUBLE_EQ(fit.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(fit.offsetY, c.offsetY);
        // For the zero case any empty rectangle is accepted.
        if (c.drawing.isEmpty()) EXPECT_TRUE(fit.drawing.isEmpty());
        else EXPECT_EQ(fit.drawing, c.drawing);
    }
}

// Unlike templates, bitmaps are also enlarged, and their placement is rounded half to even. For
// 100 x 30 the scale is 1.28, so the height is 38.4 rounded to 38 and the top is 44.8 rounded to
// 45. For 256 x 5 the height is 2.5, rounded to 2, and the top is 62.75, rounded to 63. A zero
// side gives an empty rectangle.
TEST(TemplateBrowserGeometry, BitmapScaledToFitWholePixelsHalvesToEven) {
    const struct {
        QSize picture;
        QRect placed;
    } cases[] = {
        {{64, 32}, QRect(0, 32, 128, 64)},    // enlarged
        {{300, 300}, QRect(0, 0, 128, 128)},  // shrunk
        {{1, 1}, QRect(0, 0, 128, 128)},
        {{100, 30}, QRect(0, 45, 128, 38)},   // 38.4 high at 44.8
        {{40, 48}, QRect(11, 0, 107, 128)},   // 106.67 wide at 10.67
        {{256, 5}, QRect(0, 63, 128, 2)},     // 2.5 high: halves to even; at 62.75
        {{0, 10}, QRect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << " x " << c.picture.height());
        EXPECT_EQ(bitmapFit(c.picture), c.placed);
    }
}

TEST(TemplateBrowserBitmap, StretchedOntoTheBackground) {
    // A 2 x 1 picture, red then blue, becomes 128 x 64 at row 32: each source pixel is a 64 x 64
    // block, with background bands of 32 rows above and below.
    const QImage picture = testkit::imageFromGrid({"RB"}, {{'R', qRgb(255, 0, 0)}, {'B', qRgb(0, 0, 255)}});
    const QImage thumb = bitmapThumbnail(picture, kBack);
    ASSERT_EQ(thumb.size(), QSize(128, 128));
    EXPECT_EQ(countOf(thumb, qRgb(255, 0, 0), QRect(0, 32, 64, 64)), 64 * 64);
    EXPECT_EQ(countOf(thumb, qRgb(0, 0, 255), QRect(64, 32, 64, 64)), 64 * 64);
    EXPECT_EQ(countOf(thumb, kBack, QRect(0, 0, 128, 32)), 128 * 32);
    EXPECT_EQ(countOf(thumb, kBack, QRect(0, 96, 128, 32)), 128 * 32);
}

TEST(TemplateBrowserBitmap, UnreadablePictureGivesTheBareBackground) {
    testkit::TempFolder folder;
    // QImage cannot decode this file, so the picture is null; the thumbnail is still a full 128 x
    // 128 of background.
    const QImage unread = QImage(folder.write(QStringLiteral("broken.bmp"), "BM not a bitmap"));
    const QImage thumb = bitmapThumbnail(unread, kBack);
    ASSERT_EQ(thumb.size(), QSize(128, 128));
    EXPECT_EQ(countOf(thumb, kBack, thumb.rect()), 128 * 128);
}

TEST(TemplateBrowserReader, ObjectLinesScaledAndOffset) {
    // 256 x 128: scale 1/2, offsets 0 and 32.
    const ThumbnailTemplate tpl = readThumbnailTemplate(templateLines(
        128, 256, {objectLine("+0100+00100040002002106221200000"), objectLine("-0010+01010021001100000071")}));
    // Objects are numbered from 1, and ObjCnt counts only those read from the object lines.
    ASSERT_EQ(tpl.drawing.ObjCnt(), 2);
    const documents::TemplateObject& a = tpl.drawing.object(1);
    // Left 100, top 10, width 40 and height 20 are halved; top also gets the offset of 32.
    EXPECT_DOUBLE_EQ(a.imgObject.left, 50);
    EXPECT_DOUBLE_EQ(a.imgObject.top, 5 + 32);
    EXPECT_DOUBLE_EQ(a.imgObject.width, 20);
    EXPECT_DOUBLE_EQ(a.imgObject.height, 10);
    EXPECT_EQ(a.shpFill.shape, 0);
    EXPECT_EQ(a.shpBorder.borderStyle, 2);
    EXPECT_EQ(a.shpFill.backStyle, 1);
    EXPECT_EQ(a.shpFill.fillSlot, 2);
    EXPECT_EQ(a.imgObject.textSlot, 1);
    EXPECT_EQ(a.lblText.fontSize, 20);  // font size not halved
    EXPECT_EQ(a.imgObject.appearance, 0);
    // The "Go" caption in the line is not carried into the object.
    EXPECT_TRUE(a.lblText.caption.isEmpty());
    EXPECT_TRUE(a.isLive());

    const documents::TemplateObject& b = tpl.drawing.object(2);
    // Left -10 and top 101 halve to -5 and 50.5, with no rounding.
    EXPECT_DOUBLE_EQ(b.imgObject.left, -5);
    EXPECT_DOUBLE_EQ(b.imgObject.top, 50.5 + 32);  // fractions kept
    EXPECT_DOUBLE_EQ(b.imgObject.width, 10.5);
    // Shorter than 27 columns: ends after column 26; the font and border flag are the prototype's.
    EXPECT_EQ(b.shpFill.fillSlot, 7);
    EXPECT_EQ(b.lblText.fontSize, 8);
    EXPECT_EQ(b.imgObject.appearance, 1);
}

TEST(TemplateBrowserReader, VersionOneHasNoFontNameAndShortLinesKeepWhatTheyRead) {
    // A version-1 100 x 60 template: scale 1 with offsets 14 and 34, and lines without a font-name
    // field.
    const ThumbnailTemplate tpl = readThumbnailTemplate(
        templateLines(60, 100,
                      {QStringLiteral("\"A\"+0001+0002000300041010623010000"),  // no column 32: black border
                       QStringLiteral("\"B\"+0005+0006000X"),                    // ends at the width
                       QString(), QStringLiteral("\"C\"+0001+00010001000100100000000000")},
                      1));
    ASSERT_EQ(tpl.drawing.ObjCnt(), 2);  // the empty line ends the list
    const documents::TemplateObject& a = tpl.drawing.object(1);
    EXPECT_DOUBLE_EQ(a.imgObject.left, 1 + 14);
    EXPECT_DOUBLE_EQ(a.imgObject.top, 2 + 34);
    EXPECT_EQ(a.shpFill.shape, 1);
    EXPECT_EQ(a.shpFill.fillSlot, 3);
    EXPECT_EQ(a.imgObject.appearance, 1);
    // Line "B" has "000X" where its width would be, so reading stops there and the object keeps
    // the prototype's width of 10.
    const documents::TemplateObject& b = tpl.drawing.object(2);
    EXPECT_DOUBLE_EQ(b.imgObject.left, 5 + 14);
    EXPECT_DOUBLE_EQ(b.imgObject.top, 6 + 34);
    EXPECT_DOUBLE_EQ(b.imgObject.width, 10);  // the prototype's, as cloned
    EXPECT_TRUE(b.isLive());                  // still shown
}

TEST(TemplateBrowserThumbnail, DrawsFillsAndOutlinesInsideTheCanvasOnly) {
    // 100 x 60, drawn 1:1 at (14, 34): a red filled rectangle without border, and a blue one
    // reaching 10 pixels above and left of the canvas.
    const ThumbnailTemplate tpl = readThumbnailTemplate(templateLines(
        60, 100,
        {objectLine("+0010+001000200010" "00106220080000"), objectLine("-0010-001000300020" "00106230080000")}));
    // Object one at (10, 10), size 20 x 10, lands at (24, 44). Object two at (-10, -10), size 30 x
    // 20, is clipped to the canvas, leaving 20 x 10 = 200 pixels. Everything else stays
    // background: 128 * 128 - 400.
    const QImage thumb = paintTemplateThumbnail(tpl, testSwatches(), kBack);
    ASSERT_EQ(thumb.size(), QSize(128, 128));
    EXPECT_EQ(countOf(thumb, swatch(2), QRect(24, 44, 20, 10)), 200);
    EXPECT_EQ(countOf(thumb, swatch(2), thumb.rect()), 200);
    // Of the blue object only its part on the canvas shows: (14, 34) to (33, 43).
    EXPECT_EQ(countOf(thumb, swatch(3), QRect(14, 34, 20, 10)), 200);
    EXPECT_EQ(countOf(thumb, swatch(3), thumb.rect()), 200);
    EXPECT_EQ(countOf(thumb, kBack, thumb.rect()), 128 * 128 - 400);
}

TEST(TemplateBrowserThumbnail, BandsNeverOverpaintTheDrawing) {
    // Canvases that fill the thumbnail on one side or both: the outermost rows and columns of
    // the drawing stay the object's.
    for (const QSize canvas : {QSize(128, 128), QSize(256, 256), QSize(256, 128), QSize(128, 256)}) {
        SCOPED_TRACE(testing::Message() << canvas.width() << " x " << canvas.height());
        // One object at (0, 0) covering the whole canvas, with four-digit width and height; every
        // drawing pixel must take the fill and every other pixel must stay background.
        const QString whole = QStringLiteral("+0000+0000") + QString::number(canvas.width()).rightJustified(4, u'0') +
                              QString::number(canvas.height()).rightJustified(4, u'0') +
                              QStringLiteral("00106220080000");
        const ThumbnailTemplate tpl = readThumbnailTemplate(
            templateLines(canvas.height(), canvas.width(), {objectLine(whole.toLatin1().constData())}));
        const QImage thumb = paintTemplateThumbnail(tpl, testSwatches(), kBack);
        const QRect drawing = tpl.fit.drawing;
        EXPECT_EQ(countOf(thumb, swatch(2), drawing), drawing.width() * drawing.height());
        EXPECT_EQ(countOf(thumb, kBack, thumb.rect()), 128 * 128 - drawing.width() * drawing.height());
    }
}

TEST(TemplateBrowserThumbnail, OutlineInTheCustomBorderColourOrBlack) {
    // Unfilled rectangles with a solid outline: border flag 0 takes swatch 12, 1 black.
    const ThumbnailTemplate tpl = readThumbnailTemplate(templateLines(
        60, 100, {objectLine("+0000+000000100010" "01006200080000"), objectLine("+0050+000000100010" "01006200080001")}));
    const QImage thumb = paintTemplateThumbnail(tpl, testSwatches(), kBack);
    // (14, 34) is the first outline's top-left corner and (18, 38) its unfilled inside; (64, 34)
    // is the second object's corner at 50 + 14.
    EXPECT_EQ(thumb.pixel(14, 34), swatch(12));
    EXPECT_EQ(thumb.pixel(18, 38), kBack);
    EXPECT_EQ(thumb.pixel(64, 34), kBlack);
}

TEST(TemplateBrowserThumbnail, UnreadableTemplateFileGivesTheBareBackground) {
    testkit::TempFolder folder;
    // A template file that does not exist still gives a full background thumbnail rather than an
    // error.
    const QImage thumb = templateThumbnail(folder.file(QStringLiteral("missing.tpl")), testSwatches(), kBack);
    ASSERT_EQ(thumb.size(), QSize(128, 128));
    EXPECT_EQ(countOf(thumb, kBack, thumb.rect()), 128 * 128);
}

TEST(TemplateBrowserRender, ThumbnailWrittenToTheCacheAndReadBackTheSame) {
    testkit::TempFolder templates;
    testkit::TempFolder thumbs;
    QImage bitmap(2, 1, QImage::Format_RGB32);
    bitmap.setPixel(0, 0, qRgb(255, 0, 0));
    bitmap.setPixel(1, 0, qRgb(0, 0, 255));
    ASSERT_TRUE(testkit::writeBitmap(templates.file(QStringLiteral("Pic.BMP")), bitmap));
    // The lines are joined with CRLF, as a template file on disk is expected to hold.
    templates.write(QStringLiteral("Pic.tpl"), templateLines(60, 100, {objectLine("+0010+001000200010" "00106220080000")})
                                                   .join(QStringLiteral("\r\n"))
                                                   .toLatin1());
    // Both items have the stem Pic, so both map to this existing PIC.bmp; each render replaces it
    // instead of adding a file.
    thumbs.write(QStringLiteral("PIC.bmp"), "old");  // found whatever its case, and replaced

    const TemplateItem bmp{QStringLiteral("Pic.BMP"), QStringLiteral("Pic"), QStringLiteral("bmp")};
    const TemplateItem tpl{QStringLiteral("Pic.tpl"), QStringLiteral("Pic"), QStringLiteral("tpl")};
    for (const TemplateItem& item : {tpl, bmp}) {
        SCOPED_TRACE(item.fileName.toStdString());
        const QString path = thumbnailPath(platform::FolderIndex(thumbs.path()), item);
        EXPECT_EQ(path, thumbs.file(QStringLiteral("PIC.bmp")));
        const TemplateThumbnailResult r = renderTemplateItem(templates.path(), item, path, testSwatches(), kBack);
        EXPECT_TRUE(r.writeError.isEmpty()) << r.writeError.toStdString();
        // The file is re-read and converted to RGB32 before comparing, since its stored format may
        // differ from the rendered image's.
        EXPECT_TRUE(testkit::imagesMatch(r.picture, QImage(path).convertToFormat(QImage::Format_RGB32)));
    }
    const QImage last(thumbs.file(QStringLiteral("PIC.bmp")));
    // The items render in the order tpl then bmp. The bitmap fit puts the 2 x 1 picture's red half
    // at rows 32 and below, so pixel (0, 32) is red only if the bitmap's render came last.
    EXPECT_EQ(last.pixel(0, 32), qRgb(255, 0, 0));  // the bitmap's, rendered last, overwrote the template's
    EXPECT_EQ(QDir(thumbs.path()).entryList(QDir::Files).size(), 1);
}

TEST(TemplateBrowserRender, UnreadableBitmapAndUnwritableCache) {
    testkit::TempFolder templates;
    templates.write(QStringLiteral("bad.bmp"), "BM broken");
    const TemplateItem bad{QStringLiteral("bad.bmp"), QStringLiteral("bad"), QStringLiteral("bmp")};
    // An unreadable bitmap plus a cache path inside folders that do not exist.
    const TemplateThumbnailResult r = renderTemplateItem(
        templates.path(), bad, templates.file(QStringLiteral("no/such/folder/bad.bmp")), testSwatches(), kBack);
    // The write fails and says why, yet the result still carries the bare-background picture.
    EXPECT_FALSE(r.writeError.isEmpty());
    ASSERT_EQ(r.picture.size(), QSize(128, 128));
    EXPECT_EQ(countOf(r.picture, kBack, r.picture.rect()), 128 * 128);
}
