/*
 * Checks the template document model against a measurer where every character is 6 pixels wide. It
 * covers caption wrapping, first with a table of small cases and then with a line-by-line rule
 * over very long captions. It then covers creating objects from the prototype, the DrawAll layout
 * pass with its snapping, label placement and edit rectangle, TextSize, and grid line generation.
 * wrapCaption takes a word counter that the caller owns and that carries state from one call to
 * the next. The DrawAll tests show that counter running through a whole pass and starting again at
 * each pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "designer/documents/model/caption_layout.h"
#include "designer/documents/model/template_document.h"
#include "support/long_fields.h"

using namespace documents;

namespace {

// Every character 6 pixels wide, every line 10 pixels high.
class FixedMeasurer final : public TextMeasurer {
public:
    // Widths add up exactly here, so "ab " measures 18 and "ab cd" measures 30, which the worked
    // numbers in the DrawAll tests rely on.
    int textWidth(const QString& text, const LblText&) const override { return 6 * static_cast<int>(text.size()); }
    int lineHeight(const LblText&) const override { return 10; }
};
// Shared by every DrawAll and TextSize call below; it holds no state, so sharing it is harmless.
const FixedMeasurer kMeasure;

// Gives the same widths as FixedMeasurer, but as a plain function, which is the form wrapCaption
// takes.
int sixPerChar(const QString& t) { return 6 * static_cast<int>(t.size()); }

// One row of the wrap table. wordsBefore is the counter value handed in and wordsAfter is the
// value the call must leave in it; count may differ from lines.size() because counted words can
// add a line that has no text of its own.
struct WrapCase {
    const char* name;
    const char* caption;
    int available;
    int wordsBefore;
    int count;
    QStringList lines;
    int wordsAfter;
};
// Lets gtest print a failing row by its name instead of dumping its bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class CaptionWrap : public ::testing::TestWithParam<WrapCase> {};

}  // namespace

TEST_P(CaptionWrap, CountsAndBreaksLinesAtSpaces) {
    const WrapCase& c = GetParam();
    // The counter is passed by reference, so a copy is taken in order to see what wrapCaption
    // leaves in it.
    int words = c.wordsBefore;
    const CaptionLines result = wrapCaption(QString::fromLatin1(c.caption), c.available, sixPerChar, words);
    EXPECT_EQ(result.count, c.count);
    EXPECT_EQ(result.lines, c.lines);
    EXPECT_EQ(words, c.wordsAfter);
}

// Worked rows: "ab cd" at 20 gives "ab " (18), then "cd" because the whole caption is 30 > 20; at
// 30 it fits exactly on one line. "Wide word" at 20 gives 2 lines with a fresh counter but a count
// of 3 after 2 counted words, while "ab cd" after 2 words stays at 2 because its first word fits.
// A single word wider than the space is never split.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionWrap,
    ::testing::Values(
        WrapCase{"Empty", "", 40, 0, 1, {""}, 0},
        WrapCase{"OneWideWord", "Supercalifragilistic", 10, 0, 1, {"Supercalifragilistic"}, 0},
        WrapCase{"OneWideWordAfterOthers", "Supercalifragilistic", 10, 3, 1, {"Supercalifragilistic"}, 3},
        WrapCase{"TwoWordsFirstFits", "ab cd", 20, 0, 2, {"ab ", "cd"}, 0},
        WrapCase{"TwoWordsExactFit", "ab cd", 30, 0, 1, {"ab cd"}, 2},
        WrapCase{"ThreeLines", "aaaa bbbb cccc", 40, 0, 3, {"aaaa ", "bbbb ", "cccc"}, 0},
        WrapCase{"TrailingSpace", "ab cd ", 20, 0, 2, {"ab ", "cd "}, 1},
        WrapCase{"WideFirstWordFresh", "Wide word", 20, 0, 2, {"Wide ", "word"}, 0},
        WrapCase{"WideFirstWordAfterCountedWords", "Wide word", 20, 2, 3, {"Wide ", "word"}, 0},
        WrapCase{"FittingFirstWordAfterCountedWords", "ab cd", 20, 2, 2, {"ab ", "cd"}, 0}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

namespace {

using Width = std::function<int(const QString&)>;

// Checks lines against the rule they are broken by, for a count that starts at no words: put
// together they give the caption; a line of more than one word fits; a line ends only because
// its next word would not fit on it (a word is measured with its space, without it when the
// caption ends in a space).
void expectWrappedByTheRule(const QString& caption, int available, const Width& width, const CaptionLines& r) {
    // Because the counter starts at zero, no extra line is counted, so the count must equal the
    // number of lines produced; ASSERT stops before the loop indexes a list of the wrong size.
    ASSERT_EQ(r.count, r.lines.size());
    // Joining with no separator must give the caption back, so every space stays at the end of the
    // line it followed.
    EXPECT_EQ(r.lines.join(QString()), caption);
    const bool endsInSpace = caption.endsWith(' ');
    const auto measured = [&](const QString& text) {
        // The chop applies to every measured text, not only the last line, whenever the caption
        // itself ends in a space.
        return endsInSpace && text.endsWith(' ') ? text.chopped(1) : text;
    };
    for (qsizetype i = 0; i < r.lines.size(); ++i) {
        const QString& line = r.lines[i];
        // A single word may overflow because it cannot be broken, so only lines with an inner
        // space are held to the width.
        if (line.trimmed().contains(' ')) {
            EXPECT_LE(width(measured(line)), available) << "line " << i;
        }
        if (i + 1 == r.lines.size()) break;
        const QString& next = r.lines[i + 1];
        // The next line's first word is taken with its following space, which is how the break was
        // decided; a next line with no space is taken whole.
        const qsizetype space = next.indexOf(' ');
        const QString nextWord = space < 0 ? next : next.left(space + 1);
        // A break is justified only if the line plus that word would overflow, so any early break
        // fails here.
        EXPECT_GT(width(measured(line + nextWord)), available) << "line " << i;
    }
}

// A count of 0 leaves the result to the rule alone; a positive count is checked as well.
struct LongWrapCase {
    const char* name;
    QString caption;
    int available;
    // Width is a function so that cases can use measures that do not add up, or a real font.
    Width width;
    int count;  // expected, when the rule alone does not give it
};

class LongCaptionWrap : public ::testing::TestWithParam<LongWrapCase> {};

// Widths that are not the sum of their parts: 5.37 pixels a character, rounded.
int roundedWidth(const QString& t) { return qRound(5.37 * static_cast<double>(t.size())); }
// And a pixel more for every text measured.
int roundedWidthAndOne(const QString& t) { return t.isEmpty() ? 0 : roundedWidth(t) + 1; }
// The font the painter draws with.
int dejaVuSans(const QString& t) {
    // Only the font name and size are set; every other LblText field keeps its default.
    LblText label;
    label.fontName = QStringLiteral("DejaVu Sans");
    label.fontSize = 8;
    // Widths come from fontMeasurer(), the same measurer the painter tests use for line heights.
    return fontMeasurer().textWidth(t, label);
}
// Only letters take room: dots and spaces measure nothing.
int lettersOnly(const QString& t) {
    // For example, "a. b" measures 12.
    return 6 * static_cast<int>(std::count_if(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }));
}

}  // namespace

TEST_P(LongCaptionWrap, FollowsTheRuleLineByLine) {
    const LongWrapCase& c = GetParam();
    // Starting from zero lets expectWrappedByTheRule require count == lines.size().
    int words = 0;
    const CaptionLines r = wrapCaption(c.caption, c.available, c.width, words);
    expectWrappedByTheRule(c.caption, c.available, c.width, r);
    if (c.count > 0) {
        EXPECT_EQ(r.count, c.count);
    }
}

// roundedWidth measures one character as 5 but two as 11 (10.74 rounded), so summing parts
// underestimates. A run of ". " measures 0 at any length, so all of it fits on one line. In "aaaaa
// " + dots + "b", the first word measures 30 and exactly fills 30 while keeping the dots; adding
// "b" makes 36, so "b" opens a second line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongCaptionWrap,
    ::testing::Values(LongWrapCase{"MegabyteSixPixelsACharacter", testkit::longfields::caption(1 << 20), 370, sixPerChar, 0},
                      LongWrapCase{"RoundedWidths", testkit::longfields::caption(1 << 16), 370, roundedWidth, 0},
                      LongWrapCase{"RoundedWidthsNarrow", testkit::longfields::caption(1 << 14), 23, roundedWidth, 0},
                      LongWrapCase{"RoundedWidthsWide", testkit::longfields::caption(1 << 16), 9999, roundedWidth, 0},
                      LongWrapCase{"APixelMoreForEveryText", testkit::longfields::caption(1 << 16), 370, roundedWidthAndOne, 0},
                      LongWrapCase{"DrawingFont", testkit::longfields::caption(1 << 15), 370, dejaVuSans, 0},
                      LongWrapCase{"DrawingFontNarrow", testkit::longfields::caption(1 << 13), 40, dejaVuSans, 0},
                      LongWrapCase{"CaptionEndingInSpaces", testkit::longfields::caption(1 << 14) + "  ", 100, roundedWidth, 0},
                      LongWrapCase{"DotsOnOneLine", QString(". ").repeated(1 << 18), 30, lettersOnly, 1},
                      LongWrapCase{"DotsAfterAFullLine", "aaaaa " + QString(". ").repeated(1 << 18) + "b", 30, lettersOnly, 2}),
    [](const ::testing::TestParamInfo<LongWrapCase>& info) { return std::string(info.param.name); });

TEST(TemplateModel, NewObjectCopiesThePrototypeWithAnEmptyCaption) {
    TemplateDocument doc;
    // prototype() returns a reference, so these edits change what NewObject copies.
    TemplateObject& proto = doc.prototype();
    proto.lblText.caption = QStringLiteral("prototype text");
    proto.shpFill.shape = proto.shpBorder.shape = raster::BoxOval;
    proto.shpFill.fillSlot = kSlotDisplay;
    proto.imgObject.textSlot = kSlotGlowText;
    proto.lblText.margin = 9;
    proto.lblText.fontName = QStringLiteral("Verdana");
    proto.lblText.alignment = AlignRight;
    // The first object in an empty document is numbered 1; index 0 is used elsewhere to mean no
    // object.
    const int n = doc.NewObject();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(doc.ObjCnt(), 1);
    // NewObject also makes the new object the current one.
    EXPECT_EQ(doc.ObjIndex, 1);
    const TemplateObject& o = doc.object(1);
    // Only the caption, visibility and geometry are reset; every style field checked below is
    // copied from the prototype.
    EXPECT_TRUE(o.lblText.caption.isEmpty());
    EXPECT_FALSE(o.imgObject.visible);
    // A new object starts hidden at -2,-2 with a size of 1x1 until something places it.
    EXPECT_EQ(o.imgObject.left, -2);
    EXPECT_EQ(o.imgObject.top, -2);
    EXPECT_EQ(o.imgObject.width, 1);
    EXPECT_EQ(o.imgObject.height, 1);
    EXPECT_EQ(o.shpFill.shape, raster::BoxOval);
    EXPECT_EQ(o.shpBorder.shape, raster::BoxOval);
    EXPECT_EQ(o.shpFill.fillSlot, kSlotDisplay);
    EXPECT_EQ(o.imgObject.textSlot, kSlotGlowText);
    EXPECT_EQ(o.lblText.margin, 9);
    EXPECT_EQ(o.lblText.fontName, QStringLiteral("Verdana"));
    EXPECT_EQ(o.lblText.alignment, AlignRight);
    // Copying must leave the prototype's own caption untouched.
    EXPECT_EQ(doc.prototype().lblText.caption, QStringLiteral("prototype text"));
}

TEST(TemplateModel, DesignPrototype) {
    // designPrototype returns by value, so these checks see fresh defaults, including a left of
    // -100 with visible false.
    const TemplateObject p = designPrototype();
    EXPECT_EQ(p.shpFill.shape, raster::BoxRoundedRectangle);
    EXPECT_EQ(p.shpFill.backStyle, 1);
    EXPECT_EQ(p.shpBorder.borderStyle, raster::LineSolid);
    EXPECT_EQ(p.shpFill.fillSlot, 0);
    EXPECT_EQ(p.imgObject.textSlot, 0);
    EXPECT_EQ(p.imgObject.appearance, 1);
    EXPECT_EQ(p.lblText.margin, 6);
    EXPECT_EQ(p.lblText.fontName, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(p.lblText.fontSize, 8.25);
    EXPECT_EQ(p.lblText.alignment, AlignLeft);
    EXPECT_EQ(p.imgObject.left, -100);
    EXPECT_FALSE(p.imgObject.visible);
}

class DrawAllTest : public ::testing::Test {
protected:
    // Creates the object through NewObject, so its style comes from the prototype, then sets only
    // the caption, margin and raw unsnapped geometry for DrawAll to lay out; returns the new
    // index.
    int add(const char* caption, double left, double top, double width, double height, int margin = 2) {
        const int n = doc.NewObject();
        TemplateObject& o = doc.object(n);
        o.lblText.caption = QString::fromLatin1(caption);
        o.lblText.margin = margin;
        o.imgObject.left = left;
        o.imgObject.top = top;
        o.imgObject.width = width;
        o.imgObject.height = height;
        return n;
    }
    TemplateDocument doc;
};

TEST_F(DrawAllTest, SnapsGeometryAndCentresATwoLineCaption) {
    const int n = add("ab cd", 10.4, 9.5, 23.7, 40);
    // Left 10.4 rounds to 10 and top 9.5 to the even 10; the right edge is taken from the snapped
    // left, 10 + 23.7 = 33.7 → 34, so the width is 34 - 10 = 24.
    doc.DrawAll(kMeasure);
    const TemplateObject& o = doc.object(n);
    EXPECT_EQ(o.imgObject.left, 10);
    EXPECT_EQ(o.imgObject.top, 10);  // 9.5 goes to the even 10
    EXPECT_EQ(o.imgObject.width, 24);  // right edge 33.7 -> 34
    EXPECT_EQ(o.imgObject.height, 40);
    EXPECT_TRUE(o.imgObject.visible);
    // available 24 - 4 + 2 = 22: "ab " fits, "ab cd" does not.
    EXPECT_EQ(o.lblText.height, 20);
    // The label is inset by the margin: left 10 + 2 = 12 and width 24 - 2·2 = 20; its top centres
    // the 20-pixel text in the 40-pixel box, 10 + 10 - 0.5 = 19.5.
    EXPECT_EQ(o.lblText.left, 12);
    EXPECT_EQ(o.lblText.width, 20);
    EXPECT_DOUBLE_EQ(o.lblText.top, 10 + (40 - 20) / 2.0 - 0.5);
    // DrawAll leaves the edit rectangle on the object laid out last: 10..34 across and 10..50
    // down.
    EXPECT_EQ(doc.FTX1, 10);
    EXPECT_EQ(doc.FTX2, 34);
    EXPECT_EQ(doc.FTY1, 10);
    EXPECT_EQ(doc.FTY2, 50);
}

TEST_F(DrawAllTest, OneWordAndEmptyCaptionsTakeOneLine) {
    const int wide = add("Unbreakablecaption", 0, 0, 30, 30);
    const int empty = add("", 0, 40, 30, 30);
    doc.DrawAll(kMeasure);
    // 18 characters measure 108, far beyond the 28 available, but no break is possible, so the
    // caption takes one line of 10; the label width is still 30 - 4 = 26.
    EXPECT_EQ(doc.object(wide).lblText.height, 10);
    EXPECT_EQ(doc.object(wide).lblText.width, 26);
    EXPECT_EQ(doc.object(empty).lblText.height, 10);
}

TEST_F(DrawAllTest, WordCountCarriesFromOneCaptionToTheNext) {
    const int wide = add("Wide word", 0, 100, 22, 40);  // available 20: "Wide " does not fit
    doc.DrawAll(kMeasure);
    EXPECT_EQ(doc.object(wide).lblText.height, 20);  // alone in the pass: 2 lines

    // Erasing begin()+1 removes object 1, so the next two adds receive indices 1 and 2.
    doc.objects.erase(doc.objects.begin() + 1);
    // With 98 available, "x y" fits on one line of two words, and the counter carries that into
    // the next caption.
    add("x y", 0, 0, 100, 20);  // ends with two words on its line
    add("Wide word", 0, 100, 22, 40);
    doc.DrawAll(kMeasure);
    // "Wide " (30) does not fit in 20, and after counted words that costs an extra line: 3 lines,
    // 30 pixels.
    EXPECT_EQ(doc.object(2).lblText.height, 30);  // one line more after the counted words
    doc.DrawAll(kMeasure);
    EXPECT_EQ(doc.object(2).lblText.height, 30);  // every pass starts the count afresh
}

TEST_F(DrawAllTest, DeletedObjectsAreSkippedAndKeepTheirIndex) {
    const int a = add("a", 0, 0, 20, 20);
    const int b = add("b", 5.5, 5.5, 20, 20);
    // deleteObject marks the object rather than removing it from the list.
    doc.deleteObject(b);
    doc.DrawAll(kMeasure);
    // ObjCnt still counts the deleted object.
    EXPECT_EQ(doc.ObjCnt(), 2);
    EXPECT_TRUE(doc.isLive(a));
    EXPECT_FALSE(doc.isLive(b));
    EXPECT_TRUE(doc.object(b).imgObject.deleted);
    EXPECT_EQ(doc.object(b).imgObject.left, 5.5);  // not laid out
    EXPECT_EQ(doc.FTX1, 0);  // the edit rectangle is the last object laid out
}

TEST_F(DrawAllTest, CaptionWiderThanTheObjectKeepsItsPreviousPlace) {
    const int n = add("a b", 0, 0, 40, 40, 2);
    doc.DrawAll(kMeasure);
    const LblText before = doc.object(n).lblText;
    // The available width becomes 40 - 60 + 2 = -18, so each word sits alone on its line, but the
    // label's left, top and width stay as the previous pass set them.
    doc.object(n).lblText.margin = 30;  // twice the margin exceeds the width
    doc.DrawAll(kMeasure);
    const LblText& after = doc.object(n).lblText;
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, 20);  // the height is still set: "a " and "b" each on a line
    EXPECT_TRUE(doc.object(n).imgObject.visible);
}

TEST_F(DrawAllTest, TextSizePlacesTheCurrentObjectOnTheEditRectangle) {
    const int n = add("ab", 0, 0, 1, 1);
    // With no current object, TextSize does nothing and returns false.
    doc.ObjIndex = 0;
    EXPECT_FALSE(doc.TextSize(kMeasure));
    doc.ObjIndex = n;
    // FTX1..FTY2 form the edit rectangle that TextSize places the current object on: 20..80 across
    // and 30..50 down give a width of 60 and a height of 20.
    doc.FTX1 = 20;
    doc.FTX2 = 80;
    doc.FTY1 = 30;
    doc.FTY2 = 50;
    EXPECT_TRUE(doc.TextSize(kMeasure));
    const TemplateObject& o = doc.object(n);
    EXPECT_EQ(o.imgObject.left, 20);
    EXPECT_EQ(o.imgObject.width, 60);
    EXPECT_EQ(o.imgObject.top, 30);
    EXPECT_EQ(o.imgObject.height, 20);
    EXPECT_TRUE(o.imgObject.visible);
    // The label's left is the object's left plus the margin of 2 given by add.
    EXPECT_EQ(o.lblText.left, 22);
}

TEST(TemplateModel, GridBreedCoversTheScreenWhenShown) {
    TemplateDocument doc;
    // With ShowGrid at 0, no lines are generated.
    doc.GridBreed(10, {1024, 768});
    EXPECT_EQ(doc.GridCnt(), 0);
    doc.ShowGrid = 1;
    doc.GridBreed(10, {1024, 768});
    // A spacing of 10 over 1024x768 gives verticals at x = 0..1020 (103 lines) and horizontals at
    // y = 0..760 (77 lines).
    ASSERT_EQ(doc.GridCnt(), 103 + 77);
    int vertical = 0;
    for (const GridLine& l : doc.gridLines) vertical += l.x1 == l.x2;
    EXPECT_EQ(vertical, 103);
    // The last line generated starts at y 760, the last multiple of 10 below 768.
    EXPECT_EQ(doc.gridLines.back().y1, 760);
    // A spacing of 0 yields no lines, and the lines from before are gone.
    doc.GridBreed(0, {1024, 768});
    EXPECT_EQ(doc.GridCnt(), 0);
    doc.GridBreed(24, {100, 100});
    // A spacing of 24 over 100 gives 0, 24, 48, 72 and 96 in each direction, so 5 + 5 lines.
    EXPECT_EQ(doc.GridCnt(), 10);
}
