// Seeded renders kept as golden bytes: the pass must give these bytes on every machine and with
// any number of threads.
#include <gtest/gtest.h>

#include <QString>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/skin_surface.h"
#include "designer/render/testing/sample_skin.h"
#include "support/golden_bytes.h"

using namespace raster;
using namespace render;

namespace {

const QString kGoldenDir = QStringLiteral(RENDER_GOLDEN_DIR);

void setPixel(PixelBuffer& p, int x, int y, int32_t colour) {
    p(3, x, y) = uint8_t(colour);
    p(2, x, y) = uint8_t(colour >> 8);
    p(1, x, y) = uint8_t(colour >> 16);
}

// A template drawn by formula (no fonts): form area with a line, a flat area, a display, square
// and round buttons with text and glow-text pixels, and a button reaching past the right edge.
RenderBuffers goldenBuffers(const KeyColors& k, int w, int h) {
    RenderBuffers b;
    b.imgWidth = w;
    b.imgHeight = h;
    b.templatePixels = PixelBuffer(w, h);
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            int32_t c = k.back;
            const int cx = x - 70, cy = y - 40;
            if (x >= 8 && x <= 40 && y >= 24 && y <= 50) c = k.buttons;
            if (x >= 16 && x <= 30 && y >= 34 && y <= 37) c = k.text;
            if (x >= 18 && x <= 28 && y >= 40 && y <= 42) c = k.glow;
            if (cx * cx + cy * cy <= 15 * 15) c = k.buttons;
            if (cx * cx + cy * cy <= 4 * 4) c = k.glow;
            if (x >= 6 && x <= 50 && y >= 4 && y <= 14) c = k.display;
            if (x >= 56 && x <= 86 && y >= 4 && y <= 12) c = k.flat;
            if (x >= 88 && y >= 50 && y <= 60) c = k.buttons;
            if (y == 20 && x >= 4 && x <= 90) c = 0x102030;
            setPixel(b.templatePixels, x, y, c);
        }
    }
    b.texturePixels = PixelBuffer(w, h);
    samples::fillSampleTexture(b.texturePixels, 7);
    b.outputPixels = PixelBuffer(w, h);
    b.outputPixels.fill(77);
    b.edgeMapPixels = PixelBuffer(w, h);
    return b;
}

struct GoldenCase {
    const char* name;
    int edgeWidth, edgeDepth, contrast, threshold, active, down;
    bool variance, indent, autoTone, edgeMap;
    const char* angle;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

const GoldenCase kGoldenCases[] = {
    {"Narrow", 3, 10, 30, 2, 26, 70, false, false, false, false, "315"},
    {"VarianceIndentAutoTone", 12, 20, 60, 40, 80, 100, true, true, true, false, "120"},
    {"WideWithEdgeMap", 32, 16, 45, 10, 60, 90, false, false, false, true, "200.5"},
};

class SkinSurfaceGolden : public ::testing::TestWithParam<GoldenCase> {};

}  // namespace

// Every mode in turn over the same output, as Complete Skin runs them, on 1, 2 and 8 threads.
TEST_P(SkinSurfaceGolden, AllModesGiveTheKeptBytes) {
    const GoldenCase& c = GetParam();
    EffectSettings s;
    s.Slider3 = c.edgeWidth;
    s.Slider4 = c.edgeDepth;
    s.Slider2 = c.contrast;
    s.Slider10 = c.threshold;
    s.Slider14 = c.active;
    s.Slider15 = c.down;
    s.Check1 = s.Check8 = s.Check10 = c.variance;
    s.Slider11 = 150;
    s.Slider13 = 40;
    s.mnu3DText = c.indent;
    s.mnuAutoTone = c.autoTone;
    s.Text3 = QString::fromLatin1(c.angle);
    const RenderColors colours = samples::sampleColors();
    RenderBuffers start = goldenBuffers(colours.keys, 96, 64);
    if (c.edgeMap) {
        // Marked inside the flat area and the round button's middle band.
        for (int y = 1; y <= 64; ++y)
            for (int x = 1; x <= 96; ++x)
                if ((y >= 6 && y <= 10 && x >= 58) || (x >= 66 && x <= 74 && y >= 30 && y <= 34))
                    start.edgeMapPixels.setGrey(x, y, 255);
    }
    for (int threads : {1, 2, 8}) {
        RenderBuffers b = start;
        fakes::NullRenderView view;
        RenderJob job(view, b);
        job.setThreadCount(threads);
        for (int mode = 0; mode <= 3; ++mode) ASSERT_TRUE(renderSkinSurface(job, b, s, colours, mode));
        EXPECT_TRUE(testkit::bytesMatchGolden(kGoldenDir + "/skin_" + c.name + ".bin", b.outputPixels.data(),
                                              b.outputPixels.byteCount()))
            << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinSurfaceGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });
