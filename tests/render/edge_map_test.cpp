/*
 * Tests the edge map: edgeMapRect on small hand-drawn maps, buildEdgeMap on template objects
 * placed through a fixture, showEdgeMapInOutput, and regionOf's matching of key colours. Maps use
 * 1-based coordinates and are read back either as '#'/'.' pictures or one channel at a time. The
 * edge-map tests mostly check which pixels come out 255 (marked) and which come out 0 (edge). A
 * randomized test rebuilds maps for random documents and checks every marked form-area or button
 * pixel against the flattened template within the edge reach.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <random>

#include "designer/documents/model/template_painter.h"
#include "designer/render/edge_map.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/testing/sample_skin.h"
#include "support/pixel_buffer_grid.h"

using namespace raster;
using namespace render;
using documents::TemplateObject;

namespace {

// The map as rows of '#' (255) and '.' (0) in red, green and blue with a fourth byte of 0; '?'
// for anything else.
QString picture(const PixelBuffer& map) { return testkit::gridOf(map, {{'#', 0x00ffffffu}, {'.', 0x00000000u}}); }

// Every pixel from (1,1) to (w,h) gets grey level start, so a test can tell written pixels from
// untouched ones.
PixelBuffer mapOf(int w, int h, uint8_t start) {
    PixelBuffer map(w, h);
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) map.setGrey(x, y, start);
    return map;
}

// One edgeMapRect call: the level the map starts at, the call's arguments, and the expected 9x7
// picture as rows from the top joined by '\n'.
struct RectCase {
    const char* name;
    uint8_t start;
    bool fill;
    int value, band, left, top, width, height;
    const char* expected;
};

// gtest prints a failing parameter through this, so a failure names the case instead of dumping
// its bytes.
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class EdgeMapRectTable : public ::testing::TestWithParam<RectCase> {};

}  // namespace

TEST_P(EdgeMapRectTable, WritesTheRectangle) {
    const RectCase& c = GetParam();
    PixelBuffer map = mapOf(9, 7, c.start);
    edgeMapRect(map, c.fill, c.value, c.band, c.left, c.top, c.width, c.height);
    EXPECT_EQ(picture(map), QString::fromLatin1(c.expected));
}

// The rows show the rectangle covering map columns left..left+width and rows top..top+height
// inclusive: left 3, width 4, top 2, height 3 covers columns 3..7 and rows 2..5. A band of n
// pixels lies inside those edges and gets 0 when value is 255, 255 when value is 0. The interior
// gets value only when fill is set. Out-of-map parts clamp to the first or last row and column. A
// negative width or height writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeMapRectTable,
    ::testing::Values(
        RectCase{"BandOfZeroInsideFilledInterior", 255, true, 255, 1, 2, 2, 6, 4,
                 "#########\n#.......#\n#.#####.#\n#.#####.#\n#.#####.#\n#.......#\n#########"},
        RectCase{"InteriorOfAFilledBandIs255", 0, true, 255, 1, 2, 2, 6, 4,
                 ".........\n.........\n..#####..\n..#####..\n..#####..\n.........\n........."},
        RectCase{"ZeroWithoutBandSetsTheWholeRectangleEdgesIncluded", 255, true, 0, 0, 3, 2, 4, 3,
                 "#########\n##.....##\n##.....##\n##.....##\n##.....##\n#########\n#########"},
        RectCase{"UnfilledLeavesTheInterior", 0, false, 0, 2, 1, 1, 8, 6,
                 "#########\n#########\n##.....##\n##.....##\n##.....##\n#########\n#########"},
        RectCase{"WideBandCoversEverything", 0, true, 255, 5, 1, 1, 8, 6,
                 ".........\n.........\n.........\n.........\n.........\n.........\n........."},
        RectCase{"AboveAndLeftLandsOnTheFirstRowAndColumn", 255, true, 0, 0, -5, -5, 7, 3,
                 "..#######\n#########\n#########\n#########\n#########\n#########\n#########"},
        RectCase{"RightOfTheMapLandsOnTheLastColumn", 255, true, 0, 0, 20, 3, 5, 1,
                 "#########\n#########\n########.\n########.\n#########\n#########\n#########"},
        RectCase{"NoFillAndNoBandWritesNothing", 255, false, 0, 0, 1, 1, 8, 6,
                 "#########\n#########\n#########\n#########\n#########\n#########\n#########"},
        RectCase{"UpsideDownRectangleWritesNothing", 255, true, 0, 1, 6, 6, -4, -4,
                 "#########\n#########\n#########\n#########\n#########\n#########\n#########"}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return std::string(info.param.name); });

namespace {

// A 40x30 map that starts all 0, and an object list that starts with one prototype ahead of
// whatever add appends.
class BuildEdgeMapTest : public ::testing::Test {
protected:
    static constexpr int W = 40;
    static constexpr int H = 30;

    // Places a box at pixel (x, y) with size w x h. filled sets both fill styles to 1, and the
    // caption is cleared so no text adds edges unless a test sets one.
    TemplateObject& add(int x, int y, int w, int h, int shape = raster::BoxRectangle, bool filled = true,
                        int border = raster::LineSolid, int fillSlot = documents::kSlotButtons) {
        objects.push_back(documents::designPrototype());
        TemplateObject& o = objects.back();
        o.imgObject = {double(x), double(y), double(w), double(h), documents::kSlotText, false, 1, true};
        o.shpFill.shape = o.shpBorder.shape = shape;
        o.shpFill.backStyle = filled ? 1 : 0;
        o.shpFill.borderStyle = filled ? 1 : 0;
        o.shpBorder.borderStyle = border;
        o.shpFill.fillSlot = fillSlot;
        o.lblText.caption.clear();
        return o;
    }
    bool build() { return buildEdgeMap(job, map, objects, templateType, settings); }
    // Channel 3 is red (see the colour-number check at the end), so this reads the map level at
    // 1-based (x, y).
    int at(int x, int y) const { return map(3, x, y); }

    std::vector<TemplateObject> objects{documents::designPrototype()};
    int templateType = 0;
    raster::EffectSettings settings;
    PixelBuffer map = mapOf(W, H, 0);
    RenderBuffers buffers;
    fakes::RecordingRenderView view;
    // Members are built in declaration order, so view and buffers already exist when job is bound
    // to them.
    RenderJob job{view, buffers};
};

// 255 inside [x1, x2] x [y1, y2] (1-based, inclusive), 0 outside.
bool inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

}  // namespace

TEST_F(BuildEdgeMapTest, OptimisationsOffOrAnImageTemplateLeaveEveryPixelZero) {
    add(5, 5, 20, 15);
    // Variant 0 turns optimisations off; variant 1 turns them on but uses template type 1. Each
    // starts from an all-255 map so the zeroing shows.
    for (int variant = 0; variant < 2; ++variant) {
        map = mapOf(W, H, 255);
        settings.useRenderOptimizations = variant != 0;
        templateType = variant == 0 ? 0 : 1;
        // A stop asked for before the map is the render's: it stays for the command to read.
        job.requestStop();
        EXPECT_TRUE(build());
        EXPECT_TRUE(job.killIt()) << variant;
        // Without this the stop from variant 0 would carry into variant 1.
        job.clearKillIt();
        EXPECT_EQ(picture(map), picture(mapOf(W, H, 0))) << variant;
    }
    EXPECT_TRUE(view.stageCaptions.isEmpty());
    EXPECT_TRUE(view.progressTexts.isEmpty());
}

// With edgeWidth 3 and shadowDepth 2, the zero border is 3 pixels wide on every side.
TEST_F(BuildEdgeMapTest, WithoutObjectsOnlyTheBorderBandOfTheReachIsZero) {
    settings.edgeWidth = 3;
    settings.shadowDepth = 2;
    EXPECT_TRUE(build());
    EXPECT_EQ(view.stageCaptions, QStringList{kCalculatingEdgeMap});
    for (int y = 1; y <= H; ++y)
        for (int x = 1; x <= W; ++x) ASSERT_EQ(at(x, y), inside(x, y, 4, 4, W - 3, H - 3) ? 255 : 0) << x << "," << y;
}

// The band is 4 pixels wide on each side, but not centred. On the left it runs from column 10 (one
// outside edge column 11) to 13. On the right it runs from 24 (one inside edge column 25) to 27.
// Rows 8..11 and 17..20 follow the same pattern. The one-pixel ring at the map's border is the
// reach-1 border band.
TEST_F(BuildEdgeMapTest, FilledRectangleGetsABandOfTwiceTheReachPlusTwoAcrossItsEdge) {
    settings.edgeWidth = 1;
    settings.shadowDepth = 1;
    add(10, 8, 15, 10);  // pixels 10..24 x 8..17, map columns 11..25, rows 9..18
    EXPECT_TRUE(build());
    for (int y = 1; y <= H; ++y) {
        for (int x = 1; x <= W; ++x) {
            const bool band = inside(x, y, 10, 8, 27, 20) && !inside(x, y, 14, 12, 23, 16);
            const bool border = x == 1 || y == 1 || x == W || y == H;
            ASSERT_EQ(at(x, y), band || border ? 0 : 255) << x << "," << y;
        }
    }
}

// The inner object is unfilled, so its interior stays marked rather than being cleared. Its edge
// at pixel 14 falls on map column 15.
TEST_F(BuildEdgeMapTest, UnfilledObjectInsideAFilledOneKeepsTheOuterInterior) {
    settings.edgeWidth = settings.shadowDepth = 1;
    add(2, 2, 36, 26);
    add(14, 10, 12, 10, raster::BoxRectangle, false);
    EXPECT_TRUE(build());
    EXPECT_EQ(at(20, 15), 255);       // inside the inner band
    EXPECT_EQ(at(15, 15), 0);         // the inner object's edge
    EXPECT_EQ(at(8, 15), 255);        // between the two bands
}

// With the default text slot and no indent, the caption leaves no mark. Once indented, it clears
// map 10..20 x 10..18 around caption columns 13..18 and rows 13..16. That is 3 before and 2 after
// in each direction with reach 2. The loop skips the 2-pixel map border.
TEST_F(BuildEdgeMapTest, ObjectWithoutBorderOrFillLeavesNoMarkButItsCaptionDoesWhenIndented) {
    settings.edgeWidth = settings.shadowDepth = 2;
    TemplateObject& o = add(8, 8, 20, 12, raster::BoxRectangle, false, raster::LineNone);
    o.lblText.caption = QStringLiteral("Hi");
    o.lblText.left = 12;
    o.lblText.top = 12;
    o.lblText.width = 6;
    o.lblText.height = 4;
    EXPECT_TRUE(build());
    EXPECT_EQ(at(20, 13), 255);

    settings.indentedText = true;
    objects.back().imgObject.deleted = true;  // deleted objects' captions count too
    map = mapOf(W, H, 0);
    EXPECT_TRUE(build());
    for (int y = 3; y <= H - 2; ++y)
        for (int x = 3; x <= W - 2; ++x) ASSERT_EQ(at(x, y), inside(x, y, 10, 10, 20, 18) ? 0 : 255) << x << "," << y;
}

// Caption pixels 14..21 are map columns 15..22, and the cleared span is 12..24.
TEST_F(BuildEdgeMapTest, CaptionInACustomColourIsAnEdgeEvenWithoutIndentedText) {
    settings.edgeWidth = settings.shadowDepth = 2;
    TemplateObject& o = add(4, 4, 32, 22);
    o.imgObject.textSlot = documents::kSlotCustomText;
    o.lblText.caption = QStringLiteral("Hi");
    o.lblText.left = 14;
    o.lblText.top = 12;
    o.lblText.width = 8;
    o.lblText.height = 5;
    EXPECT_TRUE(build());
    EXPECT_EQ(at(15, 13), 0);
    EXPECT_EQ(at(12, 12), 0);  // left margin of e + 1 in map columns
    EXPECT_EQ(at(11, 12), 255);
    EXPECT_EQ(at(24, 12), 0);  // right margin of e
    EXPECT_EQ(at(25, 12), 255);

    // Glow text with indentedText off leaves the caption area marked.
    objects.back().imgObject.textSlot = documents::kSlotGlowText;
    map = mapOf(W, H, 0);
    EXPECT_TRUE(build());
    EXPECT_EQ(at(15, 13), 255);
}

// Box pixels 8..27 x 5..24 are map 9..28 x 6..25. The zeroed block 8..30 x 5..27 reaches one
// further before and two further after, interior included. resize(1) drops the previous shape and
// keeps the prototype.
TEST_F(BuildEdgeMapTest, OvalsAndCirclesZeroTheirWholeGrownRectangle) {
    settings.edgeWidth = settings.shadowDepth = 1;
    for (int shape : {raster::BoxOval, raster::BoxCircle}) {
        objects.resize(1);
        add(8, 5, 20, 20, shape);  // a square box: the circle fills it
        map = mapOf(W, H, 0);
        EXPECT_TRUE(build());
        for (int y = 2; y <= H - 1; ++y)
            for (int x = 2; x <= W - 1; ++x)
                ASSERT_EQ(at(x, y), inside(x, y, 8, 5, 30, 27) ? 0 : 255) << shape << ": " << x << "," << y;
    }
}

TEST_F(BuildEdgeMapTest, SquaresCirclesAndRoundedSquaresAreMappedWhereTheyAreDrawn) {
    // In a wide box the painter centres the square: its left edge is at 10 + (30 - 10) / 2 = 20.
    settings.edgeWidth = settings.shadowDepth = 1;
    add(10, 10, 30, 10, raster::BoxSquare);
    EXPECT_TRUE(build());
    EXPECT_EQ(at(15, 15), 255);  // form area left of the square, far from it
    EXPECT_EQ(at(21, 15), 0);    // the square's left edge (pixel 20)
}

// The box reaches pixel row 36, map row 37, so the map is made 40 rows tall to hold it and its
// band.
TEST_F(BuildEdgeMapTest, RoundedCornersAreClearedAsFarAsThePaintedRadius) {
    settings.edgeWidth = settings.shadowDepth = 1;
    for (int shape : {raster::BoxRoundedRectangle, raster::BoxRoundedSquare}) {
        objects.resize(1);
        add(4, 4, 33, 33, shape);  // radius 33 / 8 = 4.125
        map = PixelBuffer(W, 40);
        EXPECT_TRUE(build());
        // The first interior pixel of each corner is cleared, the middle is not.
        EXPECT_EQ(at(9, 9), 0) << shape;
        EXPECT_EQ(at(34, 34), 0) << shape;
        EXPECT_EQ(at(20, 20), 255) << shape;
        EXPECT_EQ(at(20, 9), 255) << shape;
    }
}

TEST_F(BuildEdgeMapTest, ProgressPerObjectAndAStopEndsAfterTheCurrentObject) {
    settings.edgeWidth = settings.shadowDepth = 1;
    add(3, 3, 8, 8);
    add(15, 3, 8, 8);
    add(27, 3, 8, 8);
    EXPECT_TRUE(build());
    // Each object adds one step, truncated to a whole percent: 1/3 shows as 33%, 2/3 as 66%.
    EXPECT_EQ(view.progressTexts, (QStringList{"33%", "66%", "100%"}));

    map = mapOf(W, H, 0);
    job.setOldStat(0);
    // The stop arrives while the first object's progress is pumped. The build finishes that object
    // and returns false without closing the view.
    view.onPump = [&] { job.requestStop(); };
    EXPECT_FALSE(build());
    EXPECT_EQ(at(4, 8), 0);     // the first object's band
    EXPECT_EQ(at(16, 8), 255);  // the second is not marked
    EXPECT_EQ(view.closes, 0);  // no CancelRender
}

// Map column c lands on image column c - 1. The 3-column map leaves image column 3 untouched by
// it, and that column comes out white, not the old fill.
TEST(EdgeMapOutput, ShowsTheMapInWhiteAndBlackOverAWhitePicture) {
    PixelBuffer map(3, 2);
    map.setGrey(2, 1, 255);
    LayerPicture output;
    output.image = QImage(4, 2, QImage::Format_RGB32);
    output.image.fill(qRgb(10, 20, 30));
    showEdgeMapInOutput(map, output);
    EXPECT_EQ(output.image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(output.image.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(output.image.pixel(3, 1), qRgb(255, 255, 255));  // beyond the map: the blank picture
    EXPECT_EQ(output.picture, output.image);
}

// Whatever the objects, a pixel marked 255 has no neighbour outside its region within the
// reach of the skin scan (modes 0 and 1), so skipping the scan there changes nothing.
TEST(EdgeMapSafety, NoMarkedPixelOfTheFormAreaOrAButtonHasAnEdgeWithinReach) {
    // A fixed seed makes each round's document the same on every run, so a failing round number
    // can be replayed.
    std::mt19937 random(7);
    const documents::SwatchTable swatches = samples::sampleSwatches();
    const KeyColors keys = samples::sampleColors().keys;
    const QSize canvas(120, 90);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 40; ++round) {
        documents::TemplateDocument doc;
        for (int k = pick(1, 6); k > 0; --k) {
            const int n = doc.NewObject();
            TemplateObject& o = doc.object(n);
            o.shpFill.shape = o.shpBorder.shape = pick(0, 5);
            // Half the objects get border style 0, the rest a style from 1 to 5.
            o.shpBorder.borderStyle = pick(0, 1) * pick(1, 5);
            // Three picks in four give a filled object.
            o.shpFill.backStyle = o.shpFill.borderStyle = pick(0, 3) > 0;
            // Slot 2 appears twice in the list, so it is drawn twice as often.
            o.shpFill.fillSlot = std::array{0, 1, 2, 2, 3, 7}[std::size_t(pick(0, 5))];
            o.imgObject.textSlot = pick(4, 6);
            o.lblText.caption = pick(0, 1) ? QStringLiteral("Ag Wy") : QString();
            o.lblText.fontSize = pick(8, 16);
            o.lblText.alignment = pick(0, 2);
            const int x = pick(-20, 110);
            const int y = pick(-20, 80);
            doc.placeObject(n, x, x + pick(3, 120), y, y + pick(3, 100));
        }
        raster::EffectSettings settings;
        settings.edgeWidth = std::array{1, 2, 3, 5, 9, 16}[std::size_t(pick(0, 5))];
        settings.shadowDepth = std::array{1, 2, 9, 32}[std::size_t(pick(0, 3))];
        settings.indentedText = pick(0, 1);
        // The flattened template is the picture a skin scan would look at, built from the same
        // objects as the map.
        const PixelBuffer tpl = PixelBuffer::fromImage(documents::flattenTemplate(doc, canvas, swatches));
        PixelBuffer map(canvas.width(), canvas.height());
        RenderBuffers buffers;
        fakes::NullRenderView view;
        RenderJob job(view, buffers);
        ASSERT_TRUE(buildEdgeMap(job, map, doc.objects, 0, settings));

        const int D = settings.edgeWidth;
        for (int32_t key : {keys.back, keys.buttons}) {
            for (int y = 1; y <= canvas.height(); ++y) {
                for (int x = 1; x <= canvas.width(); ++x) {
                    // Only pixels of the current key colour that the map marked (above 1) are
                    // checked.
                    if (tpl.colorAt(x, y) != key || map(3, x, y) <= 1) continue;
                    for (int dx = -D; dx <= D; ++dx) {
                        for (int dy = -D; dy <= D; ++dy) {
                            if (dx * dx + dy * dy >= D * D) continue;  // weight 1 - d is 0 from the reach on
                            int px = x + dx;
                            int py = y + dy;
                            // Neighbours past the canvas are clamped onto its border pixels before
                            // their colour is read.
                            clampCursor(px, py, canvas.width(), canvas.height());
                            int32_t n = tpl.colorAt(px, py);
                            // Without indented text, text and glow pixels don't count as a
                            // different region.
                            if (!settings.indentedText && (n == keys.text || n == keys.glow)) n = key;
                            ASSERT_EQ(n, key) << "round " << round << " pixel " << x << "," << y << " neighbour "
                                              << px << "," << py << " reach " << D;
                        }
                    }
                }
            }
        }
    }
}

// Each key colour maps to its own region; any other colour, even one unit off a key, is Line.
TEST(KeyColourRegions, OnlyAnExactKeyColourMakesARegion) {
    const KeyColors keys{0x102030, 0x405060, 0x0000FF, 0xFF0000, 0xFFFFFF, 0x00FF00};
    struct Row {
        int32_t colour;
        Region region;
    };
    const Row rows[] = {
        {0x102030, Region::FormArea}, {0x405060, Region::FlatArea}, {0x0000FF, Region::Buttons},
        {0xFF0000, Region::Display},  {0xFFFFFF, Region::Text},     {0x00FF00, Region::GlowText},
        {0x102031, Region::Line},     {0x0000FE, Region::Line},     {0x000000, Region::Line},
    };
    for (const Row& r : rows) EXPECT_EQ(regionOf(r.colour, keys), r.region) << std::hex << r.colour;
    // A pixel's colour number is red + 256 * green + 65536 * blue.
    PixelBuffer p(1, 1);
    // 0x102030 = 0x30 + 256 * 0x20 + 65536 * 0x10, so channel 3 holds red and channel 1 blue.
    p(3, 1, 1) = 0x30;
    p(2, 1, 1) = 0x20;
    p(1, 1, 1) = 0x10;
    EXPECT_EQ(regionOf(p.colorAt(1, 1), keys), Region::FormArea);
}
