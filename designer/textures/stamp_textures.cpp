#include "stamp_textures.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

#include "designer/raster/layers.h"
#include "platform/numeric.h"

namespace textures {

namespace {

// Rounded halves to even, held far inside int so that sums of a few of them cannot overflow.
inline int cint(double v) { return platform::roundClamped<int>(v, -(1 << 28), 1 << 28); }

// The pixel probe: the place moved onto the nearest pixel of the image, then the grey stored.
inline void probeWrite(raster::PixelBuffer& texture, int x, int y, uint8_t grey) {
    raster::clampCursor(x, y, texture.width(), texture.height());
    texture.setGrey(x, y, grey);
}

// Int(100 / n * i), 0 where it has no value.
inline int stepPercent(double i, double n) { return platform::floorTo<int>(100.0 / n * i).value_or(0); }

// The end of a step: progress, and when a stop was asked for, the cancel. False: leave.
bool stepDone(raster::RenderJob& job, int percent) {
    job.updateProgress(percent);
    if (!job.killIt()) return true;
    job.cancelRender();
    return false;
}

}  // namespace

int petriSteps(int density) { return density > 256 ? 0 : (256 - density) * 4 + 1; }

void petriWalker(raster::PixelBuffer& texture, const double* draws, int steps) {
    const int w = texture.width();
    const int h = texture.height();
    float x = float(draws[0] * (w + 32) - 16);
    float y = float(draws[1] * (h + 32) - 16);
    const float base = float(draws[2] * 240);
    // CInt(2 * Rnd - 1) for a draw in [0, 1): -1, 0 or 1, halves to 0.
    auto move = [](double r) {
        const double m = 2 * r - 1;
        return m < -0.5 ? -1.0f : m > 0.5 ? 1.0f : 0.0f;
    };
    // The walker stays within 16 + steps of the image, and the grey within 0 to 256: both round
    // without a range check.
    auto whole = [](float v) { return int(platform::roundHalfEven(v)); };
    for (int t = 0; t < steps; ++t) {
        const double* step = draws + 3 + 3 * t;
        x = x + move(step[0]);
        int xpos = whole(x);
        y = y + move(step[1]);
        int ypos = whole(y);
        raster::clampCursor(xpos, ypos, w, h);
        texture.setGrey(xpos, ypos, uint8_t(std::min(whole(float(step[2] * 16 + base)), 255)));
    }
}

void TexPetriDish(TextureContext& ctx) {
    raster::RenderJob& job = ctx.job;
    raster::PixelBuffer& texture = ctx.texture;
    job.previewX = 1;
    job.previewY = 5;
    const int d = ctx.settings.effectDensity;
    const double walkers = d * (double(texture.height()) * texture.width()) / 20000;
    texture.fillGrey(255);
    job.pumpEvents();
    ctx.random.seedFromClock();
    const int steps = petriSteps(d);
    std::vector<double> draws(3 + 3 * std::size_t(steps));
    for (long long o = 0; o <= walkers; ++o) {
        ctx.random.fill(draws.data(), draws.size());
        petriWalker(texture, draws.data(), steps);
        job.updateProgress(stepPercent(double(o), walkers));
        job.pumpEvents();
        if (job.killIt()) {
            job.cancelRender();
            return;
        }
    }
}

void oldBoneMark(raster::PixelBuffer& texture, const double* draws) {
    const float x = float(texture.width() * draws[0]);
    const float y = float(texture.height() * draws[1]);
    const float reach = float(draws[2] * 12);
    const int o = cint(draws[3] * 128);
    const uint8_t scratch = uint8_t(255 - o);
    const int across = cint(x);
    const int down = cint(y);
    for (int i = cint(x - reach); i <= across; ++i) probeWrite(texture, i, down, scratch);
    const int above = cint(y - 1);
    for (int i = cint(x - 2); i <= across; ++i) probeWrite(texture, i, above, scratch);
    probeWrite(texture, across, down, uint8_t(128 - o));
    const int a = cint(draws[4] * 32);
    const int right = cint(x + 1);
    const int below = cint(y + 1);
    probeWrite(texture, right, down, uint8_t(255 - a));
    probeWrite(texture, across, below, uint8_t(255 - a));
    probeWrite(texture, right, below, uint8_t(cint(a / 2.0 + (255 - a))));
}

void TexOldBone(TextureContext& ctx) {
    raster::RenderJob& job = ctx.job;
    const int c = ctx.settings.effectDensity;
    job.pumpEvents();
    const double marks = (c / 2000.0 + 0.002) * (double(ctx.texture.height()) * ctx.texture.width());
    ctx.texture.fillGrey(192);
    double draws[5];
    for (long long k = 0; k <= marks; ++k) {
        ctx.random.fill(draws, 5);
        oldBoneMark(ctx.texture, draws);
        if (!job.columnDone(stepPercent(double(k), marks), double(k))) return;
    }
}

FurCoatLayout::FurCoatLayout(int density, int width, int height)
    // At least 2, as every density from 1 up gives, so that each column moves left.
    : s_(std::max(2, cint((density + 64) / 28.0))),
      length_(float(2 * s_)),
      thick_(density < 4 ? 1 : 2),
      step_(255.0f / (length_ + float(thick_))),
      height_(height),
      floor_(-(float(2 * s_) + length_)),
      xcol_(width + 2 * s_) {}

void FurCoatLayout::start(double draw) { ytop_ = cint(-(draw + 2 * s_ + length_)); }

void FurCoatLayout::nextStrand(double rowDraw, double columnDraw) {
    y_ = cint(s_ * rowDraw + ytop_);
    ytop_ = y_;
    x_ = cint(2 * s_ * columnDraw + (xcol_ - s_));
}

void FurCoatLayout::nextColumn(double draw) {
    ytop_ = cint(-(draw + 2 * s_ + length_));
    xcol_ = cint(xcol_ - s_ / 2.0);
}

void FurCoatLayout::drawStrand(raster::PixelBuffer& texture, int x, int y) const {
    const int run = cint(length_);
    for (int j = 0; j <= run; ++j) {
        const float v = std::min(float(j) * step_, 255.0f);
        if (x + j > 0) probeWrite(texture, x + j, y + j, platform::roundByte(v));
    }
    const int tip = run + 1;
    if (x + tip <= 0) return;
    for (int q = 0; q <= thick_; ++q) {
        const float v = std::min(float(tip) * step_ + float(q) * step_, 255.0f);
        probeWrite(texture, x + tip, y + tip + q, platform::roundByte(v));
    }
}

void TexFurCoat(TextureContext& ctx) {
    raster::RenderJob& job = ctx.job;
    const int w = ctx.texture.width();
    FurCoatLayout layout(ctx.settings.effectDensity, w, ctx.texture.height());
    ctx.texture.fillGrey(192);
    layout.start(ctx.random.next());
    for (;;) {
        const double rowDraw = ctx.random.next();
        layout.nextStrand(rowDraw, ctx.random.next());
        layout.drawStrand(ctx.texture, layout.x(), layout.y());
        if (layout.belowImage()) layout.nextColumn(ctx.random.next());
        if (layout.done()) return;
        const int percent = platform::floorTo<int>((w - layout.columnStart()) * (100.0 / w)).value_or(0);
        if (!job.columnDone(percent, layout.columnStart() + 89)) return;
    }
}

long long decoupageStampCount(int width, int height, int patternWidth, int patternHeight) {
    const double patternPixels = double(patternWidth) * patternHeight;
    if (!(patternPixels > 0)) return 0;
    return platform::roundTo<long long>(double(height) * width / patternPixels * 100 + 100).value_or(0);
}

namespace {

// The pattern as the stamps use it: the grey (red + green + blue) / 3 of each pixel from column
// 1 and row 1 on (counted from 0), row by row; negative for black, which is left out.
struct StampPattern {
    explicit StampPattern(const raster::PixelBuffer& pattern)
        : columns(std::max(pattern.width() - 1, 0)), rows(std::max(pattern.height() - 1, 0)) {
        greys.reserve(std::size_t(columns) * std::size_t(rows));
        for (int j = 1; j <= rows; ++j) {
            const uint8_t* p = pattern.row(j + 1) + 4;
            for (int i = 1; i <= columns; ++i, p += 4) {
                const int sum = p[0] + p[1] + p[2];
                greys.push_back(sum == 0 ? -1.0 : sum / 3.0);
            }
        }
    }
    double grey(int i, int j) const { return greys[std::size_t(j - 1) * std::size_t(columns) + std::size_t(i - 1)]; }
    // No pixel a stamp writes: none used, or black wherever used.
    bool blank() const { return std::none_of(greys.begin(), greys.end(), [](double g) { return g >= 0; }); }

