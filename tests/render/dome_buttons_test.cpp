#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/button_runs.h"
#include "designer/render/dome_buttons.h"
#include "designer/render/testing/sample_skin.h"
#include "support/golden_bytes.h"
#include "support/pixel_kit.h"

using namespace raster;
using namespace render;

namespace {

// Key colours of the grids: f form area, b buttons, t text, g glow text, a flat area; any other
// colour is a line pixel.
const KeyColors kKeys{0x808080, 0x00FFFF, 0x0000FF, 0xFF0000, 0xFFFFFF, 0x00FF00};
const uint8_t kUntouched = 77;

QRgb rgbOfNumber(int32_t n) { return qRgb(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF); }

const testkit::Legend kLegend{{'f', rgbOfNumber(kKeys.back)},  {'b', rgbOfNumber(kKeys.buttons)},
                              {'t', rgbOfNumber(kKeys.text)},  {'g', rgbOfNumber(kKeys.glow)},
                              {'a', rgbOfNumber(kKeys.flat)},  {'l', qRgb(1, 2, 3)}};

// The template of a grid, a texture of one grey level and an output of kUntouched.
RenderBuffers gridBuffers(const QStringList& rows, uint8_t textureLevel = 0) {
    RenderBuffers b;
    b.templatePixels = PixelBuffer::fromImage(testkit::imageFromGrid(rows, kLegend));
    b.imgWidth = b.templatePixels.width();
    b.imgHeight = b.templatePixels.height();
    b.texturePixels = PixelBuffer(b.imgWidth, b.imgHeight);
    b.texturePixels.fill(textureLevel);
    b.outputPixels = PixelBuffer(b.imgWidth, b.imgHeight);
    b.outputPixels.fill(kUntouched);
    b.edgeMapPixels = PixelBuffer(b.imgWidth, b.imgHeight);
    return b;
}

RenderColors colours(SkinColor button = {255, 255, 255}) {
    RenderColors c;
    c.keys = kKeys;
    c.buttons = button;
    return c;
}

// Brightness 50 (tone 1), no texture term, Auto-Tone on, the state sliders at 50 (factor 1).
EffectSettings plainSettings() {
    EffectSettings s;
    s.skinBrightness = 50;
    s.textureContrast = 0;
    s.autoTone = true;
    s.activeButton = 50;
    s.mouseDown = 50;
    s.autolevelOut = s.adjustRed = s.adjustGreen = s.adjustBlue = 0;
    s.indentedText = false;
    return s;
}

bool renderDome(RenderBuffers& b, const PassSettings& settings, int mode, int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return renderDomeButtons(b, settings, b.edgeMapPixels, job, mode);
}

// Red, green and blue of an output pixel as one number, as the template's colours are written.
int32_t out(const RenderBuffers& b, int x, int y) { return b.outputPixels.colorAt(x, y); }
int32_t grey(int v) { return v | v << 8 | v << 16; }

// A 5 x 5 button in a frame of form area: its middle pixel is (5, 5).
const QStringList kSquare = {"fffffffff", "fffffffff", "ffbbbbbff", "ffbbbbbff", "ffbbbbbff",
                             "ffbbbbbff", "ffbbbbbff", "fffffffff", "fffffffff"};

}  // namespace

// Worked by hand on the 5 x 5 button, white, Auto-Tone on (each channel gets 1 / 1.5 of the
// height 271 h). The middle has every pair balanced: h = 1, 180.67, stored 181. The pixel at
// (2, 3) of the button has U = D = 2, L 1 R 3, UL 1 DR 2, UR 2 DL 1: h = (1 + 0.5 + 2/3 + 2/3) / 4
// = 0.70833. Its down state in the default look darkens twice by 0.875 (L / m and UL / m are
// 0.25 under 0.33, m = 4): 0.54232; the hollow is 1 - h. The corner has U = L = UL = 0 and only
// the degenerate pair UR, DL balanced: h = 0.25; darkened three times by half: 0.03125; its
// hollow takes every term with a zero distance as 1: h = 1 - 1 = 0.
TEST(DomeButtons, WorkedHeightsOfASquareButton) {
    struct Case {
        const char* what;
        int mode;
        bool downDefault;
        int x, y;
        int value;
    };
    const Case cases[] = {
        {"middle, up", 1, true, 5, 5, 181},
        {"middle, mode 0", 0, true, 5, 5, 181},
        {"middle, active", 2, true, 5, 5, 181},
        {"middle, down", 3, true, 5, 5, 181},     // m = 4, every r is 0.5
        {"middle, hollow", 3, false, 5, 5, 0},    // 1 - 1
        {"off middle, up", 1, true, 4, 5, 128},   // 0.70833 x 180.67 = 127.97
        {"off middle, down", 3, true, 4, 5, 98},  // 0.54232 x 180.67 = 97.98
        {"off middle, hollow", 3, false, 4, 5, 53},  // 0.29167 x 180.67 = 52.69
        {"corner, up", 1, true, 3, 3, 45},        // 0.25 x 180.67 = 45.17
        {"corner, down", 3, true, 3, 3, 6},       // 0.03125 x 180.67 = 5.65
        {"corner, hollow", 3, false, 3, 3, 0},
    };
    for (const Case& c : cases) {
        RenderBuffers b = gridBuffers(kSquare);
        PassSettings settings{plainSettings(), colours()};
        settings.domeDownDefault = c.downDefault;
        ASSERT_TRUE(renderDome(b, settings, c.mode));
        EXPECT_EQ(out(b, c.x, c.y), grey(c.value)) << c.what;
    }
}

