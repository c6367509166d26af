/*
 * Renders gel buttons. GelRayWalker sorts template pixels into button, text (text or glow key) or
 * neither. For a pixel it walks eight rays, spaced 45 degrees from the light, until a probe leaves
 * both classes, giving each ray's length, which rays crossed a button and whether text casts a
 * shadow. Per-parity probe offsets make these walks fast, and so do run tables for rays that
 * follow one neighbour direction. GelWalk turns the lengths into lens, shading, reflection, centre
 * and down terms and blends the gel, texture, state and shine colours into the output.
 */
#include "gel_buttons.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform/numeric.h"

namespace render {
namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
// Eight rays 45 degrees apart cover a full turn, starting at the light direction.
constexpr int kRays = 8;
constexpr int kStep = 45;
// The eight neighbour directions.
constexpr int kDirX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kDirY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
// A run word packs the run length in its low 15 bits and a has-button flag in the top bit.
constexpr uint16_t kRunLength = 0x7FFF;
constexpr uint16_t kRunHasButton = 0x8000;

// A colour number split into red, green and blue (its low three bytes).
struct Rgb {
    float red, green, blue;
};
// The low byte is red, the next green and the third blue; higher bits are dropped.
Rgb split(int32_t colour) {
    const uint32_t c = uint32_t(colour);
    return {float(c & 0xFFu), float((c >> 8) & 0xFFu), float((c >> 16) & 0xFFu)};
}

// The angle of ray `ray` in radians, from the light direction L in degrees (single precision).
float rayAngle(int ray, float light) { return float(double(float(ray * kStep) + light) * kDegToRad); }

// Offset of a probe v = k * sin (or cos) away: round(x - v) - x for x modulo 2 = parity; false
// when that may depend on x beyond its parity.
bool probeOffset(double v, int parity, int& offset) {
    // With v = n + f, x - v = (x - n) - f, so unless f is 0.5 or near it the rounded result is x -
    // n or x - n - 1 for any x. Example: v = 2.3 gives offset -2; v = -1.5 with even x gives 2,
    // since x + 1.5 rounds half to even as x + 2.
    const double n = std::floor(v);
    const double f = v - n;  // exact
    const int whole = int(n);
    if (f == 0.5) {
        // x - n - 0.5 exactly: the even one of x - n - 1 and x - n.
        offset = ((parity + whole) & 1) == 0 ? -whole : -whole - 1;
        return true;
    }
    // x - v is rounded to a double first; well away from the half nothing it does can matter.
    if (std::fabs(f - 0.5) <= 0x1p-30) return false;
    offset = f < 0.5 ? -whole : -whole - 1;
    return true;
}

}  // namespace

// Turns the settings' angle around: 45 gives 315.
float gelLightDegrees(double degrees) { return float(360.0 - degrees); }

// Offsets for steps 0 to steps, for even and odd x (dx) and y (dy), with entry 0 zero. regular
// turns false at the first step whose offset depends on more than parity, and the loop stops
// there, leaving later entries zero.
RaySteps raySteps(double sinTheta, double cosTheta, int steps) {
    RaySteps r;
    for (int p = 0; p < 2; ++p) {
        r.dx[std::size_t(p)].assign(std::size_t(steps) + 1, 0);
        r.dy[std::size_t(p)].assign(std::size_t(steps) + 1, 0);
    }
    for (int k = 1; k <= steps && r.regular; ++k) {
        const double vx = double(k) * sinTheta;
        const double vy = double(k) * cosTheta;
        for (std::size_t p = 0; p < 2 && r.regular; ++p) {
            r.regular = probeOffset(vx, int(p), r.dx[p][std::size_t(k)]) &&
                        probeOffset(vy, int(p), r.dy[p][std::size_t(k)]);
        }
    }
    return r;
}