    int columns;
    int rows;
    std::vector<double> greys;
};

// Stamps the pattern; returns the area it may have changed, in picture coordinates. A pattern
// one pixel wide or high has nothing to stamp.
QRect stamp(raster::PixelBuffer& texture, const StampPattern& pattern, int density, const double* draws) {
    if (pattern.greys.empty()) return {};
    const int w = texture.width();
    const int h = texture.height();
    const int pw = pattern.columns + 1;
    const int ph = pattern.rows + 1;
    const float f = float(density / 128.0 * 1.5 * draws[0]);
    const int ox = cint((w + pw) * draws[1] - pw);
    const int oy = cint((h + ph) * draws[2] - ph);
    // The pixels the probe reaches, from the pattern's first column and row used to its last.
    const QRect area(QPoint(std::clamp(1 + ox, 1, w) - 1, std::clamp(1 + oy, 1, h) - 1),
                     QPoint(std::clamp(pattern.columns + ox, 1, w) - 1, std::clamp(pattern.rows + oy, 1, h) - 1));
    if (ox >= 0 && oy >= 0 && pattern.columns + ox <= w && pattern.rows + oy <= h) {
        // Wholly inside: every pattern pixel has a texture pixel of its own, so the order of
        // the stores does not show, and rows are written along.
        for (int j = 1; j <= pattern.rows; ++j) {
            uint8_t* p = texture.row(j + oy) + std::size_t(ox) * 4;
            const double* greys = &pattern.greys[std::size_t(j - 1) * std::size_t(pattern.columns)];
            for (int i = 0; i < pattern.columns; ++i, p += 4) {
                if (greys[i] < 0) continue;
                p[0] = p[1] = p[2] = platform::roundByte(greys[i] * f);
            }
        }
        return area;
    }
    for (int i = 1; i <= pattern.columns; ++i) {
        for (int j = 1; j <= pattern.rows; ++j) {
            const double grey = pattern.grey(i, j);
            if (grey < 0) continue;
            probeWrite(texture, i + ox, j + oy, platform::roundByte(grey * f));
        }
    }
    return area;
}

}  // namespace

void decoupageStamp(raster::PixelBuffer& texture, const raster::PixelBuffer& pattern, int density,
                    const double* draws) {
    stamp(texture, StampPattern(pattern), density, draws);
}

void TexPatternDecoupage(TextureContext& ctx) {
    raster::RenderJob& job = ctx.job;
    job.previewX = -1;
    const int d = ctx.settings.effectDensity;
    const raster::PixelBuffer* pattern = ctx.pattern;
    if (!pattern || pattern->isEmpty()) return;
    ctx.random.seedFromClock();
    const int w = ctx.texture.width();
    const int h = ctx.texture.height();
    const long long stamps = decoupageStampCount(w, h, pattern->width(), pattern->height());
    const StampPattern greys(*pattern);
    if (greys.blank()) {
        // The stamps would change nothing: the walk ends as after its last stamp.
        job.pumpEvents();
        stepDone(job, stepPercent(double(stamps), double(stamps)));
        return;
    }
    std::vector<QRect> changed;
    long long last = 0;
    double draws[3];
    for (long long c = 0; c <= stamps; ++c) {
        ctx.random.fill(draws, 3);
        const QRect area = stamp(ctx.texture, greys, d, draws);
        const int percent = stepPercent(double(c), double(stamps));
        // The document shows the texture every ten stamps: only what they changed is copied.
        if (ctx.layers) changed.push_back(area);
        if (c > last + 9) {
            if (ctx.layers)
                for (const QRect& r : changed) raster::textureToPicture(ctx.texture, *ctx.layers, r);
            changed.clear();
            last = c;
        }
        job.pumpEvents();
        if (!stepDone(job, percent)) return;
    }
}

}  // namespace textures
