/*
 * Tests the one-line text form of a template object. GetClipIt writes the caption and font name in
 * quotes, then 32 fixed-width numeric columns, with an optional index prefix. SetClipit reads such
 * a line into an existing object, given a format version, a paste offset and the installed font
 * names. It returns whether the whole line was read and stops at the first bad field, keeping the
 * object's own values from that field on. workedObject and its exact line fix the layout, and
 * baseObject differs in every field so a read shows which fields it set. Further tests cover
 * clamping, caption cleaning, font lookup, swatch colours and readWholeNumber.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/documents/model/object_line.h"

using namespace documents;

namespace {

const QStringList kFonts{QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};

// The worked object: left 12, top -3, 80 by 24, rounded rectangle, solid border, filled,
// margin 6, centred, fill slot 2, text slot 4, Arial 8.25 bold, black border.
TemplateObject workedObject() {
    TemplateObject o;
    o.lblText.caption = QStringLiteral("Play");
    o.lblText.fontName = QStringLiteral("Arial");
    o.imgObject.left = 12;
    o.imgObject.top = -3;
    o.imgObject.width = 80;
    o.imgObject.height = 24;
    o.shpFill.shape = o.shpBorder.shape = raster::BoxRoundedRectangle;
    o.shpBorder.borderStyle = raster::LineSolid;
    o.shpFill.backStyle = 1;
    o.lblText.margin = 6;
    o.lblText.alignment = AlignCentre;
    o.shpFill.fillSlot = 2;
    o.imgObject.textSlot = 4;
    o.lblText.fontSize = 8.25;
    o.lblText.fontBold = true;
    o.imgObject.appearance = 1;
    return o;
}

// Column widths in order: left 5 and top 5 (sign and four digits), width 4, height 4, then one
// digit each for shape, border and fill, margin 2, one digit each for alignment, fill slot and
// text slot, font size 2, and one digit each for bold, italic, underline and appearance, 32 in
// all.
const QString kWorkedColumns = QStringLiteral("+0012-00030080002441106224081001");
const QString kWorkedLine = QStringLiteral("\"Play\"\"Arial\"") + kWorkedColumns;

// An object whose every field differs from the worked one, to see which fields a read sets.
TemplateObject baseObject() {
    TemplateObject o;
    o.lblText.caption = QStringLiteral("base");
    o.lblText.fontName = QStringLiteral("DejaVu Sans");
    o.imgObject.left = 500;
    o.imgObject.top = 400;
    o.imgObject.width = 11;
    o.imgObject.height = 12;
    o.shpFill.shape = o.shpBorder.shape = raster::BoxRectangle;
    o.shpBorder.borderStyle = raster::LineDashDotDot;
    o.shpFill.backStyle = 0;
    o.shpFill.borderStyle = 0;
    o.lblText.margin = 3;
    o.lblText.alignment = AlignRight;
    o.shpFill.fillSlot = 7;
    o.imgObject.textSlot = 6;
    o.lblText.fontSize = 30;
    o.lblText.fontItalic = true;
    o.lblText.fontUnderline = true;
    o.imgObject.appearance = 0;
    return o;
}

// The fields of an object in the order a line sets them.
std::vector<std::string> fields(const TemplateObject& o) {
    // Every number goes through std::to_string(double), so ints and bools print like 1.000000; any
    // expected string built by hand must use the same form.
    const auto n = [](double v) { return std::to_string(v); };
    return {
        "caption " + o.lblText.caption.toStdString(),
        "font " + o.lblText.fontName.toStdString(),
        "left " + n(o.imgObject.left),
        "top " + n(o.imgObject.top),
        "width " + n(o.imgObject.width),
        "height " + n(o.imgObject.height),
        "shape " + n(o.shpFill.shape) + "/" + n(o.shpBorder.shape),
        "border " + n(o.shpBorder.borderStyle),
        "fill " + n(o.shpFill.backStyle) + "/" + n(o.shpFill.borderStyle),
        "margin " + n(o.lblText.margin),
        "align " + n(o.lblText.alignment),
        "fillslot " + n(o.shpFill.fillSlot),
        "textslot " + n(o.imgObject.textSlot),
        "size " + n(o.lblText.fontSize),
        "bold " + n(o.lblText.fontBold),
        "italic " + n(o.lblText.fontItalic),
        "underline " + n(o.lblText.fontUnderline),
        "appearance " + n(o.imgObject.appearance),
    };
}

// Positions in the vector fields returns; the order must match fields, since the partial-read test
// indexes it by these names.
enum Field { Caption, Font, Left, Top, Width, Height, Shape, Border, Fill, Margin, Align, FillSlot, TextSlot,
             Size, Bold, Italic, Underline, Appearance, FieldCount };

}  // namespace

TEST(ObjectLine, WorkedObjectIsWrittenByteForByteWithEachPrefix) {
    const TemplateObject o = workedObject();
    // The prefix argument picks the index form, e.g. for index 3: none, 0003, 00003: for the
    // clipboard, and for 7 the digit 7 followed by 0003.
    EXPECT_EQ(GetClipIt(o, 3, kItemNoPrefix), kWorkedLine);
    EXPECT_EQ(GetClipIt(o, 3, kItemSaveKey), QStringLiteral("0003") + kWorkedLine);
    EXPECT_EQ(GetClipIt(o, 3, kItemClipboard), QStringLiteral("00003:") + kWorkedLine);
    EXPECT_EQ(GetClipIt(o, 3, 7), QStringLiteral("70003") + kWorkedLine);
    EXPECT_EQ(GetClipIt(o, 3, 0), QStringLiteral("00003") + kWorkedLine);
    EXPECT_EQ(kWorkedColumns.size(), 32);
}

TEST(ObjectLine, WorkedLineReadsBackIntoEveryField) {
    TemplateObject read = baseObject();
    // Version 4, offset 0: every field of baseObject is overwritten from the line.
    EXPECT_TRUE(SetClipit(read, kWorkedLine, 4, 0, kFonts));
    TemplateObject expected = workedObject();
    // The size column holds whole numbers, so 8.25 goes out as 08 and reads back as 8; the fill
    // shape's border style is set from the fill flag, hence 1.
    expected.lblText.fontSize = 8;  // written as 08
    expected.shpFill.borderStyle = 1;  // follows the fill flag
    EXPECT_EQ(fields(read), fields(expected));
    EXPECT_EQ(GetClipIt(read, 1, kItemNoPrefix), kWorkedLine);
}

TEST(ObjectLine, SignsAndOffset) {
    TemplateObject o = workedObject();
    o.imgObject.left = 0;
    o.imgObject.top = -3;
    const QString line = GetClipIt(o, 1, kItemNoPrefix);
    // A zero left is written with a plus sign, +0000, and top -3 as -0003.
    EXPECT_TRUE(line.contains(QStringLiteral("\"+0000-0003")));

    TemplateObject read = baseObject();
    ASSERT_TRUE(SetClipit(read, line, 4, 0, kFonts));
    EXPECT_EQ(read.imgObject.left, 0);
    EXPECT_EQ(read.imgObject.top, -3);

    TemplateObject pasted = baseObject();
    // An offset of 8 moves left 12 to 20 and top -3 to 5; width stays 80, so only the position
    // columns take the offset.
    ASSERT_TRUE(SetClipit(pasted, kWorkedLine, 4, 8, kFonts));
    EXPECT_EQ(pasted.imgObject.left, 20);
    EXPECT_EQ(pasted.imgObject.top, 5);
    EXPECT_EQ(pasted.imgObject.width, 80);
}

TEST(ObjectLine, ValuesThatDoNotFitAreClampedIntoTheirColumns) {
    TemplateObject o = workedObject();
    o.imgObject.left = -12345;
    o.imgObject.top = 10000.4;
    o.imgObject.width = -5;
    o.imgObject.height = 20000;
    o.lblText.margin = 120;
    o.lblText.fontSize = 150;
    const QString big = GetClipIt(o, 1, kItemNoPrefix);
    // Each value is pinned to its column's range: left -12345 to -9999, top 10000.4 to +9999,
    // width -5 to 0000, height 20000 to 9999, margin 120 to 99 and size 150 to 99.
    EXPECT_EQ(big, QStringLiteral("\"Play\"\"Arial\"-9999+99990000999941199224991001"));
    o.lblText.fontSize = 0.3;
    o.lblText.margin = -4;
    // At the low end, margin -4 is written 00 and size 0.3 is written 01, so the size column never
    // holds 0, which a read refuses.
    EXPECT_TRUE(GetClipIt(o, 1, kItemNoPrefix).endsWith(QStringLiteral("41100224011001")));

    TemplateObject read = baseObject();
    EXPECT_TRUE(SetClipit(read, big, 4, 0, kFonts));
    EXPECT_EQ(read.lblText.fontSize, 99);
}

TEST(ObjectLine, CaptionNeverCarriesAQuoteOrLineBreak) {
    // Double quotes become single quotes and each CR LF, LF or CR becomes one space, so a caption
    // cannot end its quoted field or split the line.
    EXPECT_EQ(sanitizeCaption(QStringLiteral("Say \"hi\"")), QStringLiteral("Say 'hi'"));
    EXPECT_EQ(sanitizeCaption(QStringLiteral("one\r\ntwo\nthree\rfour")), QStringLiteral("one two three four"));
    TemplateObject o = workedObject();
    o.lblText.caption = QStringLiteral("A \"B\"\r\nC");
    const QString line = GetClipIt(o, 1, kItemNoPrefix);
    EXPECT_TRUE(line.startsWith(QStringLiteral("\"A 'B' C\"\"Arial\"+0012")));
    TemplateObject read = baseObject();
    EXPECT_TRUE(SetClipit(read, line, 4, 0, kFonts));
    EXPECT_EQ(read.lblText.caption, QStringLiteral("A 'B' C"));
}

TEST(ObjectLine, FontNameIsTakenOnlyWhenInstalledWithCaseCounting) {
    TemplateObject read = baseObject();
    // The font name must match an installed name with the same case: arial is not Arial, so the
    // object keeps DejaVu Sans while the rest of the line is still read (width 80).
    EXPECT_TRUE(SetClipit(read, QStringLiteral("\"x\"\"arial\"") + kWorkedColumns, 4, 0, kFonts));
    EXPECT_EQ(read.lblText.fontName, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(read.imgObject.width, 80);
}

TEST(ObjectLine, ColoursFollowTheSlots) {
    SwatchTable swatches{};
    // Swatch k holds 0x100 times (k + 1), so each swatch has a different value and a wrong slot
    // shows up.
    for (int k = 0; k < kSwatchCount; ++k) swatches[static_cast<size_t>(k)] = 0x000100u * static_cast<uint32_t>(k + 1);
    TemplateObject o;
    o.shpFill.fillSlot = 7;
    o.imgObject.textSlot = 6;
    o.imgObject.appearance = 0;
    // With appearance 0 the slots are shifted by 4 (fill slot 7 uses swatch 11, text slot 6 swatch
    // 10) and the border uses swatch 12; with appearance 1 the slots are used directly and the
    // border is black.
    EXPECT_EQ(o.fillColor(swatches), rgbOfSwatch(swatches[11]));
    EXPECT_EQ(o.textColor(swatches), rgbOfSwatch(swatches[10]));
    EXPECT_EQ(o.borderColor(swatches), rgbOfSwatch(swatches[12]));
    o.shpFill.fillSlot = 3;
    o.imgObject.textSlot = 5;
    o.imgObject.appearance = 1;
    EXPECT_EQ(o.fillColor(swatches), rgbOfSwatch(swatches[3]));
    EXPECT_EQ(o.textColor(swatches), rgbOfSwatch(swatches[5]));
    EXPECT_EQ(o.borderColor(swatches), qRgb(0, 0, 0));
    // rgbOfSwatch takes the lowest byte as red, so 0x00332211 gives red 0x11, green 0x22 and blue
    // 0x33.
    EXPECT_EQ(rgbOfSwatch(0x00332211u), qRgb(0x11, 0x22, 0x33));
}

// A read stops at the first missing, non-numeric or refused field; everything before it is set
// from the line, everything from it on keeps the object's own value.
struct PartialCase {
    const char* name;
    QString line;
    int verMaj;
    int applied;       // fields set from the line, in order
    // Version 1 lines carry no font field, so the font keeps the base object's value even when
    // applied passes it.
    bool skipsFont;    // a version 1 read leaves the font alone
    bool complete;
    int appearance;    // -1: as the field rule says
};
void PrintTo(const PartialCase& c, std::ostream* os) { *os << c.name; }

class ObjectLinePartialRead : public ::testing::TestWithParam<PartialCase> {};

TEST_P(ObjectLinePartialRead, KeepsWhatWasReadBeforeTheBadColumn) {
    const PartialCase& c = GetParam();
    TemplateObject read = baseObject();
    // Returns true only when every field was read, or the line ends just before the appearance
    // column, as the Rest31 case shows.
    EXPECT_EQ(SetClipit(read, c.line, c.verMaj, 0, kFonts), c.complete);

    TemplateObject full = workedObject();
    // The same two read-back adjustments as the round-trip test: size 08 reads as 8, and the fill
    // shape's border style follows the fill flag.
    full.lblText.fontSize = 8;
    full.shpFill.borderStyle = 1;
    std::vector<std::string> expected = fields(baseObject());
    const std::vector<std::string> fromLine = fields(full);
    // Starts from baseObject's fields and overwrites the first applied of them with the line's
    // values, which is what a read that stops at field applied should leave.
    for (int f = 0; f < c.applied && f < FieldCount; ++f)
        if (!(f == Font && c.skipsFont)) expected[static_cast<size_t>(f)] = fromLine[static_cast<size_t>(f)];
    // The same double form that fields produces, so the strings compare equal.
    if (c.appearance >= 0) expected[Appearance] = "appearance " + std::to_string(static_cast<double>(c.appearance));
    EXPECT_EQ(fields(read), expected);
}

const QString kQuoted = QStringLiteral("\"Play\"\"Arial\"");

// E.g. Rest26 ends after the text slot and Rest27 holds one digit of size, so both stop at Size.
// Rest31 lacks only the appearance column and still counts as complete, with appearance 1, the
// black border. A version 4 line read as version 1 finds the font's quote where the left column
// should be, so only the caption is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectLinePartialRead,
    ::testing::Values(
        PartialCase{"Whole", kWorkedLine, 4, FieldCount, false, true, -1},
        PartialCase{"NoClosingCaptionQuote", QStringLiteral("\"Play"), 4, 0, false, false, -1},
        PartialCase{"NoClosingFontQuote", QStringLiteral("\"Play\"\"Arial+0012"), 4, Font, false, false, -1},
        PartialCase{"Version2LineReadAsVersion1", kWorkedLine, 1, Font, true, false, -1},
        PartialCase{"Version1Line", QStringLiteral("\"Play\"") + kWorkedColumns, 1, FieldCount, true, true, -1},
        PartialCase{"Version0ReadsAsVersion1", QStringLiteral("\"Play\"") + kWorkedColumns, 0, FieldCount, true, true, -1},
        PartialCase{"LeftNotANumber", kQuoted + QStringLiteral("+00x2-00030080002441106224081001"), 4, Left, false, false, -1},
        PartialCase{"NegativeWidthRefused", kQuoted + QStringLiteral("+0012-0003-080002441106224081001"), 4, Width, false, false, -1},
        PartialCase{"ShapeOutOfRange", kQuoted + QStringLiteral("+0012-00030080002471106224081001"), 4, Shape, false, false, -1},
        PartialCase{"BorderStyleNotANumber", kQuoted + QStringLiteral("+0012-0003008000244x1062240810 1"), 4, Border, false, false, -1},
        PartialCase{"FillFlagOutOfRange", kQuoted + QStringLiteral("+0012-00030080002441206224081001"), 4, Fill, false, false, -1},
        PartialCase{"AlignmentOutOfRange", kQuoted + QStringLiteral("+0012-00030080002441106324081001"), 4, Align, false, false, -1},
        PartialCase{"TextSlotNotANumber", kQuoted + QStringLiteral("+0012-0003008000244110622x081001"), 4, TextSlot, false, false, -1},
        PartialCase{"Rest26", kQuoted + kWorkedColumns.left(26), 4, Size, false, false, -1},
        PartialCase{"Rest27", kQuoted + kWorkedColumns.left(27), 4, Size, false, false, -1},
        PartialCase{"Rest28", kQuoted + kWorkedColumns.left(28), 4, Bold, false, false, -1},
        PartialCase{"Rest30", kQuoted + kWorkedColumns.left(30), 4, Underline, false, false, -1},
        PartialCase{"Rest31GivesBlackBorder", kQuoted + kWorkedColumns.left(31), 4, Appearance, false, true, 1},
        PartialCase{"Rest20", kQuoted + kWorkedColumns.left(20), 4, Fill, false, false, -1},
        PartialCase{"FontSizeZeroRefused", kQuoted + QStringLiteral("+0012-00030080002441106224001001"), 4, Size, false, false, -1},
        PartialCase{"BorderFlagOutOfRange", kQuoted + QStringLiteral("+0012-00030080002441106224081002"), 4, Appearance, false, false, -1},
        PartialCase{"CharactersAfterColumn32Ignored", kWorkedLine + QStringLiteral("zz"), 4, FieldCount, false, true, -1}),
    [](const ::testing::TestParamInfo<PartialCase>& info) { return std::string(info.param.name); });

TEST(ObjectLine, StyleColumnsTakeAnyNonZeroNumberAsTrue) {
    TemplateObject read = baseObject();
    // Here bold is 9 and italic 5, both read as true, and underline 0 reads as false.
    ASSERT_TRUE(SetClipit(read, kQuoted + QStringLiteral("+0012-00030080002441106224089501"), 4, 0, kFonts));
    EXPECT_TRUE(read.lblText.fontBold);
    EXPECT_TRUE(read.lblText.fontItalic);
    EXPECT_FALSE(read.lblText.fontUnderline);
}

TEST(ObjectLine, WholeNumbersAsTheFormatReadsThem) {
    EXPECT_EQ(readWholeNumber(u"+0012"), 12);
    EXPECT_EQ(readWholeNumber(u"-0003"), -3);
    // Spaces around the digits are skipped, and halves round to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4.
    EXPECT_EQ(readWholeNumber(u" 08 "), 8);
    EXPECT_EQ(readWholeNumber(u"2.5"), 2);
    EXPECT_EQ(readWholeNumber(u"3.5"), 4);
    // A number is refused when it is empty, a bare sign, has text before or after the digits, or
    // is too large, as 40000 is.
    EXPECT_FALSE(readWholeNumber(u""));
    EXPECT_FALSE(readWholeNumber(u"+"));
    EXPECT_FALSE(readWholeNumber(u"\"Ari"));
    EXPECT_FALSE(readWholeNumber(u"1x"));
    EXPECT_FALSE(readWholeNumber(u"40000"));
}
