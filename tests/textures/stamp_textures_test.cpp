#include "designer/textures/stamp_textures.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "designer/textures/tex_styles.h"
#include "support/golden_bytes.h"
#include "texture_fixture.h"

using namespace textures;
using raster::PixelBuffer;

namespace {

class StampTextures : public texturetest::TextureFixture {
protected:
    // Every pixel that is not grey 7, by (x, y).
    std::map<std::pair<int, int>, int> marks() const {
        std::map<std::pair<int, int>, int> found;
        for (int y = 1; y <= texture.height(); ++y)
            for (int x = 1; x <= texture.width(); ++x)
                if (grey(x, y) != 7) found[{x, y}] = grey(x, y);
        return found;
    }
    // The draw that follows `count` draws of a fresh stream of `seed`.
    static double drawAfter(uint64_t seed, std::size_t count) {
        platform::RandomSource stream;
        stream.seed(seed);
        std::vector<double> skipped(count);
        stream.fill(skipped.data(), count);
        return stream.next();
    }
};

using Marks = std::map<std::pair<int, int>, int>;

}  // namespace

TEST_F(StampTextures, PetriWalkerStepsRoundHalvesToStandingStill) {
    make(10, 8, 192);
    const double draws[] = {
        0.5,  0.5,  0.5,      // starts at 5, 4 with base grey 120
        0.9,  0.5,  0,        // right: (6, 4) 120
        0.1,  0.9,  0.99,     // left and down: (5, 5) 135.84 -> 136
        0.25, 0.75, 0.53125,  // -0.5 and +0.5 both round to 0: (5, 5) again, 128.5 -> 128
        0.8,  0.8,  0.59375,  // (6, 6) 129.5 -> 130
    };
    petriWalker(texture, draws, 4);
    EXPECT_EQ(marks(), Marks({{{6, 4}, 120}, {{5, 5}, 128}, {{6, 6}, 130}}));
}

TEST_F(StampTextures, PetriWalkerOutsideTheImagePaintsTheEdge) {
    make(10, 8, 192);
    // From 25.996, 23.996 (past the bottom right corner) with base 239.98: the grey 255.97
    // is held at 255 and lands on the corner pixel.
    const double draws[] = {0.9999, 0.9999, 0.9999, 0.5, 0.5, 0.9999};
    petriWalker(texture, draws, 1);
    EXPECT_EQ(marks(), Marks({{{10, 8}, 255}}));
}

TEST_F(StampTextures, PetriDishAtFullDensityWalksFiveStepsOnWhite) {
    make(78, 100, 255, 31);
    view.previewOn = false;
    auto c = ctx();
    TexPetriDish(c);
    // N = 255 * 7800 / 20000 = 99.45: walkers 0 to 99, each 3 + 3 * 5 draws, after the reseed.
    EXPECT_EQ(petriSteps(255), 5);
    EXPECT_EQ(random.next(), drawAfter(31, 100 * 18));
    int white = 0;
    for (int y = 1; y <= 100; ++y)
        for (int x = 1; x <= 78; ++x) white += grey(x, y) == 255;
    EXPECT_GT(white, 7800 - 100 * 5);  // at most five pixels per walker are painted
    EXPECT_LT(white, 7800 - 100);
    EXPECT_EQ(job.previewX, 1);
    EXPECT_EQ(job.previewY, 5);
    EXPECT_EQ(view.progressTexts.last(), "99%");  // Int(100 / 99.45 * 99)
    EXPECT_EQ(view.pumps, 1 + 100 + int(view.progressTexts.size()));  // start, each walker, each change
}

TEST_F(StampTextures, PetriDishStopsAfterTheWalker) {
    make(40, 40, 200);
    // N = 16: the stop asked for at the first event pass is seen after walker 0.
    view.onPump = [this] { job.requestStop(); };
    auto c = ctx();
    TexPetriDish(c);
    EXPECT_EQ(view.statusTexts.last(), "Operation Cancelled.");
    EXPECT_EQ(random.next(), drawAfter(1234, 3 + 3 * petriSteps(200)));
}

TEST_F(StampTextures, OldBoneMarkIsAScratchWithPitAndRim) {
    make(20, 10, 128);
    // At 10, 5: a scratch of 255 - 64 from column 10 - 6 to 10, three pixels above its end,
    // the pit 128 - 64, the rim 255 - 16 right and below and 8 + 239 at the corner.
    const double mark[] = {0.5, 0.5, 0.5, 0.5, 0.5};
    oldBoneMark(texture, mark);
    Marks expected = {{{10, 5}, 64}, {{11, 5}, 239}, {{10, 6}, 239}, {{11, 6}, 247}};
    for (int x = 4; x <= 9; ++x) expected[{x, 5}] = 191;
    for (int x = 8; x <= 10; ++x) expected[{x, 4}] = 191;
    EXPECT_EQ(marks(), expected);
}

