// The template tools: text moved down for pressed buttons, key colours converted, the pattern
// check.
#include <gtest/gtest.h>

#include <QImage>

#include "designer/raster/layers.h"
#include "designer/raster/render_job.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/key_tools.h"
#include "designer/render/text_transpose.h"
#include "support/pixel_kit.h"

using namespace render;

namespace {

// Packs red into the low byte, green into the middle byte and blue into the high byte. For
// example, kButton, qRgb(0, 0, 255), gives 255 x 65536 = 16711680, the form the key lists compare
// pixels against.
constexpr int32_t number(QRgb c) { return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c); }

// kLine is left out of keys(), so to the pattern check it is a stray colour and not a key colour.
const QRgb kForm = qRgb(192, 192, 192), kButton = qRgb(0, 0, 255), kText = qRgb(255, 255, 0),
           kGlow = qRgb(0, 255, 0), kLine = qRgb(10, 20, 30), kFlat = qRgb(128, 128, 128),
           kDisplay = qRgb(0, 128, 0);
// imageFromGrid and gridOf use this legend to turn grid characters into pixels and back. Any
// colour the legend lacks could not be read back into a grid.
const testkit::Legend kLegend{{'.', kForm}, {'B', kButton}, {'T', kText},   {'G', kGlow},
                              {'L', kLine}, {'F', kFlat},   {'D', kDisplay}};

// Each key is derived from its legend colour through number(), so the pixels of a grid image
// compare equal to these keys.
KeyColors keys() {
    KeyColors k;
    k.back = number(kForm);
    k.flat = number(kFlat);
    k.buttons = number(kButton);
    k.display = number(kDisplay);
    k.text = number(kText);
    k.glow = number(kGlow);
    return k;
}

QStringList rows(const char* grid) { return QString::fromLatin1(grid).split(QLatin1Char('\n')); }

struct TransposeCase {
    const char* name;
    const char* before;
    const char* after;
};
void PrintTo(const TransposeCase& c, std::ostream* os) { *os << c.name; }

// buffers and view are declared before job, and members are initialised in declaration order. That
// order lets job be built from two members that already exist.
class TextTransposition : public ::testing::TestWithParam<TransposeCase> {
protected:
    raster::RenderBuffers buffers;
    raster::fakes::RecordingRenderView view;
    raster::RenderJob job{view, buffers};
    QList<bool> enabled;  // what the main window was set to, in order
    // Records each call in order, so a test can check both the disabling at the start and the
    // enabling at the end.
    std::function<void(bool)> setEnabled = [this](bool on) { enabled << on; };
};

}  // namespace

// Every case checks the same order of effects: the window is disabled, then enabled again, and the
// job is left on the transposing stage.
TEST_P(TextTransposition, MovesTextAndGlowOnePixelRightAndDown) {
    const TransposeCase& c = GetParam();
    raster::PixelBuffer pixels = raster::PixelBuffer::fromImage(testkit::imageFromGrid(rows(c.before), kLegend));
    EXPECT_TRUE(transposeTextDown(pixels, keys(), job, setEnabled));
    EXPECT_EQ(testkit::gridOf(pixels.toImage(), kLegend), QString::fromLatin1(c.after));
    EXPECT_EQ(enabled, QList<bool>({false, true}));
    EXPECT_EQ(job.stage(), kTransposingText);
}

// In each case a text or glow pixel moves one column right and one row down, and its old place
// takes the buttons colour, even off a button. The last column and last row stay where they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextTransposition,
    ::testing::Values(
        TransposeCase{"ADotOnAButton",
                      "BBBBBBB\nBBBBBBB\nBBBBBBB\nBBBBBBB\nBBBBTBB\nBBBBBBB\nBBBBBBB",
                      "BBBBBBB\nBBBBBBB\nBBBBBBB\nBBBBBBB\nBBBBBBB\nBBBBBTB\nBBBBBBB"},
        TransposeCase{"TheLastColumnAndRowStayAndTheColumnBeforeMovesIntoTheLast",
                      "BBBBBT\nBBBBTB\nBBBBBB\nBBBBBB\nTBBBBB",
                      "BBBBBT\nBBBBBB\nBBBBBT\nBBBBBB\nTBBBBB"},
        TransposeCase{"TextNextToText",
                      "BBBBBBBB\nBBBBBBBB\nBBBBBBBB\nBBBBBBBB\nBBBBTBBB\nBBBBBTBB\nBBBBBBBB\nBBBBBBBB",
                      "BBBBBBBB\nBBBBBBBB\nBBBBBBBB\nBBBBBBBB\nBBBBBBBB\nBBBBBTBB\nBBBBBBTB\nBBBBBBBB"},
        TransposeCase{"GlowAndTextMoveTogetherLinesAndOtherColoursStay",
                      "BBBBBB\nBGTLDB\nBFBBBB\nBBBBBB",
                      "BBBBBB\nBBBLDB\nBFGTBB\nBBBBBB"},
        TransposeCase{"TextOffAButtonLeavesTheButtonsColourBehind",
                      "....\n.T..\n....\n....",
                      "....\n.B..\n..T.\n...."}),
    [](const ::testing::TestParamInfo<TransposeCase>& info) { return std::string(info.param.name); });