// Builds the padded class mask in parallel row pieces, then for each ray its sine, cosine and last
// step. Regular rays get flattened offsets for the four parities, and straight lines while the
// image is small enough. Run tables come last, one for each direction a line uses.
GelRayWalker::GelRayWalker(const raster::PixelBuffer& tpl, int w, int h, const KeyColors& keys, float lightDegrees,
                           int shadowAt, int threads, bool probeByProbe)
    : w_(w), h_(h), shadowAt_(shadowAt), stride_(w + 2 * kPad) {
    // The classes, with a frame of "neither" around the image: a probe that leaves the image
    // ends its walk as a probe on a pixel of neither class does.
    mask_.assign(std::size_t(stride_) * std::size_t(h + 2 * kPad), 0);
    const int32_t button = keys.buttons, text = keys.text, glow = keys.glow;
    raster::forEachPiece(threads, h, [&](int first, int last) {
        for (int y = first; y <= last; ++y) {
            uint8_t* m = mask_.data() + std::ptrdiff_t(y - 1 + kPad) * stride_ + kPad;
            for (int x = 1; x <= w; ++x) {
                // Only keys.buttons sets kButton; text and glow both set kText, and every other
                // colour stays zero.
                const int32_t c = tpl.colorAt(x, y);
                m[x - 1] = uint8_t((c == button ? kButton : 0) | (c == text || c == glow ? kText : 0));
            }
        }
    });
    for (int ray = 0; ray < kRays; ++ray) {
        const double theta = double(rayAngle(ray, lightDegrees));
        sin_[std::size_t(ray)] = std::sin(theta);
        cos_[std::size_t(ray)] = std::cos(theta);
        // The first step at which a probe lies outside the image from every pixel: each walk
        // ends there at the latest.
        const double s = std::fabs(sin_[std::size_t(ray)]), c = std::fabs(cos_[std::size_t(ray)]);
        // Either |sin| or |cos| is at least about 0.707, so a step reaching w + 1 or h + 1 comes
        // before this cap. At that step every probe is outside the image, whatever the starting
        // pixel.
        const int cap = 4 * (w + h) + 16;
        int last = 0;
        for (int k = 1; k <= cap; ++k) {
            if (double(k) * s >= w + 1 || double(k) * c >= h + 1) {
                last = k;
                break;
            }
        }
        // With probeByProbe, or when a ray's offsets depend on more than parity, regular_ stays
        // false and the ray is walked by plainWalk.
        const RaySteps steps = last > 0 && !probeByProbe ? raySteps(sin_[std::size_t(ray)], cos_[std::size_t(ray)], last) : RaySteps{false, {}, {}};
        regular_[std::size_t(ray)] = steps.regular;
        if (!steps.regular) continue;
        // Run lengths live in 15 bits, so lines and runs are built only while no run can reach
        // kRunLength.
        if (std::max(w, h) < kRunLength) buildLines(ray, steps, last);
        // p holds x parity in bit 0 and y parity in bit 1; each entry is dy * stride_ + dx into
        // the padded mask.
        for (std::size_t p = 0; p < 4; ++p) {
            std::vector<int32_t>& out = steps_[std::size_t(ray)][p];
            out.resize(std::size_t(last) + 1);
            for (std::size_t k = 0; k <= std::size_t(last); ++k)
                out[k] = int32_t(std::ptrdiff_t(steps.dy[p >> 1][k]) * stride_ + steps.dx[p & 1][k]);
        }
    }
    // Only directions that some line uses get a run table, built once however many rays or
    // parities share it.
    std::vector<int> wanted;
    for (const auto& ray : lines_)
        for (const Line& line : ray)
            if (line.direction >= 0 && std::find(wanted.begin(), wanted.end(), line.direction) == wanted.end())
                wanted.push_back(line.direction);
    raster::forEachPiece(threads, int(wanted.size()), [&](int first, int last) {
        for (int i = first; i <= last; ++i) buildRuns(wanted[std::size_t(i - 1)]);
    });
}

// For each parity, keeps the ray as a Line when step 1 moves to one of the eight neighbours and
// every later step probes that multiple of it or the next one. firstStep[j] is the first step that
// probes j neighbours away.
void GelRayWalker::buildLines(int ray, const RaySteps& steps, int last) {
    for (std::size_t p = 0; p < 4; ++p) {
        const std::vector<int>& dx = steps.dx[p & 1];
        const std::vector<int>& dy = steps.dy[p >> 1];
        const int ex = dx[1], ey = dy[1];
        if (std::abs(ex) > 1 || std::abs(ey) > 1 || (ex == 0 && ey == 0)) continue;
        Line line;
        line.firstStep.push_back(0);
        bool straight = true;
        int m = 0;
        for (std::size_t k = 1; k <= std::size_t(last) && straight; ++k) {
            // The multiple of (ex, ey) this step probes, if it is one.
            const int mk = ex != 0 ? dx[k] * ex : dy[k] * ey;
            // Example: sine 0 and cosine 1 probe y - k, so dy runs 0, -1, -2 and firstStep runs 0,
            // 1, 2. A diagonal with offsets 0, 1, 1, 2 probes its first neighbour twice, so
            // firstStep records 0, 1, 3.
            straight = dx[k] == mk * ex && dy[k] == mk * ey && (mk == m || mk == m + 1);
            if (straight && mk == m + 1) line.firstStep.push_back(int32_t(k));
            m = mk;
        }
        if (!straight) continue;
        for (int d = 0; d < 8; ++d)
            if (kDirX[d] == ex && kDirY[d] == ey) line.direction = d;
        lines_[std::size_t(ray)][p] = std::move(line);
    }
}

// For every pixel, counts the consecutive classed pixels that follow it in the given direction,
// starting at its neighbour, and flags whether any is a button. Example: two classed pixels, then
// a neither pixel to the right, give length 2 for direction (1, 0).
void GelRayWalker::buildRuns(int direction) {
    const int ex = kDirX[direction], ey = kDirY[direction];
    runs_[std::size_t(direction)].reset(new uint16_t[std::size_t(w_) * std::size_t(h_)]);
    uint16_t* run = runs_[std::size_t(direction)].get();
    // Each pixel from its neighbour that way, which is done first.
    for (int i = 0; i < h_; ++i) {
        // Rows and columns run against the direction, so the neighbour's run is final before it is
        // read.
        const int y = ey > 0 ? h_ - i : i + 1;
        for (int j = 0; j < w_; ++j) {
            const int x = ex > 0 ? w_ - j : j + 1;
            const int qx = x + ex, qy = y + ey;
            uint16_t v = 0;
            if (qx >= 1 && qx <= w_ && qy >= 1 && qy <= h_) {
                const uint8_t cls = classAt(qx, qy);
                if (cls) {
                    const uint16_t q = run[std::size_t(qy - 1) * std::size_t(w_) + std::size_t(qx - 1)];
                    v = uint16_t(((q & kRunLength) + 1) | ((cls & kButton) || (q & kRunHasButton) ? kRunHasButton : 0));
                }
            }
            run[std::size_t(y - 1) * std::size_t(w_) + std::size_t(x - 1)] = v;
        }
    }
}

// Rounds each probe position half to even, as probeOffset assumes, and returns the first step
// outside the image or on a neither pixel; met collects the classes crossed.
int GelRayWalker::plainWalk(int ray, int x, int y, uint8_t& met, bool& text) const {
    const double s = sin_[std::size_t(ray)], c = cos_[std::size_t(ray)];
    for (int k = 1;; ++k) {
        const double px = platform::roundHalfEven(double(x) - double(k) * s);
        const double py = platform::roundHalfEven(double(y) - double(k) * c);
        if (!(px >= 1 && px <= w_ && py >= 1 && py <= h_)) return k;
        const uint8_t cls = classAt(int(px), int(py));
        // A text pixel is classed, so the walk goes on past the shadow step.
        if (ray == 0 && k == shadowAt_ && (cls & kText)) text = true;
        if (!cls) return k;
        met |= cls;
    }
}