// Without Auto-Tone every channel gets its skin value / 192 of the height: 271 x 150 / 192 =
// 211.72, 271 x 90 / 192 = 127.03, 271 x 30 / 192 = 42.34.
TEST(DomeButtons, WithoutAutoToneEachChannelTakesItsSkinValueOver192) {
    EffectSettings s = plainSettings();
    s.autoTone = false;
    RenderBuffers b = gridBuffers(kSquare);
    ASSERT_TRUE(renderDome(b, {s, colours({150, 90, 30})}, 1));
    EXPECT_EQ(out(b, 5, 5), 212 | 127 << 8 | 42 << 16);
}

TEST(DomeButtons, Mode0RendersLikeMode1WithoutAStageCaption) {
    const RenderBuffers start = samples::sampleBuffers(samples::sampleTemplate(QSize(120, 90), 6), QSize(120, 90), 4);
    const PassSettings settings{EffectSettings{}, samples::sampleColors()};
    PixelBuffer outputs[2];
    for (int mode = 0; mode <= 1; ++mode) {
        RenderBuffers b = start;
        fakes::RecordingRenderView view;
        RenderJob job(view, b);
        job.setStage(QStringLiteral("Rendering Flat Area..."));
        view.stageCaptions.clear();
        ASSERT_TRUE(renderDomeButtons(b, settings, b.edgeMapPixels, job, mode));
        EXPECT_EQ(view.stageCaptions, mode == 0 ? QStringList{} : QStringList{"Rendering Dome Up Buttons..."});
        outputs[mode] = b.outputPixels;
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_NE(outputs[0], start.outputPixels);
}

// The table's dome entries run modes 1, 2 and 3 and name their stages; Complete Skin's up
// buttons are the table's up entry.
TEST(DomeButtons, EachTableEntryRunsItsOwnMode) {
    const RenderBuffers start = samples::sampleBuffers(samples::sampleTemplate(QSize(90, 70), 4), QSize(90, 70), 3);
    const PassSettings settings{EffectSettings{}, samples::sampleColors()};
    const struct {
        Pass pass;
        int mode;
        const char* stage;
    } rows[] = {{Pass::DomeButtonsUp, 1, "Rendering Dome Up Buttons..."},
                {Pass::DomeButtonsActive, 2, "Rendering Dome Active Buttons..."},
                {Pass::DomeButtonsDown, 3, "Rendering Dome Down Buttons..."}};
    std::vector<PixelBuffer> outputs;
    for (const auto& row : rows) {
        RenderBuffers viaTable = start;
        RenderBuffers direct = start;
        fakes::RecordingRenderView view;
        RenderJob job(view, viaTable);
        ASSERT_TRUE(runPass(row.pass, viaTable, settings, viaTable.edgeMapPixels, job));
        EXPECT_EQ(view.stageCaptions, QStringList{row.stage});
        ASSERT_TRUE(renderDome(direct, settings, row.mode));
        EXPECT_EQ(viaTable.outputPixels, direct.outputPixels) << row.stage;
        outputs.push_back(viaTable.outputPixels);
    }
    EXPECT_NE(outputs[0], outputs[1]);
    EXPECT_NE(outputs[0], outputs[2]);
    EXPECT_NE(outputs[1], outputs[2]);
}

// Active Button (Slider14) scales the active state, Mouse Down (Slider15) the down state, each
// by value / 50; the up state ignores both. At 0 the dome vanishes and the texture term stays:
// with Tex. Contrast 100 a texture of grey v gives the term 255 x v x 65793 / 16777215 - 127.5 =
// v - 127.5: grey 10 is below 0 in every channel, grey 250 gives 122.5, x 2/3 = 81.67.
TEST(DomeButtons, StateSlidersScaleTheActiveAndDownStatesOnly) {
    struct Case {
        int mode, active, down;
        uint8_t texture;
        int middle;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 181},   {0, 100, 100, 0, 181}, {2, 50, 0, 0, 181},  {2, 0, 100, 0, 0},
        {2, 100, 0, 0, 255}, {3, 0, 50, 0, 181},    {3, 100, 0, 0, 0},   {2, 0, 0, 250, 82},
        {3, 0, 0, 10, 0},    {2, 25, 0, 0, 90},  // 271 x 0.5 x 2/3 = 90.33
    };
    for (const Case& c : cases) {
        EffectSettings s = plainSettings();
        s.activeButton = c.active;
        s.mouseDown = c.down;
        s.textureContrast = c.texture ? 100 : 0;
        RenderBuffers b = gridBuffers(kSquare, c.texture);
        ASSERT_TRUE(renderDome(b, {s, colours()}, c.mode));
        EXPECT_EQ(out(b, 5, 5), grey(c.middle)) << "mode " << c.mode << ", sliders " << c.active << "/" << c.down;
    }
}

