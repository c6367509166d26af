#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/text_pass.h"
#include "support/golden_bytes.h"

using namespace raster;
using namespace render;

namespace {

// Key colours of the grids: t text, g glow text, b buttons, f form area; '.' a line pixel.
const KeyColors kKeys{0x808080, 0x00FFFF, 0x0000FF, 0xFF0000, 0xFFFFFF, 0x00FF00};
const SkinColor kTextColour{250, 200, 40};

int32_t colourOf(char c) {
    switch (c) {
    case 't': return kKeys.text;
    case 'g': return kKeys.glow;
    case 'b': return kKeys.buttons;
    case 'f': return kKeys.back;
    default: return 0x102030;
    }
}

void setRgb(PixelBuffer& p, int x, int y, int r, int g, int b) {
    p(3, x, y) = uint8_t(r);
    p(2, x, y) = uint8_t(g);
    p(1, x, y) = uint8_t(b);
}

void setColour(PixelBuffer& p, int x, int y, int32_t c) { setRgb(p, x, y, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool isText(const PixelBuffer& tpl, int x, int y) {
    const int32_t c = tpl.colorAt(x, y);
    return c == kKeys.text || c == kKeys.glow;
}

// Template from the grid; texture all `textureLevel`; output a different grey per pixel with
// the fourth byte 77, so that each sample is told apart.
RenderBuffers gridBuffers(const std::vector<const char*>& rows, uint8_t textureLevel = 128) {
    const int w = int(std::strlen(rows[0]));
    const int h = int(rows.size());
    RenderBuffers b;
    b.imgWidth = w;
    b.imgHeight = h;
    b.templatePixels = PixelBuffer(w, h);
    b.texturePixels = PixelBuffer(w, h);
    b.texturePixels.fill(textureLevel);
    b.outputPixels = PixelBuffer(w, h);
    b.outputPixels.fill(77);
    b.edgeMapPixels = PixelBuffer(w, h);
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            setColour(b.templatePixels, x, y, colourOf(rows[std::size_t(y - 1)][x - 1]));
            const int v = (x * 37 + y * 11) % 200 + 20;
            setRgb(b.outputPixels, x, y, v, 255 - v, (v * 3) % 256);
        }
    }
    return b;
}

RenderColors colours() {
    RenderColors c;
    c.keys = kKeys;
    c.text = kTextColour;
    return c;
}

EffectSettings textSettings(int clarity, int brightness, int opacity) {
    EffectSettings s;
    s.textClarity = clarity;
    s.textBrightness = brightness;
    s.textOpacity = opacity;
    return s;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << c.r << "," << c.g << "," << c.b; }
Rgb pixel(const PixelBuffer& p, int x, int y) { return {p(3, x, y), p(2, x, y), p(1, x, y)}; }
int sumOf(const PixelBuffer& p, int x, int y) { return p(1, x, y) + p(2, x, y) + p(3, x, y); }

uint8_t store(float v) { return uint8_t(!(v > 0) ? 0 : v > 255 ? 255 : std::nearbyint(v)); }
// The text colour times v, as the pass stores it.
Rgb textTimes(float v) {
    return {store(v * kTextColour.red), store(v * kTextColour.green), store(v * kTextColour.blue)};
}

bool runText(RenderBuffers& b, const EffectSettings& s, int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return renderText(b, {s, colours()}, b.edgeMapPixels, job);
}

// The pass as its loop is written: columns, rows, eight rays probing one step at a time through
// the probe clamp, every sample read from the output as it stands at that moment.
void plainText(RenderBuffers& b, const EffectSettings& s, const RenderColors& col) {
    const float C = float(s.textClarity / 100.0);
    const float B = float(s.textBrightness / 50.0);
    const float P = float(s.textOpacity / 100.0);
    const int W = b.imgWidth;
    const int H = b.imgHeight;
    const int rays[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    PixelBuffer& out = b.outputPixels;
    for (int x = 1; x <= W; ++x) {
        for (int y = 1; y <= H; ++y) {
            if (!isText(b.templatePixels, x, y)) continue;
            float rs = 0, gs = 0, bs = 0;
            int n = 0;
            for (const auto& ray : rays) {
                bool found = false;
                int xp = 0, yp = 0;
                for (int k = 1;; ++k) {
                    xp = x + k * ray[0];
                    yp = y + k * ray[1];
                    if (clampCursor(xp, yp, W, H)) break;
                    found = true;
                    if (!isText(b.templatePixels, xp, yp)) break;
                }
                if (!found) continue;
                rs += out(3, xp, yp);
                gs += out(2, xp, yp);
                bs += out(1, xp, yp);
                ++n;
            }
            const float a = n == 0 ? 0.0f : (rs + gs + bs) / float(n);
            const PixelBuffer& tex = b.texturePixels;
            const float t = float((tex(3, x, y) + tex(2, x, y) + tex(1, x, y)) / 3.0);
            float v = a * P + t * (1 - P);
            v = v / 384;
            v = v * B;
            v = (1 - C) * v + C;
            out(3, x, y) = store(v * col.text.red);
            out(2, x, y) = store(v * col.text.green);
            out(1, x, y) = store(v * col.text.blue);
        }
    }
}

}  // namespace

TEST(TextPass, ClarityOneGivesEveryTextPixelExactlyTheTextColour) {
    RenderBuffers b = gridBuffers({"fffff", "fttgf", "fbtbf", "fffff"}, 17);
    const RenderBuffers before = b;
    ASSERT_TRUE(runText(b, textSettings(100, 77, 30)));
    for (int y = 1; y <= 4; ++y) {
        for (int x = 1; x <= 5; ++x) {
            if (isText(b.templatePixels, x, y)) {
                EXPECT_EQ(pixel(b.outputPixels, x, y), (Rgb{250, 200, 40})) << x << "," << y;
            } else {
                EXPECT_EQ(pixel(b.outputPixels, x, y), pixel(before.outputPixels, x, y)) << x << "," << y;
            }
            EXPECT_EQ(b.outputPixels(4, x, y), 77);
        }
    }
}

// A letter on a rendered button with Opacity 100 and Clarity 0: B x (mean of r + g + b of the
// eight neighbours) / 384 times the text colour; the texture does not count.
TEST(TextPass, FullOpacityTakesTheBrightnessFromTheEightNeighbours) {
    struct Case {
        int brightness;
        float b;
    };
    for (const Case c : {Case{50, 1.0f}, Case{25, 0.5f}, Case{100, 2.0f}}) {
        RenderBuffers b = gridBuffers({"bbb", "btb", "bbb"}, 250);
        int total = 0;
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                if (x != 2 || y != 2) total += sumOf(b.outputPixels, x, y);
        ASSERT_TRUE(runText(b, textSettings(0, c.brightness, 100)));
        EXPECT_EQ(pixel(b.outputPixels, 2, 2), textTimes(float(total) / 8.0f / 384.0f * c.b)) << c.brightness;
    }
}

// Opacity 0 takes the texture alone: t / 384 x B, then mixed with C.
TEST(TextPass, ZeroOpacityTakesTheTextureAlone) {
    RenderBuffers b = gridBuffers({"fff", "ftf", "fff"}, 200);
    ASSERT_TRUE(runText(b, textSettings(25, 50, 0)));
    EXPECT_EQ(pixel(b.outputPixels, 2, 2), textTimes(0.75f * (200.0f / 384.0f) + 0.25f));
}

// No ray has a first step inside a one-pixel image: a = 0, and the pixel gets
// (t x (1 - P) / 384 x B x (1 - C) + C) times the text colour. Texture 128, P = C = 0.5 would
// give 0.5 x 64 / 384 + 0.5; with P 0.5, C 0.25: 0.75 x 64 / 384 + 0.25 = 0.375.
TEST(TextPass, OnePixelImageHasNoSamples) {
    for (const char* key : {"t", "g"}) {
        RenderBuffers b = gridBuffers({key}, 128);
        ASSERT_TRUE(runText(b, textSettings(25, 50, 50)));
        EXPECT_EQ(pixel(b.outputPixels, 1, 1), (Rgb{94, 75, 15})) << key;  // 93.75, 75, 15
    }
}

// Text in the top-left corner: the left, up, up-left, up-right and down-left rays leave the
// image at their first step; right, down and down-right sample.
TEST(TextPass, RaysWhoseFirstStepLeavesTheImageGiveNoSample) {
    RenderBuffers b = gridBuffers({"tff", "fff", "fff"});
    const int a = sumOf(b.outputPixels, 2, 1) + sumOf(b.outputPixels, 1, 2) + sumOf(b.outputPixels, 2, 2);
    ASSERT_TRUE(runText(b, textSettings(0, 50, 100)));
    EXPECT_EQ(pixel(b.outputPixels, 1, 1), textTimes(float(a) / 3.0f / 384.0f));
}

// A ray that runs over text to the image edge samples the output at the probe held inside the
// image: for the left ray the last text pixel of the row, rendered already by this run; for a
// diagonal the border pixel the clamp moves it to, which need not lie on the ray.
TEST(TextPass, RaysOverTextToTheEdgeSampleTheClampedProbe) {
    // (3, 3): the left ray runs over (2, 3) and (1, 3) and samples (1, 3), rendered; the
    // up-left ray runs over (2, 2) and (1, 1), leaves at (0, 0) and samples (1, 1), rendered.
    RenderBuffers b = gridBuffers({"tff.", "ftf.", "tttf", "ffff"}, 90);
    RenderBuffers plain = b;
    plainText(plain, textSettings(10, 60, 80), colours());
    ASSERT_TRUE(runText(b, textSettings(10, 60, 80)));
    EXPECT_EQ(b.outputPixels, plain.outputPixels);

    // The same by hand for (3, 3) with P = 1, C = 0, B = 1: left samples rendered (1, 3),
    // up-left rendered (1, 1), the rest plain neighbours.
    RenderBuffers h = gridBuffers({"tff.", "ftf.", "tttf", "ffff"}, 90);
    const RenderBuffers start = h;
    ASSERT_TRUE(runText(h, textSettings(0, 50, 100)));
    const PixelBuffer& o0 = start.outputPixels;
    const int total = sumOf(h.outputPixels, 1, 3) + sumOf(o0, 4, 3) + sumOf(o0, 3, 2) + sumOf(o0, 3, 4) +
                      sumOf(h.outputPixels, 1, 1) + sumOf(o0, 4, 2) + sumOf(o0, 2, 4) + sumOf(o0, 4, 4);
    EXPECT_EQ(pixel(h.outputPixels, 3, 3), textTimes(float(total) / 8.0f / 384.0f));

    // A diagonal that leaves at the top: from (2, 2) up-right over (3, 1) to (4, 0), clamped to
    // (4, 1), a line pixel beside the ray.
    RenderBuffers d = gridBuffers({"fft.", "ftff", "ffff"});
    const RenderBuffers dStart = d;
    ASSERT_TRUE(runText(d, textSettings(0, 50, 100)));
    const int dTotal = sumOf(dStart.outputPixels, 1, 2) + sumOf(dStart.outputPixels, 3, 2) +
                       sumOf(dStart.outputPixels, 2, 1) + sumOf(dStart.outputPixels, 2, 3) +
                       sumOf(dStart.outputPixels, 1, 1) + sumOf(dStart.outputPixels, 4, 1) +
                       sumOf(dStart.outputPixels, 1, 3) + sumOf(dStart.outputPixels, 3, 3);
    EXPECT_EQ(pixel(d.outputPixels, 2, 2), textTimes(float(dTotal) / 8.0f / 384.0f));
}

TEST(TextPass, GlowTextAndTextAreRenderedAlikeAndDoNotStopEachOthersRays) {
    const std::vector<const char*> text = {"ffffff", "fttttf", "fttttf", "ffffff"};
    const std::vector<const char*> mixed = {"ffffff", "ftggtf", "fgttgf", "ffffff"};
    RenderBuffers a = gridBuffers(text, 60);
    RenderBuffers b = gridBuffers(mixed, 60);
    ASSERT_TRUE(runText(a, textSettings(20, 70, 60)));
    ASSERT_TRUE(runText(b, textSettings(20, 70, 60)));
    EXPECT_EQ(a.outputPixels, b.outputPixels);
}

// A ray that reaches a border text pixel of a later column reads what that pixel held before
// the run; the second run finds the first run's value there and renders the pixel again.
TEST(TextPass, RunningTwiceRendersBorderReachedPixelsAgain) {
    const std::vector<const char*> grid = {"ffff", "fftt", "ffff"};
    RenderBuffers b = gridBuffers(grid, 40);
    RenderBuffers plain = b;
    const EffectSettings s = textSettings(0, 50, 100);
    ASSERT_TRUE(runText(b, s));
    plainText(plain, s, colours());
    ASSERT_EQ(b.outputPixels, plain.outputPixels);
    const Rgb first = pixel(b.outputPixels, 3, 2);
    const Rgb edgeFirst = pixel(b.outputPixels, 4, 2);
    ASSERT_TRUE(runText(b, s));
    plainText(plain, s, colours());
    EXPECT_EQ(b.outputPixels, plain.outputPixels);
    EXPECT_NE(pixel(b.outputPixels, 3, 2), first) << "(3, 2) samples (4, 2), changed by the first run";
    EXPECT_EQ(pixel(b.outputPixels, 4, 2), edgeFirst) << "(4, 2) samples nothing the pass writes";
}

namespace {

// A random template of text, glow text and other key colours with lines and blobs of text
// across it, many reaching every border; random texture and output.
RenderBuffers randomBuffers(std::mt19937& rng, int w, int h) {
    RenderBuffers b;
    b.imgWidth = w;
    b.imgHeight = h;
    b.templatePixels = PixelBuffer(w, h);
    b.texturePixels = PixelBuffer(w, h);
    b.outputPixels = PixelBuffer(w, h);
    b.edgeMapPixels = PixelBuffer(w, h);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> pct(0, 99);
    const int textShare = std::uniform_int_distribution<int>(20, 85)(rng);
    const char others[] = "fb.";
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            const int r = pct(rng);
            char c = others[r % 3];
            if (r < textShare) c = r % 2 ? 't' : 'g';
            // Whole border rows and columns of text now and then.
            if ((x == 1 || x == w || y == 1 || y == h) && pct(rng) < 50) c = 't';
            setColour(b.templatePixels, x, y, colourOf(c));
            setRgb(b.texturePixels, x, y, byte(rng), byte(rng), byte(rng));
            setRgb(b.outputPixels, x, y, byte(rng), byte(rng), byte(rng));
            b.outputPixels(4, x, y) = uint8_t(byte(rng));
        }
    }
    return b;
}