TEST_F(StampTextures, OldBoneMarkRoundsHalvesToEven) {
    make(20, 10, 128);
    // At 5, 9.5: rows 9.5 and 10.5 both round to 10 and 8.5 to 8; the scratch runs from
    // CInt(3.8) = 4; A = 5 gives a rim of 250 and a corner of CInt(252.5) = 252.
    const double mark[] = {0.25, 0.95, 0.1, 0, 0.15625};
    oldBoneMark(texture, mark);
    EXPECT_EQ(marks(), Marks({{{4, 10}, 255},
                              {{5, 10}, 250},  // the pit, written over by the rim below it
                              {{6, 10}, 252},
                              {{3, 8}, 255},
                              {{4, 8}, 255},
                              {{5, 8}, 255}}));
}

TEST_F(StampTextures, OldBoneFillsLightGreyAndDrawsFiveTimesPerMark) {
    make(50, 40, 128, 8);
    auto c = ctx();
    TexOldBone(c);
    // N = (128 / 2000 + 0.002) * 2000 = 132: marks 0 to 132.
    EXPECT_EQ(random.next(), drawAfter(8, 133 * 5));
    int light = 0;
    for (int y = 1; y <= 40; ++y)
        for (int x = 1; x <= 50; ++x) light += grey(x, y) == 192;
    EXPECT_GT(light, 2000 / 4);  // marks of about a dozen pixels
    EXPECT_LT(light, 2000);
    EXPECT_EQ(job.previewX, 132);
    EXPECT_EQ(view.progressTexts.last(), "100%");
}

TEST_F(StampTextures, FurStrandRunsDarkToBrightWithATip) {
    make(20, 20, 64);
    // Density 64: s = 5, L = 10, thick 2, k = 255 / 12 = 21.25.
    const FurCoatLayout layout(64, 20, 20);
    layout.drawStrand(texture, 3, 2);
    const int run[] = {0, 21, 42, 64, 85, 106, 128, 149, 170, 191, 212};  // j * 21.25, halves to even
    Marks expected;
    for (int j = 0; j <= 10; ++j) expected[{3 + j, 2 + j}] = run[j];
    expected[{14, 13}] = 234;  // 11 * 21.25 = 233.75
    expected[{14, 14}] = 255;
    expected[{14, 15}] = 255;  // 276.25 held at 255
    EXPECT_EQ(marks(), expected);
}

TEST_F(StampTextures, FurStrandSkipsColumnsLeftOfTheImage) {
    make(20, 20, 2);
    // Density 2: s = 2, L = 4, thick 1, k = 51. Columns -2 to 0 are left out; rows above the
    // top land on row 1.
    const FurCoatLayout layout(2, 20, 20);
    layout.drawStrand(texture, -2, -3);
    EXPECT_EQ(marks(), Marks({{{1, 1}, 153}, {{2, 1}, 204}, {{3, 2}, 255}, {{3, 3}, 255}}));
}

TEST_F(StampTextures, FurColumnsMoveLeftByHalfTheirStep) {
    FurCoatLayout layout(64, 20, 30);
    EXPECT_EQ(layout.columnStart(), 30);  // W + 2s
    layout.start(0.5);                    // top CInt(-20.5) = -20
    layout.nextStrand(0.9, 0.1);
    EXPECT_EQ(layout.y(), -16);  // CInt(-15.5)
    EXPECT_EQ(layout.x(), 26);   // CInt(1 + 25)
    layout.nextStrand(0.5, 0.5);
    EXPECT_EQ(layout.y(), -14);  // CInt(-13.5)
    EXPECT_EQ(layout.x(), 30);
    int strands = 0;
    while (!layout.belowImage()) {
        layout.nextStrand(0.99, 0);  // down by CInt(4.95) = 5
        ++strands;
    }
    EXPECT_EQ(strands, 9);  // -9, -4, ..., 31
    const int starts[] = {28, 26, 24, 22, 20};  // CInt(27.5), CInt(25.5), ...: halves to even
    for (int start : starts) {
        layout.nextColumn(0.5);
        EXPECT_EQ(layout.columnStart(), start);
    }
    EXPECT_FALSE(layout.done());
    while (layout.columnStart() >= -20) layout.nextColumn(0.5);
    EXPECT_TRUE(layout.done());  // past -(2s + L)
}

