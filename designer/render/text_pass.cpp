#include "text_pass.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "designer/render/edge_scan.h"
#include "platform/numeric.h"

namespace render {
namespace {

using Rgb = std::array<uint8_t, 3>;

// The eight rays in the order their samples are summed.
constexpr int kRays[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// The pass over one set of buffers. The walk writes only text pixels and a ray that is not
// clamped ends on a pixel that is not text, so every text pixel a ray samples is a border
// pixel reached by clamping. Those are looked up as the serial walk would meet them: the
// value this run gives them when they come earlier in visiting order, the value they had
// before the run otherwise. Everything else a ray reads is never written by the pass.
class TextWalk {
public:
    TextWalk(const raster::PixelBuffer& tpl, const raster::PixelBuffer& tex, raster::PixelBuffer& out, int w, int h,
             const KeyColors& keys, const SkinColor& colour, const TextPassParams& p, int threads)
        : tex_(tex), out_(out), w_(w), h_(h), colour_(colour), p_(p), text_(std::size_t(w) * std::size_t(h)),
          before_(std::size_t(2 * (w + h))), after_(std::size_t(2 * (w + h))) {
        const uint32_t textKey = pixelWordOf(keys.text);
        const uint32_t glowKey = pixelWordOf(keys.glow);
        raster::forEachPiece(threads, h, [&](int first, int last) {
            for (int y = first; y <= last; ++y) {
                const uint8_t* t = tpl.row(y);
                uint8_t* m = text_.data() + std::size_t(y - 1) * std::size_t(w);
                for (int x = 0; x < w; ++x) {
                    const uint32_t c = pixelWordAt(t + std::size_t(x) * 4);
                    m[x] = uint8_t(c == textKey || c == glowKey);
                }
            }
        });
        // The border's text pixels: their bytes before the run, then, in visiting order,
        // their bytes after it.
        auto eachBorderText = [&](auto&& f) {
            for (int x = 1; x <= w_; ++x) {
                const bool edgeColumn = x == 1 || x == w_;
                for (int y = 1; y <= h_; y = (edgeColumn || y == h_) ? y + 1 : h_)
                    if (isText(x, y)) f(x, y);
            }
        };
        eachBorderText([&](int x, int y) { before_[borderIndex(x, y)] = outAt(x, y); });
        eachBorderText([&](int x, int y) { after_[borderIndex(x, y)] = shade(x, y); });
    }

    // Columns first..last, each text pixel from its rays (border pixels from the table).
    void band(int first, int last, int* top) const {
        for (int y = 1; y <= h_; ++y) {
            const uint8_t* m = text_.data() + std::size_t(y - 1) * std::size_t(w_);
            uint8_t* o = out_.row(y);
            const bool edgeRow = y == 1 || y == h_;
            for (int x = first; x <= last; ++x) {
                if (!m[x - 1]) continue;
                if (y < top[x]) top[x] = y;
                const Rgb c = edgeRow || x == 1 || x == w_ ? after_[borderIndex(x, y)] : shade(x, y);
                uint8_t* px = o + std::size_t(x - 1) * 4;
                px[2] = c[0];
                px[1] = c[1];
                px[0] = c[2];
            }
        }
    }

private:
    bool isText(int x, int y) const { return text_[std::size_t(y - 1) * std::size_t(w_) + std::size_t(x - 1)] != 0; }

    Rgb outAt(int x, int y) const {
        const uint8_t* px = out_.row(y) + std::size_t(x - 1) * 4;
        return {px[2], px[1], px[0]};
    }

    // Place of a border pixel in the border tables: left column, right column, top row, bottom row.
    std::size_t borderIndex(int x, int y) const {
        if (x == 1) return std::size_t(y - 1);
        if (x == w_) return std::size_t(h_ + y - 1);
        if (y == 1) return std::size_t(2 * h_ + x - 1);
        return std::size_t(2 * h_ + w_ + x - 1);
    }

    // What the serial walk reads at (sx, sy) while it renders (x, y).
    Rgb sampleAt(int sx, int sy, int x, int y) const {
        if (!isText(sx, sy)) return outAt(sx, sy);
        const bool earlier = sx < x || (sx == x && sy < y);
        return earlier ? after_[borderIndex(sx, sy)] : before_[borderIndex(sx, sy)];
    }

    // Red, green and blue of the text pixel (x, y).
    Rgb shade(int x, int y) const {
        float red = 0, green = 0, blue = 0;
        int count = 0;
        for (const auto& ray : kRays) {
            int px = x + ray[0];
            int py = y + ray[1];
            // A ray whose first step leaves the image gives no sample.
            if (px < 1 || py < 1 || px > w_ || py > h_) continue;
            while (isText(px, py)) {
                int nx = px + ray[0];
                int ny = py + ray[1];
                const bool clamped = raster::clampCursor(nx, ny, w_, h_);
                px = nx;
                py = ny;
                if (clamped) break;
            }
            const Rgb s = sampleAt(px, py, x, y);
            red += float(s[0]);
            green += float(s[1]);
            blue += float(s[2]);
            ++count;
        }
        const float a = count > 0 ? (red + green + blue) / float(count) : 0.0f;
        const uint8_t* tx = tex_.row(y) + std::size_t(x - 1) * 4;
        const float t = float((int(tx[2]) + int(tx[1]) + int(tx[0])) / 3.0);
        float v = a * p_.opacity + t * (1.0f - p_.opacity);
        v = v / 384.0f;
        v = v * p_.brightness;
        v = (1.0f - p_.clarity) * v + p_.clarity;
        return {platform::roundByte(double(v * colour_.red)), platform::roundByte(double(v * colour_.green)),
                platform::roundByte(double(v * colour_.blue))};
    }

    const raster::PixelBuffer& tex_;
    raster::PixelBuffer& out_;
    int w_;
    int h_;
    SkinColor colour_;
    TextPassParams p_;
    std::vector<uint8_t> text_;  // 1 for Text and Glow-Text pixels, row by row
    std::vector<Rgb> before_;
    std::vector<Rgb> after_;
};

}  // namespace

TextPassParams textPassParams(const raster::EffectSettings& s) {
    TextPassParams p;
    p.clarity = float(raster::clampSlider19(9, s.textClarity) / 100.0);
    p.brightness = float(raster::clampSlider19(10, s.textBrightness) / 50.0);
    p.opacity = float(raster::clampSlider19(11, s.textOpacity) / 100.0);
    return p;
}

bool renderText(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                raster::RenderJob& job) {
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    const TextPassParams p = textPassParams(settings.effects);
    startPass(job, QStringLiteral("Rendering Text..."), H);

    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers);
    const int w = extent.width;
    const int h = extent.height;
    std::optional<TextWalk> walk;
    if (w >= 1 && h >= 1)
        walk.emplace(buffers.templatePixels, buffers.texturePixels, out, w, h, settings.colors.keys,
                          settings.colors.text, p, job.threadCount());
    auto band = [&](int first, int last, int* top) {
        if (walk && first <= w) walk->band(first, std::min(last, w), top);
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

}  // namespace render