// One texture pixel changed: the pixels whose output follows it are those that sample it. The
// down state samples (x - 1, y - 1), in column and row 1 the nearest pixel inside the picture;
// the colour variance test (red checked, threshold 100 %) follows the same pixel.
TEST(DomeButtons, DownStateSamplesTheTextureOnePixelUpAndLeft) {
    const QStringList grid(6, QStringLiteral("bbbbbbb"));
    for (const bool variance : {false, true}) {
        EffectSettings s = plainSettings();
        s.textureContrast = variance ? 0 : 100;
        s.adjustRed = variance;
        s.textureThreshold = 100;
        s.redLevel = 30;
        for (int mode : {1, 3}) {
            for (const QPoint changed : {QPoint(1, 1), QPoint(1, 4), QPoint(5, 1), QPoint(4, 3), QPoint(7, 6)}) {
                RenderBuffers before = gridBuffers(grid, 100);
                RenderBuffers after = before;
                after.texturePixels.setGrey(changed.x(), changed.y(), 255);
                ASSERT_TRUE(renderDome(before, {s, colours()}, mode));
                ASSERT_TRUE(renderDome(after, {s, colours()}, mode));
                std::set<std::pair<int, int>> moved, sampling;
                for (int y = 1; y <= 6; ++y) {
                    for (int x = 1; x <= 7; ++x) {
                        if (out(before, x, y) != out(after, x, y)) moved.insert({x, y});
                        const int sx = mode == 3 ? std::max(1, x - 1) : x;
                        const int sy = mode == 3 ? std::max(1, y - 1) : y;
                        if (QPoint(sx, sy) == changed) sampling.insert({x, y});
                    }
                }
                EXPECT_EQ(moved, sampling) << "mode " << mode << ", variance " << variance << ", texel " << changed.x()
                                           << "," << changed.y();
            }
        }
    }
}

// Text on a button counts as button for the distances, so the dome runs over it unbroken; its
// own pixels, and every pixel of another colour, keep what the output held.
TEST(DomeButtons, TextOnAButtonCountsAsButtonAndIsNotWritten) {
    const QStringList withText = {"fffffffff", "fbbbbbbbf", "fbbttgbbf", "fbbgtgbbf", "fbbbbbbbf", "flaaaaalf"};
    QStringList plain = withText;
    for (QString& row : plain) row.replace(QLatin1Char('t'), QLatin1Char('b')).replace(QLatin1Char('g'), QLatin1Char('b'));
    for (int mode = 0; mode <= 3; ++mode) {
        RenderBuffers text = gridBuffers(withText, 40);
        RenderBuffers button = gridBuffers(plain, 40);
        EffectSettings s = plainSettings();
        s.textureContrast = 30;
        ASSERT_TRUE(renderDome(text, {s, colours({200, 120, 60})}, mode));
        ASSERT_TRUE(renderDome(button, {s, colours({200, 120, 60})}, mode));
        for (int y = 1; y <= withText.size(); ++y) {
            for (int x = 1; x <= withText[0].size(); ++x) {
                const char c = withText[y - 1][x - 1].toLatin1();
                if (c == 'b') EXPECT_EQ(out(text, x, y), out(button, x, y)) << "mode " << mode << " at " << x << "," << y;
                else EXPECT_EQ(out(text, x, y), grey(kUntouched)) << "mode " << mode << " at " << x << "," << y;
                EXPECT_EQ(text.outputPixels(4, x, y), kUntouched);
            }
        }
    }
}