TEST_F(StampTextures, FurCoatSweepsFromBeyondTheRightEdgeToBeyondTheLeft) {
    make(30, 20, 64, 3);
    auto c = ctx();
    TexFurCoat(c);
    // Columns start at 40 and move left by CInt(x - 2.5), even all the way, to -20, the last
    // before -(2s + L): the percentage runs from Int(-10 * 100 / 30) to Int(50 * 100 / 30).
    EXPECT_EQ(view.progressTexts.first(), "Pre-rendering...");
    EXPECT_TRUE(view.progressTexts.contains("0%"));  // the column starting at the right edge
    EXPECT_EQ(view.progressTexts.last(), "Post-rendering...");
    EXPECT_EQ(job.previewX, -20 + 89);
    int fur = 0;
    for (int y = 1; y <= 20; ++y)
        for (int x = 1; x <= 30; ++x) fur += grey(x, y) != 192;
    EXPECT_GT(fur, 600 / 2);
    EXPECT_LT(fur, 600);
}

TEST(PatternDecoupage, StampCount) {
    EXPECT_EQ(decoupageStampCount(400, 300, 30, 30), 13433);
    EXPECT_EQ(decoupageStampCount(64, 48, 1, 1), 307300);
    EXPECT_EQ(decoupageStampCount(64, 48, 0, 30), 0);  // no pattern pixels: nothing to stamp
    EXPECT_EQ(decoupageStampCount(64, 48, 30, 0), 0);
}

namespace {
// A pattern of 4 x 3: its first row and column white (never used), then red, black, a dark
// blue-green; grey 100, near black, white.
PixelBuffer smallPattern() {
    PixelBuffer p(4, 3);
    p.fill(255);
    auto set = [&p](int x, int y, int r, int g, int b) {
        p(3, x, y) = uint8_t(r);
        p(2, x, y) = uint8_t(g);
        p(1, x, y) = uint8_t(b);
    };
    set(2, 2, 255, 0, 0);
    set(3, 2, 0, 0, 0);
    set(4, 2, 0, 30, 60);
    set(2, 3, 100, 100, 100);
    set(3, 3, 1, 1, 1);
    return p;
}
}  // namespace

TEST_F(StampTextures, DecoupageStampScalesTheGreyAndSkipsBlack) {
    make(6, 5, 128);
    const PixelBuffer pattern = smallPattern();
    // f = 1.5 * 2 / 3 = 1; offsets CInt(10 * 0.5 - 4) = 1 and CInt(8 * 0.5 - 3) = 1.
    const double draws[] = {2.0 / 3, 0.5, 0.5};
    decoupageStamp(texture, pattern, 128, draws);
    EXPECT_EQ(marks(), Marks({{{2, 2}, 85}, {{4, 2}, 30}, {{2, 3}, 100}, {{3, 3}, 1}, {{4, 3}, 255}}));
}

TEST_F(StampTextures, DecoupageStampOverTheLeftEdgeKeepsItsLastColumn) {
    make(6, 5, 128);
    const PixelBuffer pattern = smallPattern();
    // Offset -4: pattern columns 1 to 3 all land on column 1, column by column, the last winning;
    // f = 1.5 * 0.99 lifts them (white held at 255).
    const double draws[] = {0.99, 0, 0.5};
    decoupageStamp(texture, pattern, 128, draws);
    EXPECT_EQ(marks(), Marks({{{1, 2}, 45}, {{1, 3}, 255}}));  // 30 * 1.485 = 44.55
}

TEST_F(StampTextures, DecoupageWithoutAPatternChangesNothing) {
    make(6, 5, 128);
    const PixelBuffer before = texture;
    const PixelBuffer noPixels(0, 3);
    for (const PixelBuffer* pattern : {static_cast<const PixelBuffer*>(nullptr), &noPixels}) {
        auto c = ctx();
        c.pattern = pattern;
        TexPatternDecoupage(c);
        EXPECT_EQ(texture, before);
    }
    EXPECT_EQ(random.next(), drawAfter(1234, 0));  // not even reseeded
}

TEST_F(StampTextures, DecoupageWithAnAllBlackPatternChangesNothing) {
    make(16, 12, 128);
    const PixelBuffer before = texture;
    const PixelBuffer black(5, 5);
    auto c = ctx();
    c.pattern = &black;
    TexPatternDecoupage(c);
    EXPECT_EQ(texture, before);
    // N = CInt(192 / 25 * 100 + 100) = 868 stamps would change nothing: none is drawn after the
    // reseed, and the progress reaches its end.
    EXPECT_EQ(random.next(), drawAfter(1234, 0));
    EXPECT_EQ(view.progressTexts, QStringList{"100%"});
    EXPECT_EQ(job.previewX, -1);
}