EffectSettings randomSettings(std::mt19937& rng) {
    std::uniform_int_distribution<int> pct(0, 100);
    return textSettings(pct(rng), std::max(1, pct(rng)), pct(rng));
}

}  // namespace

// Small templates run column by column; the bytes are those of the plain walk, on each thread count.
TEST(TextPass, SmallRandomTemplatesMatchThePlainWalk) {
    std::mt19937 rng(2207);
    for (int round = 0; round < 400; ++round) {
        const int w = std::uniform_int_distribution<int>(1, 9)(rng);
        const int h = std::uniform_int_distribution<int>(1, 9)(rng);
        const RenderBuffers start = randomBuffers(rng, w, h);
        const EffectSettings s = randomSettings(rng);
        RenderBuffers plain = start;
        plainText(plain, s, colours());
        for (int threads : {1, 2, 8}) {
            RenderBuffers b = start;
            ASSERT_TRUE(runText(b, s, threads));
            ASSERT_EQ(b.outputPixels, plain.outputPixels) << "round " << round << ", " << w << " x " << h;
        }
    }
}

// Templates large enough to run in bands of columns on several threads.
TEST(TextPass, LargeRandomTemplatesMatchThePlainWalkOnEveryThreadCount) {
    std::mt19937 rng(9173);
    const std::pair<int, int> sizes[] = {{96, 64}, {130, 40}, {17, 300}, {300, 17}};
    for (int round = 0; round < 12; ++round) {
        const auto [w, h] = sizes[round % 4];
        const RenderBuffers start = randomBuffers(rng, w, h);
        const EffectSettings s = randomSettings(rng);
        RenderBuffers plain = start;
        plainText(plain, s, colours());
        for (int threads : {1, 2, 8}) {
            RenderBuffers b = start;
            ASSERT_TRUE(runText(b, s, threads));
            ASSERT_EQ(b.outputPixels, plain.outputPixels) << "round " << round << ", " << threads << " threads";
        }
    }
}