// For each ray, uses a Line with its run table when possible, then regular flattened offsets, then
// plainWalk.
GelRays GelRayWalker::walk(int x, int y) const {
    GelRays r;
    const uint8_t* base = at(x, y);
    const std::size_t parity = std::size_t(x & 1) | std::size_t((y & 1) << 1);
    for (int ray = 0; ray < kRays; ++ray) {
        uint8_t met = 0;
        int k = 1;
        const Line& line = lines_[std::size_t(ray)][parity];
        const uint16_t run =
            line.direction < 0 ? 0 : runs_[std::size_t(line.direction)][std::size_t(y - 1) * std::size_t(w_) + std::size_t(x - 1)];
        // The walk along a line ends at the first pixel after the run, or past the border.
        const std::size_t end = std::size_t(run & kRunLength) + 1;
        // end is the line multiple of the first pixel past the run, and its first step is the
        // ray's length. When end is beyond the recorded steps, the offset scan is used instead.
        if (line.direction >= 0 && end < line.firstStep.size()) {
            k = line.firstStep[end];
            // Run tables record only buttons, so text is not added to met here; only met's kButton
            // bit is used.
            met = (run & kRunHasButton) ? kButton : 0;
            if (ray == 0 && k > shadowAt_ && (base[steps_[0][parity][std::size_t(shadowAt_)]] & kText)) r.shadow = true;
        } else if (regular_[std::size_t(ray)]) {
            const int32_t* d = steps_[std::size_t(ray)][parity].data();
            for (uint8_t cls; (cls = base[d[k]]) != 0; ++k) met |= cls;
            if (ray == 0 && k > shadowAt_ && (base[d[shadowAt_]] & kText)) r.shadow = true;
        } else {
            k = plainWalk(ray, x, y, met, r.shadow);
        }
        r.length[std::size_t(ray)] = k;
        // Adds the kButton bit for each ray whose walk crossed a button pixel; GelWalk asks for at
        // least 4 before drawing text.
        r.hits += met & kButton;
    }
    return r;
}

// Reads each slider through clampSlider19 and scales the percentage sliders by 1/100; lensK is 5
// over the lens slider.
GelParams gelParams(const raster::EffectSettings& s, int mode) {
    using raster::clampSlider19;
    GelParams p;
    p.light = gelLightDegrees(s.lightAngle);
    p.refraction = float(clampSlider19(12, s.gelRefraction));
    p.lensK = float(5.0 / clampSlider19(13, s.gelLensEffect));
    p.contrast = float(clampSlider19(18, s.gelRefractionContrast) / 100.0);
    p.rw = float(clampSlider19(14, s.gelReflectionWidth));
    p.ro = float(clampSlider19(15, s.gelReflectionOffset));
    p.shadowAt = clampSlider19(16, s.gelTextShadow);
    p.texTrans = float(clampSlider19(17, s.gelTextureTrans) / 100.0);
    p.refl = float(clampSlider19(19, s.gelReflection) / 100.0);
    p.shineText = float(clampSlider19(20, s.gelShineOverText) / 100.0);
    p.renderText = s.renderGelText;
    // Mode 2 adds the edge width for the down fade, always renders text, widens the reflection by
    // one and offsets the texture sample.
    if (mode == 2) {
        p.edgeW = float(raster::clampSlider(3, s.edgeWidth));
        p.renderText = 1;
        p.rw += 1.0f;
        // The texture is sampled two pixels towards the light, rounded: up and left at 315.
        p.texDy = int(platform::roundHalfEven(2.0 * std::cos(double(p.light) * kDegToRad)));
        // Example: light 315 gives texDy round(1.414) = 1 and texDx round(-1.414) = -1.
        p.texDx = int(platform::roundHalfEven(2.0 * std::cos(double(p.light - 90.0f) * kDegToRad)));
    }
    return p;
}