// The stop is requested at the first pump. The walk runs from the right edge, so columns 30 down
// to 20 are walked before the stop takes effect.
TEST_F(TextTransposition, AStopAfterElevenColumnsMovesOnlyTheColumnsFromTheRightEdge) {
    // A text pixel in the top row of each of 30 columns.
    const KeyColors k = keys();
    QImage start(30, 3, QImage::Format_RGB32);
    start.fill(kButton);
    for (int x = 0; x < 30; ++x) start.setPixel(x, 0, kText);
    raster::PixelBuffer pixels = raster::PixelBuffer::fromImage(start);
    view.onPump = [this] { job.requestStop(); };

    EXPECT_FALSE(transposeTextDown(pixels, k, job, setEnabled));
    const QImage out = pixels.toImage();
    // Columns 30 down to 20 (1-based) walked: 29 to 19 moved, column 30 never read.
    for (int x = 1; x <= 30; ++x) {
        // A moved column, 1-based x from 19 to 29, shows the buttons colour in row 0, and its text
        // lands in row 1 of column x + 1. In 0-based terms that is out.pixel(x, 1).
        const bool moved = x >= 19 && x <= 29;
        EXPECT_EQ(out.pixel(x - 1, 0), moved ? kButton : kText) << x;
        // For x = 30, column x + 1 lies outside the 30-pixel image.
        if (x < 30) {
            EXPECT_EQ(out.pixel(x, 1), moved ? kText : kButton) << x;
        }
    }
    // Even a cancelled run enables the window again and logs the cancel status.
    EXPECT_EQ(enabled, QList<bool>({false, true}));
    EXPECT_TRUE(view.log.contains("status:Operation Cancelled."));
}

TEST_F(TextTransposition, EnablesTheMainWindowAtItsEndWhateverItFound) {
    raster::PixelBuffer pixels = raster::PixelBuffer::fromImage(testkit::imageFromGrid({"BB", "TB"}, kLegend));
    // The pre-filled false means the last entry can only be true if the transpose itself appended
    // it.
    enabled << false;  // the window was disabled before
    EXPECT_TRUE(transposeTextDown(pixels, keys(), job, setEnabled));
    EXPECT_EQ(enabled.last(), true);
}

namespace {

struct ConversionCase {
    const char* name;
    int32_t pixel;
    KeyColorList oldKeys, currentKeys;
    int32_t expected;
};
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }
class KeyConversion : public ::testing::TestWithParam<ConversionCase> {};

}  // namespace

// oldKeys and currentKeys run in parallel. A pixel equal to oldKeys[i] becomes currentKeys[i].
TEST_P(KeyConversion, TakesTheCurrentColourOfItsSwatch) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(convertedKeyColor(c.pixel, c.oldKeys, c.currentKeys), c.expected);
}