TEST_F(StampTextures, DecoupagePatternWithoutAUsableColumnOrRowStampsNothing) {
    // The first column and row of a pattern are never stamped: one pixel wide or high leaves
    // nothing to stamp, and no stamp is drawn. A 2 x 2 pattern stamps its one pixel at most once
    // a stamp, each stamp taking its three draws.
    const struct {
        int w, h;
        bool stamps;
    } patterns[] = {{1, 5, false}, {1, 2, false}, {5, 1, false}, {1, 1, false}, {2, 2, true}};
    for (const auto& k : patterns) {
        make(6, 5, 128, 3);
        const PixelBuffer before = texture;
        PixelBuffer pattern(k.w, k.h);
        pattern.fill(255);
        raster::LayerPicture templateLayer, layer, outputLayer;
        layer.image = layer.picture = texture.toImage();
        raster::LayerSet layers{templateLayer, layer, outputLayer};
        auto c = ctx();
        c.pattern = &pattern;
        c.layers = &layers;
        TexPatternDecoupage(c);
        const long long stamps = decoupageStampCount(6, 5, k.w, k.h);
        EXPECT_EQ(random.next(), drawAfter(3, k.stamps ? std::size_t(stamps + 1) * 3 : 0)) << k.w << " x " << k.h;
        EXPECT_EQ(view.progressTexts.last(), "100%") << k.w << " x " << k.h;
        if (k.stamps) {
            EXPECT_FALSE(marks().empty());
            EXPECT_LE(int(marks().size()), stamps + 1);
        } else {
            EXPECT_EQ(texture, before) << k.w << " x " << k.h;
        }
        // The same pattern stamped once, wholly inside the texture.
        make(6, 5, 128);
        const double draws[] = {2.0 / 3, 0.5, 0.5};
        decoupageStamp(texture, pattern, 128, draws);
        EXPECT_EQ(marks().size(), k.stamps ? 1u : 0u) << k.w << " x " << k.h;
    }
}

// A pattern with no pixel to stamp (one pixel wide or high, or black wherever it is used) ends
// at once: one pass of events and the end's progress, no stamp drawn, and the texture and the
// layer showing it as they were. A stop asked for in that pass cancels, as after a first stamp.
TEST_F(StampTextures, DecoupageWithNothingToStampEndsAtOnce) {
    const struct {
        int w, h;
        int grey;         // of every pixel
        const char* end;  // the last stamp's progress, Int(100 / N * N)
    } patterns[] = {{1, 5, 255, "100%"}, {5, 1, 255, "100%"}, {1, 1, 200, "99%"}, {5, 5, 0, "100%"}, {2, 2, 0, "100%"}};
    for (const auto& k : patterns) {
        for (const bool stop : {false, true}) {
            // 64 x 48 with a 1 x 1 pattern: N = 307300 stamps, were they drawn; 99% after the last.
            make(64, 48, 128, 5);
            const PixelBuffer before = texture;
            PixelBuffer pattern(k.w, k.h);
            pattern.fill(uint8_t(k.grey));
            raster::LayerPicture templateLayer, layer, outputLayer;
            layer.image = layer.picture = texture.toImage();
            const QImage shown = layer.image;
            raster::LayerSet layers{templateLayer, layer, outputLayer};
            raster::fakes::RecordingRenderView frame;
            raster::RenderJob run(frame, buffers);
            if (stop) frame.onPump = [&run] { run.requestStop(); };
            TextureContext c{texture, settings, random, run, &layers};
            c.pattern = &pattern;
            TexPatternDecoupage(c);
            const std::string what = std::to_string(k.w) + " x " + std::to_string(k.h) + (stop ? " stopped" : "");
            EXPECT_LT(frame.pumps, 10) << what;  // a handful, not one a stamp
            EXPECT_EQ(frame.progressTexts, QStringList{k.end}) << what;
            EXPECT_EQ(frame.statusTexts, stop ? QStringList{"Operation Cancelled."} : QStringList{}) << what;
            EXPECT_EQ(frame.closes, stop ? 1 : 0) << what;
            EXPECT_EQ(texture, before) << what;
            EXPECT_EQ(layer.image, shown) << what;
            EXPECT_EQ(random.next(), drawAfter(5, 0)) << what;  // reseeded, nothing drawn
            EXPECT_EQ(run.previewX, -1) << what;
        }
    }
}