namespace {

// The per-ray constants of the lens and reflection scan.
struct RayWeights {
    std::array<float, kRays> toLight{};  // cos of the ray's angle from the light
    std::array<float, kRays> lens{};     // 4 towards the light, 0 (taken as 1E-16) away from it
};
// Rays count from the light: ray 0 gets toLight 1 and lens 4, ray 2 about 0 and 2, and ray 4 gets
// -1 and 0. That 0 becomes 1E-16, so dividing by it gives a quotient too large to win the minimum.
RayWeights rayWeights() {
    RayWeights w;
    for (int ray = 0; ray < kRays; ++ray) {
        const float cs = float(std::cos(double(ray * kStep) * kDegToRad));
        w.toLight[std::size_t(ray)] = cs;
        float l = (1.0f - std::fabs((cs - 1.0f) / 2.0f)) * 4.0f;
        if (l == 0) l = 1E-16f;
        w.lens[std::size_t(ray)] = l;
    }
    return w;
}

// Holds references to the pass's parameters, walker and buffers, plus the colours split once.
// pixel writes only button pixels and, when taken, text pixels.
class GelWalk {
public:
    GelWalk(const GelParams& p, const RenderColors& colors, int mode, const GelRayWalker& rays,
            const raster::PixelBuffer& tex, raster::PixelBuffer& out, int w, int h)
        : p_(p), mode_(mode), rays_(rays), tex_(tex), out_(out), w_(w), h_(h), weights_(rayWeights()),
          shine_(split(colors.shine)), gel_(split(colors.gelButtons)), gelText_(split(colors.gelText)),
          state_(split(mode == 2 ? colors.downGel : colors.activeGel)),
          takeText_(p.shineText > 0 || p.renderText == 1) {}

    // Pixels do not depend on one another: the band is walked row by row, along the buffers.
    void band(int first, int last, int* top) const {
        for (int y = 1; y <= h_; ++y)
            for (int x = first; x <= std::min(last, w_); ++x) pixel(x, y, top);
    }

private:
    void pixel(int x, int y, int* top) const {
        const uint8_t cls = rays_.classAt(x, y);
        const bool isText = (cls & GelRayWalker::kText) != 0;
        // Text is drawn only when shine goes over it or when it is rendered in the gel text
        // colour.
        if (!(cls & GelRayWalker::kButton) && !(isText && takeText_)) return;
        const GelRays g = rays_.walk(x, y);
        const std::array<int, 8>& R = g.length;
        const float shadow = g.shadow ? 0.75f : 1.0f;

        // Lens and reflection scan.
        const float ro = p_.ro, rw = p_.rw;
        // m starts above any qualifying length, so it keeps that value when no ray is short
        // enough.
        float m = ro + 2.0f * rw + 1.0f;
        double sw = 0, swc = 0;
        float lens = 1;
        for (std::size_t a = 0; a < kRays; ++a) {
            const float len = float(R[a]);
            if (len <= ro + 2.0f * rw) {
                if (len < m) m = len;
                // The weight falls linearly from 1 at length ro + 1 to 0 at ro + 2rw + 1; swc / sw
                // is the weighted mean cosine to the light.
                const float w = 1.0f - ((len - ro) - 1.0f) / (2.0f * rw);
                swc += double(weights_.toLight[a] * w);
                sw += double(w);
            }
            const float q = (len / (weights_.lens[a] * p_.lensK)) / p_.refraction;
            if (q < lens) lens = q;
        }
        lens = (lens - 1.0f) * p_.contrast;
        // Example: R[0] 6 towards the light and R[4] 2 away give (1 + 0.5) * 0.5 + 0.5 = 1.25.
        // Equal lengths give 1, and lower values are raised to 1.
        float shade = (1.0f - float(R[4] - R[0]) / float(R[4] + R[0])) * 0.5f + 0.5f;
        if (shade < 1) shade = 1;
        float r = 0;
        if (sw > 0 && m > ro) {
            const float mc = float(swc / sw);
            if (ro < m && m < ro + 2.0f * rw) {
                // Folding m about ro + rw makes a tent. With ro 2 and rw 3, m 5 gives r 1, and m 7
                // folds to 3, giving 1/3.
                if (m > ro + rw) m = (ro + rw) - (m - (ro + rw));
                r = (m - ro) / rw;
            }
            r = 2.0f * r * mc * p_.refl;
            if (r < 0) r = 0;
        }

        uint8_t* px = out_.row(y) + std::size_t(x - 1) * 4;
        float c[3];
        if (isText) {
            r = r * p_.shineText;
            // A text pixel with fewer button rays than that is left as it was.
            if (g.hits < 4) return;
            if (p_.renderText == 1) {
                c[0] = gelText_.red, c[1] = gelText_.green, c[2] = gelText_.blue;
            } else {
                c[0] = px[2], c[1] = px[1], c[2] = px[0];
            }
        } else {
            float centre = 0;
            if (mode_ >= 1) {
                float sum = 0;
                // Each opposite pair adds 1 minus its difference over its mean. Four equal pairs
                // give 4/3, clamped to 1, so a pixel in the middle takes the full state colour.
                for (std::size_t a = 0; a < 4; ++a)
                    sum += 1.0f - float(std::abs(R[a] - R[a + 4])) / (float(R[a] + R[a + 4]) / 2.0f);
                centre = std::clamp(sum / 3.0f, 0.0f, 1.0f);
            }
            float down = 1;
            // Within edgeW of the edge towards the light, the down button darkens in proportion to
            // R[0].
            if (mode_ == 2 && !(float(R[0]) > p_.edgeW)) down = float(R[0]) / p_.edgeW;
            const float b = (shade + lens) * shadow * down;
            c[0] = gel_.red * b, c[1] = gel_.green * b, c[2] = gel_.blue * b;
            int tx = x - p_.texDx, ty = y - p_.texDy;
            raster::clampCursor(tx, ty, w_, h_);
            const uint8_t* t = tex_.row(ty) + std::size_t(tx - 1) * 4;
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = c[ch] * (float(int(t[2 - ch]) - 128) / 128.0f * p_.texTrans * (1.0f + lens) + 1.0f);
            if (mode_ >= 1) {
                const float st[3] = {state_.red, state_.green, state_.blue};
                for (int ch = 0; ch < 3; ++ch) c[ch] = (1.0f - centre) * c[ch] + centre * st[ch];
            }
        }
        const float sh[3] = {shine_.red, shine_.green, shine_.blue};
        for (int ch = 0; ch < 3; ++ch) c[ch] = (1.0f - r) * c[ch] + r * sh[ch];
        // top[x] keeps the smallest row written as a button pixel in column x.
        if (!isText && y < top[x]) top[x] = y;
        px[2] = platform::roundByte(double(c[0]));
        px[1] = platform::roundByte(double(c[1]));
        px[0] = platform::roundByte(double(c[2]));
    }