namespace {

// A template drawn by formula: a frame of text around the whole border broken in places, bars
// of text and glow text reaching each border, letters on a button.
RenderBuffers goldenBuffers(int w, int h) {
    RenderBuffers b;
    b.imgWidth = w;
    b.imgHeight = h;
    b.templatePixels = PixelBuffer(w, h);
    b.texturePixels = PixelBuffer(w, h);
    b.outputPixels = PixelBuffer(w, h);
    b.edgeMapPixels = PixelBuffer(w, h);
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            char c = 'f';
            if (x >= 20 && x <= 60 && y >= 20 && y <= 45) c = 'b';
            if (x >= 25 && x <= 55 && y >= 28 && y <= 36 && (x + y) % 5 != 0) c = (x / 4) % 2 ? 't' : 'g';
            if ((x == 1 || y == 1 || x == w || y == h) && (x + y) % 9 != 0) c = 't';
            if (y == 12 && x <= 30) c = 'g';
            if (x == 80 && y >= 30) c = 't';
            if (x + y == 70 && x >= 70) c = 't';
            setColour(b.templatePixels, x, y, colourOf(c));
            setRgb(b.texturePixels, x, y, (x * 7) % 256, (y * 13) % 256, (x * y) % 256);
            setRgb(b.outputPixels, x, y, (x * 3 + y) % 256, (x + y * 5) % 256, 90);
            b.outputPixels(4, x, y) = 77;
        }
    }
    return b;
}

}  // namespace