// With "Render Text as Indented" a pixel just below, right of or down-right of text is raised
// by 1.25, one just above, left of or up-left of it lowered by 0.75, for a 7 x 7 button with one
// text pixel in its middle (4, 4). Heights without text: 0.81667 beside the middle, 0.75 on its
// diagonals. Values x 180.67: 1.02083 -> 184, 0.6125 -> 111, 0.9375 -> 169, 0.5625 -> 102, and
// 0.75 -> 135 (the damping 100 / 255 x 255 x 2/3 / 100 comes out just below 2/3: 135.49999).
TEST(DomeButtons, IndentedTextRaisesAndLowersTheButtonBesideIt) {
    const QStringList grid = {"fffffffff", "fbbbbbbbf", "fbbbbbbbf", "fbbbbbbbf", "fbbbtbbbf",
                              "fbbbbbbbf", "fbbbbbbbf", "fbbbbbbbf", "fffffffff"};
    struct Case {
        int x, y;  // in the grid: the text is at (5, 5)
        int plain, indented;
    };
    const Case cases[] = {
        {5, 6, 148, 184}, {6, 5, 148, 184}, {5, 4, 148, 111}, {4, 5, 148, 111},
        {6, 6, 135, 169}, {4, 4, 135, 102}, {6, 4, 135, 135},  // up-right of the text: no probe
    };
    for (const bool indent : {false, true}) {
        EffectSettings s = plainSettings();
        s.indentedText = indent;
        RenderBuffers b = gridBuffers(grid);
        ASSERT_TRUE(renderDome(b, {s, colours()}, 1));
        for (const Case& c : cases)
            EXPECT_EQ(out(b, c.x, c.y), grey(indent ? c.indented : c.plain)) << c.x << "," << c.y << " indent " << indent;
    }
    // A probe outside the picture reads the edge pixel itself, which is not text.
    EffectSettings s = plainSettings();
    s.indentedText = true;
    RenderBuffers edge = gridBuffers({"bbb", "bbb", "bbb"});
    RenderBuffers flat = edge;
    ASSERT_TRUE(renderDome(edge, {s, colours()}, 1));
    s.indentedText = false;
    ASSERT_TRUE(renderDome(flat, {s, colours()}, 1));
    EXPECT_EQ(edge.outputPixels, flat.outputPixels);
}

// A colour variance check box takes its level only at exactly 1: greyed (2) counts as unchecked.
TEST(DomeButtons, GreyedColourVarianceCountsAsUnchecked) {
    auto render = [](int check) {
        EffectSettings s = plainSettings();
        s.textureThreshold = 100;
        s.redLevel = s.greenLevel = s.blueLevel = 60;
        s.adjustRed = s.adjustGreen = s.adjustBlue = check;
        RenderBuffers b = gridBuffers(kSquare, 60);
        EXPECT_TRUE(renderDome(b, {s, colours({100, 100, 100})}, 1));
        return out(b, 5, 5);
    };
    EXPECT_EQ(render(2), render(0));
    EXPECT_EQ(render(0), grey(181));  // Auto-Tone: 271 / 1.5
    EXPECT_EQ(render(1), grey(108));  // x 0.6 = 108.4
}

// A lone button pixel has all four pairs degenerate: as bright as a dome's middle when up, black
// (no texture term) in the hollow down look, unchanged in the default down look (r = 0.5).
TEST(DomeButtons, IsolatedPixelIsADomeMiddle) {
    for (const bool downDefault : {true, false}) {
        for (int mode = 0; mode <= 3; ++mode) {
            RenderBuffers b = gridBuffers({"fff", "fbf", "fff"});
            PassSettings settings{plainSettings(), colours()};
            settings.domeDownDefault = downDefault;
            ASSERT_TRUE(renderDome(b, settings, mode));
            EXPECT_EQ(out(b, 2, 2), grey(mode == 3 && !downDefault ? 0 : 181)) << mode << " " << downDefault;
        }
    }
}