    // These are references: the params, the walker and the buffers must outlive the GelWalk, as
    // they do in renderGelButtons.
    const GelParams& p_;
    int mode_;
    const GelRayWalker& rays_;
    const raster::PixelBuffer& tex_;
    raster::PixelBuffer& out_;
    int w_, h_;
    RayWeights weights_;
    Rgb shine_, gel_, gelText_, state_;
    bool takeText_;
};

}  // namespace

// Builds the walker and GelWalk once, only for a non-empty extent, and runColumnBands hands the
// column bands to GelWalk::band. A mode of 1 or more adds the state colour blend, and mode 2 adds
// the down terms.
bool renderGelButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                      raster::RenderJob& job, int mode) {
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    startPass(job, QStringLiteral("Rendering Gel Buttons..."), H);
    const GelParams p = gelParams(settings.effects, mode);

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    const raster::PixelBuffer& tex = buffers.texturePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers);
    const int w = extent.width;
    const int h = extent.height;
    std::unique_ptr<GelRayWalker> rays;
    std::unique_ptr<GelWalk> walk;
    if (w >= 1 && h >= 1) {
        rays = std::make_unique<GelRayWalker>(tpl, w, h, settings.colors.keys, p.light, p.shadowAt, job.threadCount());
        walk = std::make_unique<GelWalk>(p, settings.colors, mode, *rays, tex, out, w, h);
    }
    auto band = [&](int first, int last, int* top) {
        if (walk) walk->band(first, last, top);
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

}  // namespace render