TEST(TextPass, GoldenBytesOnEveryThreadCount) {
    const RenderBuffers start = goldenBuffers(96, 64);
    const EffectSettings s = textSettings(25, 60, 70);
    RenderBuffers plain = start;
    plainText(plain, s, colours());
    for (int threads : {1, 2, 8}) {
        RenderBuffers b = start;
        ASSERT_TRUE(runText(b, s, threads));
        EXPECT_EQ(b.outputPixels, plain.outputPixels) << threads << " threads";
        EXPECT_TRUE(testkit::bytesMatchGolden(QStringLiteral(RENDER_GOLDEN_DIR "/text_Frame.bin"), b.outputPixels.data(),
                                              b.outputPixels.byteCount()))
            << threads << " threads";
    }
}

TEST(TextPass, StageCaptionPreviewRowAndStop) {
    RenderBuffers b = goldenBuffers(96, 64);
    const RenderBuffers start = b;
    fakes::RecordingRenderView view;
    RenderJob job(view, b);
    ASSERT_TRUE(renderText(b, {textSettings(25, 50, 50), colours()}, b.edgeMapPixels, job));
    EXPECT_EQ(view.stageCaptions, QStringList{QStringLiteral("Rendering Text...")});
    EXPECT_EQ(job.previewY, 1);

    // Stopped after the first reported column on 8 threads: later columns are as they were.
    for (int threads : {1, 8}) {
        RenderBuffers c = start;
        fakes::RecordingRenderView stopView;
        RenderJob stopJob(stopView, c);
        stopJob.setThreadCount(threads);
        stopView.onPump = [&] {
            if (stopJob.perCompl() > 0) stopJob.requestStop();
        };
        EXPECT_FALSE(renderText(c, {textSettings(25, 50, 50), colours()}, c.edgeMapPixels, stopJob));
        EXPECT_EQ(stopView.statusTexts, QStringList{QStringLiteral("Operation Cancelled.")});
        EXPECT_NE(pixel(c.outputPixels, 1, 2), pixel(start.outputPixels, 1, 2)) << "column 1 is rendered";
        for (int y = 1; y <= 64; ++y)
            for (int x = 2; x <= 96; ++x)
                ASSERT_EQ(pixel(c.outputPixels, x, y), pixel(start.outputPixels, x, y)) << x << "," << y << ", " << threads;
    }
}

TEST(TextPass, SlidersAreReadAsSingles) {
    const TextPassParams p = textPassParams(textSettings(33, 7, 91));
    EXPECT_EQ(p.clarity, 0.33f);
    EXPECT_EQ(p.brightness, 0.14f);
    EXPECT_EQ(p.opacity, 0.91f);
}