TEST_F(StampTextures, DecoupageStampsOverWhatTheTextureHolds) {
    make(64, 48, 128, 6);
    // A 30 x 30 pattern with a single pixel that is not black: N = CInt(3072 / 900 * 100 + 100)
    // = 441, so at most 442 pixels change and the rest keep what the texture held.
    PixelBuffer pattern(30, 30);
    pattern(1, 11, 11) = pattern(2, 11, 11) = pattern(3, 11, 11) = 200;
    auto c = ctx();
    c.pattern = &pattern;
    TexPatternDecoupage(c);
    int kept = 0;
    for (int y = 1; y <= 48; ++y)
        for (int x = 1; x <= 64; ++x) kept += grey(x, y) == 7;
    EXPECT_GE(kept, 3072 - 442);
    EXPECT_LT(kept, 3072 - 100);
    EXPECT_EQ(view.progressTexts.last(), "100%");
    EXPECT_EQ(random.next(), drawAfter(6, 442 * 3));
}

// Every ramp-table and stamp style, generated through the style table on 64 x 48 from a fixed
// seed: the same bytes on a second run, and the bytes kept.
TEST(RampAndStampStyles, SeededStylesGiveTheSameBytesTwice) {
    const struct {
        const char* caption;
        const char* golden;
    } styles[] = {
        {"Interference", "Interference"}, {"Throw-Rug", "ThrowRug"}, {"Rib-Mixer", "RibMixer"},
        {"Ripple Fuse", "RippleFuse"},    {"Petri Dish", "PetriDish"}, {"Old Bone", "OldBone"},
        {"Fur Coat", "FurCoat"},          {"Pattern Decoupage...", "PatternDecoupage"},
    };
    PixelBuffer pattern(9, 7);
    for (int y = 1; y <= 7; ++y)
        for (int x = 1; x <= 9; ++x) pattern.setGrey(x, y, uint8_t((x * 37 + y * 11) % 256));
    for (const auto& style : styles) {
        PixelBuffer runs[2];
        for (PixelBuffer& texture : runs) {
            raster::RenderBuffers buffers;
            raster::fakes::NullRenderView view;
            raster::RenderJob job(view, buffers);
            texture = PixelBuffer(64, 48);
            texture.fill(9);
            raster::EffectSettings settings;
            settings.effectDensity = textures::kTexStyleTable[std::size_t(*texStyleIndex(style.caption))].thumbnailDensity;
            platform::RandomSource random;
            random.setFixedSeed(4242);
            random.seed(4242);
            TextureContext c{texture, settings, random, job};
            c.pattern = &pattern;
            EXPECT_EQ(generateTexture(c, QString::fromLatin1(style.caption)), GenerateResult::Generated);
        }
        EXPECT_EQ(runs[0], runs[1]) << style.caption;
        EXPECT_TRUE(testkit::bytesMatchGolden(QStringLiteral(TEXTURES_GOLDEN_DIR "/texture_") + style.golden + ".bin",
                                              runs[0].data(), runs[0].byteCount()))
            << style.caption;
    }
}

namespace {
class DecoupageShowsProgress : public StampTextures {
protected:
    // A 20 x 10 texture whose Texture layer shows it, and a 10 x 10 pattern with one grey
    // pixel: N = CInt(200 / 100 * 100 + 100) = 300 stamps.
    void SetUp() override {
        make(20, 10, 128, 12);
        layer.image = texture.toImage();
        layer.picture = layer.image;
        pattern = PixelBuffer(10, 10);
        pattern.setGrey(6, 6, 90);
    }
    void run() {
        auto c = ctx();
        c.pattern = &pattern;
        c.layers = &layers;
        TexPatternDecoupage(c);
    }
    raster::LayerPicture templateLayer, layer, outputLayer;
    raster::LayerSet layers{templateLayer, layer, outputLayer};
    PixelBuffer pattern;
};
}  // namespace

TEST_F(DecoupageShowsProgress, EveryTenthStampReachesTheTextureLayer) {
    run();
    // The last stamp, 300, is one of the tenths: the layer's image shows the whole texture; its
    // stored picture is left as it was.
    EXPECT_EQ(PixelBuffer::fromImage(layer.image), texture);
    EXPECT_NE(PixelBuffer::fromImage(layer.picture), texture);
}

TEST_F(DecoupageShowsProgress, StampsBeforeTheTenthAreNotShown) {
    const QImage before = layer.image;
    view.onPump = [this] { job.requestStop(); };  // seen after stamp 0
    run();
    EXPECT_EQ(view.statusTexts.last(), "Operation Cancelled.");
    EXPECT_NE(PixelBuffer::fromImage(before), texture);
    EXPECT_EQ(layer.image, before);
}