// A button filling the picture: the walks stop at the border, which acts as its outline; the
// bytes are those of the same button inside a frame of form area. The frame is left alone.
TEST(DomeButtons, ImageBorderIsTheOutlineOfAButtonTouchingIt) {
    QStringList alone;
    for (int y = 3; y <= 7; ++y) alone << kSquare[y - 1].mid(2, 5);
    for (const bool downDefault : {true, false}) {
        for (int mode = 1; mode <= 3; ++mode) {
            PassSettings settings{plainSettings(), colours({240, 150, 70})};
            settings.effects.textureContrast = 40;
            settings.domeDownDefault = downDefault;
            RenderBuffers framed = gridBuffers(kSquare, 90);
            RenderBuffers border = gridBuffers(alone, 90);
            ASSERT_TRUE(renderDome(framed, settings, mode));
            ASSERT_TRUE(renderDome(border, settings, mode));
            for (int y = 1; y <= 9; ++y) {
                for (int x = 1; x <= 9; ++x) {
                    if (x >= 3 && x <= 7 && y >= 3 && y <= 7) {
                        // The down state samples one pixel up and left: the framed button's
                        // first row and column read the same grey as the clamped ones.
                        EXPECT_EQ(out(framed, x, y), out(border, x - 2, y - 2)) << mode << " at " << x << "," << y;
                    } else {
                        EXPECT_EQ(out(framed, x, y), grey(kUntouched)) << x << "," << y;
                    }
                }
            }
        }
    }
}

namespace render {
void PrintTo(const EdgeDistances& d, std::ostream* os) {
    *os << "U " << d.up << " D " << d.down << " L " << d.left << " R " << d.right << " UL " << d.upLeft << " DR "
        << d.downRight << " UR " << d.upRight << " DL " << d.downLeft;
}
}  // namespace render