// In the chain case, 10 becomes 20 and is not converted again to 30. In the later-swatch case, 40
// sits at indices 1 and 3, and index 3 wins, giving 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyConversion,
    ::testing::Values(ConversionCase{"SameKeysChangeNothing", 30, {10, 20, 30, 40, 50, 60}, {10, 20, 30, 40, 50, 60}, 30},
                      ConversionCase{"AnOldKeyTakesTheCurrentOne", 20, {10, 20, 30, 40, 50, 60}, {1, 2, 3, 4, 5, 6}, 2},
                      ConversionCase{"AChainIsFollowedOneStepOnly", 10, {10, 20, 30, 40, 50, 60}, {20, 30, 40, 50, 60, 70}, 20},
                      ConversionCase{"TheLaterSwatchWins", 40, {10, 40, 30, 40, 50, 60}, {1, 2, 3, 4, 5, 6}, 4},
                      ConversionCase{"AnotherColourStays", 99, {10, 20, 30, 40, 50, 60}, {1, 2, 3, 4, 5, 6}, 99}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

// Painted with the Buttons colour where Form Area is meant and with a line colour where Buttons
// are meant: a chain that must not convert a pixel twice.
const KeyColorList kOldKeys{number(kButton), 9, number(kLine), 11, 7, 8};

// The Buttons colour maps to Form Area and the line colour maps to Buttons. L therefore ends as B
// and does not go on to '.'. The callback is called for x = 0 through 4, one past the last column,
// and each time with width 4.
TEST(KeyConversion, ConvertsEachPixelOnceAndWalksOneColumnBeyond) {
    QImage picture = testkit::imageFromGrid({"..BL", "BB.T"}, kLegend);
    QList<int> columns;
    EXPECT_TRUE(convertKeyColors(picture, kOldKeys, keyColorList(keys()), [&](int x, int width) {
        columns << x;
        EXPECT_EQ(width, 4);
        return true;
    }));
    EXPECT_EQ(testkit::gridOf(picture, kLegend), "...B\n...T");
    EXPECT_EQ(columns, QList<int>({0, 1, 2, 3, 4}));
}

TEST(KeyConversion, AStopLeavesTheLaterColumns) {
    QImage picture = testkit::imageFromGrid({"BBBB"}, kLegend);
    // The callback answers true for x = 0 and false for x = 1, yet column 1 is converted. So the
    // column named in the callback has already been converted, and only later columns keep their
    // colour.
    EXPECT_FALSE(convertKeyColors(picture, kOldKeys, keyColorList(keys()), [](int x, int) { return x < 1; }));
    EXPECT_EQ(testkit::gridOf(picture, kLegend), "..BB");
}

// Key-coloured pixels are left as they are. The walk covers one column and one row past the 3 x 2
// picture, so 12 points in all. The 6 points outside the picture advance the series to 6.
TEST(PatternCheck, ACleanTemplateKeepsItsPixelsAndThePointsBeyondAdvanceTheSeries) {
    QImage picture = testkit::imageFromGrid({"B.T", "GFD"}, kLegend);
    const QImage before = picture;
    const PatternCheckResult r = patternCheck(picture, keyColorList(keys()), [] { return true; });
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(picture, before);
    // 4 x 3 points walked, 6 of them in the picture.
    EXPECT_EQ(r.nextColor, 6);
}

// Every pixel is stray, so each one takes kPatternColors[y % 16]. The series counts 20 column
// points, 1 point below and 21 points in the column beyond, which is 42 % 16 = 10.
TEST(PatternCheck, StrayPixelsTakeTheSeriesWhichRestartsAfterFifteen) {
    QImage picture(1, 20, QImage::Format_RGB32);
    picture.fill(kLine);
    const PatternCheckResult r = patternCheck(picture, keyColorList(keys()), [] { return true; });
    for (int y = 0; y < 20; ++y) {
        const QRgb p = picture.pixel(0, y);
        EXPECT_EQ(number(p), kPatternColors[std::size_t(y % 16)]) << y;
    }
    // Some pattern entries equal key colours, such as form area at index 7 and buttons at index 9.
    // A painted stray pixel can therefore look like a key pixel.
    EXPECT_EQ(kPatternColors[7], number(qRgb(192, 192, 192)));
    EXPECT_EQ(kPatternColors[9], number(qRgb(0, 0, 255)));
    // Then the point below the column and the 21 points of the column beyond.
    EXPECT_EQ(r.nextColor, (20 + 1 + 21) % 16);
}

// The only stop request comes at the first callback. By then columns 0 to 10 are painted and
// column 11 onward is untouched.
TEST(PatternCheck, AStopAfterElevenColumnsLeavesTheRest) {
    QImage picture(15, 1, QImage::Format_RGB32);
    picture.fill(kLine);
    int calls = 0;
    const PatternCheckResult r = patternCheck(picture, keyColorList(keys()), [&] {
        ++calls;
        return false;
    });
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(picture.pixel(10, 0), kLine);
    EXPECT_EQ(picture.pixel(11, 0), kLine);
}