namespace {

// The walk as the steps state it: step k, clamp the probe, stop when it was clamped or is not
// Buttons, Text or Glow-Text.
int referenceWalk(const PixelBuffer& tpl, const KeyColors& keys, int x, int y, int dx, int dy) {
    const int w = tpl.width(), h = tpl.height();
    int distance = 0;
    int k = 0;
    for (;;) {
        distance = k;
        k = k + 1;
        int px = x + k * dx, py = y + k * dy;
        bool clamped = false;
        if (px <= 0) px = 1, clamped = true;
        if (py <= 0) py = 1, clamped = true;
        if (px > w) px = w, clamped = true;
        if (py > h) py = h, clamped = true;
        if (clamped) break;
        int32_t n = tpl.colorAt(px, py);
        if (n == keys.text || n == keys.glow) n = keys.buttons;
        if (n != keys.buttons) break;
    }
    return distance;
}

EdgeDistances referenceDistances(const PixelBuffer& tpl, const KeyColors& keys, int x, int y) {
    auto walk = [&](int dx, int dy) { return referenceWalk(tpl, keys, x, y, dx, dy); };
    return {walk(0, -1), walk(0, 1), walk(-1, 0), walk(1, 0), walk(-1, -1), walk(1, 1), walk(1, -1), walk(-1, 1)};
}

// A template of random size with mostly button pixels, some text, glow, form area and lines.
QStringList randomGrid(std::mt19937& random, int maxWidth, int maxHeight) {
    const int w = std::uniform_int_distribution<int>(1, maxWidth)(random);
    const int h = std::uniform_int_distribution<int>(1, maxHeight)(random);
    const char kinds[] = "bbbbbbbbbbttgffal";
    std::uniform_int_distribution<int> pick(0, int(sizeof kinds) - 2);
    QStringList rows;
    for (int y = 0; y < h; ++y) {
        QString row;
        for (int x = 0; x < w; ++x) row += QLatin1Char(kinds[pick(random)]);
        rows << row;
    }
    return rows;
}

// The pass written out pixel by pixel as its steps run, with their precisions: Singles for the
// local values, doubles for the work members, the distances and the balance terms.
void referenceDome(RenderBuffers& b, const EffectSettings& s, const RenderColors& col, bool downDefault, int mode) {
    const int W = b.imgWidth, H = b.imgHeight;
    auto lev = [](int v) {
        float l = float(v / 100.0);
        if (l > 1) l = float((l - 1) * 4 + 1);
        return l;
    };
    const float levR = lev(s.redLevel), levG = lev(s.greenLevel), levB = lev(s.blueLevel);
    const float tone = float((s.skinBrightness - 50) / 50.0 + 1);
    const float f = float((mode == 2 ? s.activeButton : s.mouseDown) / 50.0);
    const double streakDep = s.textureContrast * 2.55;
    const float k1 = float(streakDep / 16777215), k2 = float(streakDep / 2);
    const double oldFullStrk = (k1 * 16777215.0 - k2) / s.textureThreshold;
    const double fullStrk = s.textureThreshold / 100.0 * 255;
    double clrDamp = std::max({col.buttons.red, col.buttons.green, col.buttons.blue});
    if (!s.autoTone) clrDamp = 128;
    if (clrDamp == 0) clrDamp = 1;
    clrDamp = 255 / clrDamp / 1.5;
    const double redDamp = 100.0 / 255 * col.buttons.red * clrDamp / 100;
    const double grnDamp = 100.0 / 255 * col.buttons.green * clrDamp / 100;
    const double bluDamp = 100.0 / 255 * col.buttons.blue * clrDamp / 100;
    int shift = 0;
    const PixelBuffer& tpl = b.templatePixels;
    const PixelBuffer& tex = b.texturePixels;
    auto texel = [&](int x, int y) { return tex.colorAt(std::max(1, x), std::max(1, y)); };
    auto isText = [&](int x, int y) {
        x = std::clamp(x, 1, W);
        y = std::clamp(y, 1, H);
        return tpl.colorAt(x, y) == col.keys.text || tpl.colorAt(x, y) == col.keys.glow;
    };
    for (int x = 1; x <= W; ++x) {
        for (int y = 1; y <= H; ++y) {
            if (tpl.colorAt(x, y) != col.keys.buttons) continue;
            float t;
            if (mode == 3) {
                t = float(texel(x - 1, y - 1));
                shift = 1;
            } else {
                t = float(texel(x, y));
            }
            const double bacon = k1 * t - k2;
            const EdgeDistances e = referenceDistances(tpl, col.keys, x, y);
            double U = e.up, D = e.down, L = e.left, R = e.right, UL = e.upLeft, DR = e.downRight, UR = e.upRight,
                   DL = e.downLeft;
            if (U + D == 0) U = D = 1e-7;
            if (L + R == 0) L = R = 1e-7;
            if (UL + DR == 0) UL = DR = 1e-7;
            if (UR + DL == 0) UR = DL = 1e-7;
            double a1 = 1 - std::abs(U - D) / (U + D);
            double a2 = 1 - std::abs(L - R) / (L + R);
            double a3 = 1 - std::abs(UL - DR) / (UL + DR);
            const double a4 = 1 - std::abs(UR - DL) / (UR + DL);
            if (mode == 3 && !downDefault) {
                if (U == 0) a1 = 1;
                if (L == 0) a2 = 1;
                if (UL == 0) a3 = 1;
            }
            double hgt = (a1 + a2 + a3 + a4) / 4;
            if (s.indentedText) {
                if (isText(x, y - 1)) hgt = hgt * 1.25;
                if (isText(x - 1, y)) hgt = hgt * 1.25;
                if (isText(x, y + 1)) hgt = hgt * 0.75;
                if (isText(x + 1, y)) hgt = hgt * 0.75;
                if (isText(x - 1, y - 1)) hgt = hgt * 1.25;
                if (isText(x + 1, y + 1)) hgt = hgt * 0.75;
            }
            if (mode == 3) {
                if (downDefault) {
                    float m = float(U + D);
                    if (L + R < m) m = float(L + R);
                    double r = U / m;
                    if (r < 0.33) hgt = hgt * 0.5 + 1.5 * r * hgt;
                    r = L / m;
                    if (r < 0.33) hgt = hgt * 0.5 + 1.5 * r * hgt;
                    r = UL / m;
                    if (r < 0.33) hgt = hgt * 0.5 + 1.5 * r * hgt;
                } else {
                    hgt = 1 - hgt;
                }
            }
            hgt = hgt * 271;
            hgt = tone * hgt;
            if (mode == 2 || mode == 3) hgt = f * hgt;
            auto colour = [&](int check, float level, int channel, double damp) {
                double v;
                if (check == 1 && tex(channel, std::max(1, x - shift), std::max(1, y - shift)) < fullStrk) {
                    v = s.autolevelOut == 0 ? (hgt + bacon) * damp * level : (oldFullStrk / bacon + hgt) * damp * level;
                } else {
                    v = (hgt + bacon) * damp;
                }
                if (!(v >= 0)) v = 0;
                if (v > 255) v = 255;
                return uint8_t(std::nearbyint(v));
            };
            b.outputPixels(3, x, y) = colour(s.adjustRed, levR, 3, redDamp);
            b.outputPixels(2, x, y) = colour(s.adjustGreen, levG, 2, grnDamp);
            b.outputPixels(1, x, y) = colour(s.adjustBlue, levB, 1, bluDamp);
        }
    }
}

struct SettingsCase {
    const char* name;
    int contrast, brightness, threshold, active, down;
    int autolevel, red, green, blue;  // check boxes
    bool indent, autoTone, downDefault;
};
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

EffectSettings settingsOf(const SettingsCase& c) {
    EffectSettings s;
    s.textureContrast = c.contrast;
    s.skinBrightness = c.brightness;
    s.textureThreshold = c.threshold;
    s.activeButton = c.active;
    s.mouseDown = c.down;
    s.autolevelOut = c.autolevel;
    s.adjustRed = c.red;
    s.adjustGreen = c.green;
    s.adjustBlue = c.blue;
    s.redLevel = 170;
    s.greenLevel = 40;
    s.blueLevel = 100;
    s.indentedText = c.indent;
    s.autoTone = c.autoTone;
    return s;
}

const SettingsCase kSettingsCases[] = {
    {"Defaults", 30, 50, 2, 26, 70, 0, 0, 0, 0, false, false, true},
    {"HollowIndented", 80, 70, 20, 90, 30, 0, 1, 2, 1, true, true, false},
    {"AutolevelVariance", 100, 35, 60, 50, 100, 1, 1, 1, 1, false, true, true},
    {"GreyedAutolevelIndented", 0, 100, 100, 0, 0, 2, 2, 1, 0, true, false, false},
};

class DomeButtonsSettings : public ::testing::TestWithParam<SettingsCase> {};

}  // namespace

// The distances by runs are those of the walk pixel by pixel, on random small templates, with
// the lines shared out over one and over three threads, and so is the pass's own walk.
TEST(DomeButtons, RunDistancesEqualTheWalkOnRandomTemplates) {
    std::mt19937 random(26);
    for (int round = 0; round < 300; ++round) {
        const QStringList grid = round < 290 ? randomGrid(random, 12, 12) : randomGrid(random, 90, 70);
        const PixelBuffer tpl = PixelBuffer::fromImage(testkit::imageFromGrid(grid, kLegend));
        const int w = tpl.width(), h = tpl.height();
        for (int threads : {1, 3}) {
            const ButtonRuns runs(tpl, w, h, kKeys, threads);
            for (int y = 1; y <= h; ++y) {
                for (int x = 1; x <= w; ++x) {
                    if (!buttonClass(tpl.colorAt(x, y), kKeys)) continue;
                    const EdgeDistances want = referenceDistances(tpl, kKeys, x, y);
                    ASSERT_EQ(runs.at(x, y), want) << grid.join('\n').toStdString() << "\nat " << x << "," << y;
                    ASSERT_EQ(walkEdgeDistances(tpl, w, h, kKeys, x, y), want) << x << "," << y;
                }
            }
        }
    }
}

// The whole pass, with the distances by runs (optimisations on) and by the walk (off), on 1, 2
// and 8 threads, gives the bytes of the steps written out, in every mode, on random templates
// and on the drawn sample.
TEST_P(DomeButtonsSettings, MatchesTheStepsWrittenOut) {
    const SettingsCase& c = GetParam();
    std::mt19937 random(113);
    std::vector<std::pair<RenderBuffers, RenderColors>> starts;
    for (int i = 0; i < 12; ++i) {
        RenderBuffers b = gridBuffers(randomGrid(random, 14, 10));
        samples::fillSampleTexture(b.texturePixels, uint32_t(i + 1));
        starts.emplace_back(std::move(b), colours({230, 140, 60}));
    }
    starts.emplace_back(samples::sampleBuffers(samples::sampleTemplate(QSize(130, 100), 6), QSize(130, 100), 5),
                        samples::sampleColors());
    EffectSettings s = settingsOf(c);
    for (const auto& [start, col] : starts) {
        for (int mode = 0; mode <= 3; ++mode) {
            RenderBuffers reference = start;
            referenceDome(reference, s, col, c.downDefault, mode);
            for (const bool opti : {true, false}) {
                for (int threads : {1, 2, 8}) {
                    RenderBuffers fast = start;
                    s.useRenderOptimizations = opti;
                    PassSettings settings{s, col};
                    settings.domeDownDefault = c.downDefault;
                    ASSERT_TRUE(renderDome(fast, settings, mode, threads));
                    ASSERT_EQ(fast.outputPixels, reference.outputPixels)
                        << "mode " << mode << ", optimisations " << opti << ", " << threads << " threads";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DomeButtonsSettings, ::testing::ValuesIn(kSettingsCases),
                         [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

namespace {

// A template drawn by formula: square and round buttons with text and glow text, a button
// through the left and top border, a lone pixel and a one-pixel line of button, form area
// around them.
RenderBuffers goldenBuffers(const KeyColors& k, int w, int h) {
    RenderBuffers b;
    b.imgWidth = w;
    b.imgHeight = h;
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            int32_t c = k.back;
            const int cx = x - 70, cy = y - 36;
            if (x >= 10 && x <= 44 && y >= 22 && y <= 52) c = k.buttons;
            if (x >= 16 && x <= 32 && y >= 32 && y <= 35) c = k.text;
            if (x >= 20 && x <= 30 && y >= 40 && y <= 42) c = k.glow;
            if (cx * cx + cy * cy <= 16 * 16) c = k.buttons;
            if (cx * cx + cy * cy <= 3 * 3) c = k.text;
            if (x <= 30 && y <= 12) c = k.buttons;
            if (x == 60 && y == 60) c = k.buttons;
            if (y == 58 && x >= 64 && x <= 94) c = k.buttons;
            image.setPixel(x - 1, y - 1, rgbOfNumber(c));
        }
    }
    b.templatePixels = PixelBuffer::fromImage(image);
    b.texturePixels = PixelBuffer(w, h);
    samples::fillSampleTexture(b.texturePixels, 11);
    b.outputPixels = PixelBuffer(w, h);
    b.outputPixels.fill(kUntouched);
    b.edgeMapPixels = PixelBuffer(w, h);
    return b;
}

struct GoldenCase {
    SettingsCase settings;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.settings.name; }

const GoldenCase kGoldenCases[] = {
    {{"Defaults", 30, 50, 2, 26, 70, 0, 0, 0, 0, false, false, true}},
    {{"HollowIndentedVariance", 80, 70, 40, 90, 30, 1, 1, 2, 1, true, true, false}},
};

class DomeButtonsGolden : public ::testing::TestWithParam<GoldenCase> {};

}  // namespace

// Up, active and down side by side, as kept bytes: the same on 1, 2 and 8 threads, with the
// distances by runs and by the walk.
TEST_P(DomeButtonsGolden, UpActiveAndDownGiveTheKeptBytes) {
    const SettingsCase& c = GetParam().settings;
    EffectSettings s = settingsOf(c);
    const RenderColors col = samples::sampleColors();
    const RenderBuffers start = goldenBuffers(col.keys, 96, 64);
    std::vector<uint8_t> reference;
    for (int mode = 1; mode <= 3; ++mode) {
        RenderBuffers b = start;
        referenceDome(b, s, col, c.downDefault, mode);
        reference.insert(reference.end(), b.outputPixels.data(), b.outputPixels.data() + b.outputPixels.byteCount());
    }
    for (const bool opti : {true, false}) {
        for (int threads : {1, 2, 8}) {
            std::vector<uint8_t> bytes;
            for (int mode = 1; mode <= 3; ++mode) {
                RenderBuffers b = start;
                s.useRenderOptimizations = opti;
                PassSettings settings{s, col};
                settings.domeDownDefault = c.downDefault;
                ASSERT_TRUE(renderDome(b, settings, mode, threads));
                bytes.insert(bytes.end(), b.outputPixels.data(), b.outputPixels.data() + b.outputPixels.byteCount());
            }
            ASSERT_EQ(bytes, reference) << threads << " threads, optimisations " << opti;
            EXPECT_TRUE(testkit::bytesMatchGolden(QStringLiteral(RENDER_GOLDEN_DIR "/dome_") + c.name + ".bin",
                                                  bytes.data(), bytes.size()))
                << threads << " threads, optimisations " << opti;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DomeButtonsGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.settings.name);
                         });

// A stop after a column: the pass calls CancelRender and returns false, the columns up to the
// stop hold the render, every later column is as it was, on any number of threads.
TEST(DomeButtons, StopLeavesLaterColumnsAsTheyWere) {
    const RenderColors col = samples::sampleColors();
    const RenderBuffers start = goldenBuffers(col.keys, 96, 64);
    const PassSettings settings{EffectSettings{}, col};
    RenderBuffers whole = start;
    ASSERT_TRUE(renderDome(whole, settings, 2));
    int stopColumn = 1;
    while (columnPercent(stopColumn, 96) <= 40) ++stopColumn;
    for (int threads : {1, 2, 8}) {
        RenderBuffers b = start;
        fakes::RecordingRenderView view;
        RenderJob job(view, b);
        job.setThreadCount(threads);
        view.onPump = [&] {
            if (job.perCompl() > 40) job.requestStop();
        };
        EXPECT_FALSE(renderDomeButtons(b, settings, b.edgeMapPixels, job, 2));
        EXPECT_EQ(view.statusTexts, QStringList{QStringLiteral("Operation Cancelled.")});
        for (int y = 1; y <= 64; ++y) {
            for (int x = 1; x <= 96; ++x) {
                const int32_t want = x <= stopColumn ? out(whole, x, y) : out(start, x, y);
                ASSERT_EQ(out(b, x, y), want) << threads << " threads, at " << x << "," << y;
            }
        }
        EXPECT_NE(b.outputPixels, start.outputPixels);
    }
}
