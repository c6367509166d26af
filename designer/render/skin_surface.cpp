#include "skin_surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "designer/render/edge_scan.h"
#include "designer/render/repeated_blocks.h"
#include "designer/render/surface_shade.h"

namespace render {
namespace {

constexpr double kPi = std::numbers::pi;

// The angle of the neighbour (dx, dy) as the scan measures it.
float angleOf(int dx, int dy) {
    float theta = float(std::atan(double(dx) / (double(dy) + 1E-22)));
    if (dy < 0) theta = float(double(theta) + kPi);
    else if (dx <= 0) theta = float(double(theta) + 2.0 * kPi);
    return theta;
}

// The same, from a table worked out once for the offsets within the widest reach of the slider.
float offsetAngle(int dx, int dy) {
    static const int widest = raster::clampSlider(3, INT_MAX);
    static const int side = 2 * widest + 1;
    static const std::vector<float> table = [] {
        std::vector<float> angles(std::size_t(side) * std::size_t(side));
        for (int y = -widest; y <= widest; ++y)
            for (int x = -widest; x <= widest; ++x) angles[std::size_t((y + widest) * side + x + widest)] = angleOf(x, y);
        return angles;
    }();
    if (std::abs(dx) > widest || std::abs(dy) > widest) return angleOf(dx, dy);
    return table[std::size_t((dy + widest) * side + dx + widest)];
}

// The neighbours of the edge scan at one dx into the plan, with the weights the scan computes
// for each; neighbours beyond the reach are left out, as the scan skips them.
void scanOffsetsAt(const SkinSurfaceParams& p, int mode, int dx, ScanPlan& plan) {
    const int D = p.reach;
    for (int dy = -D; dy <= D; ++dy) {
        // The distance first: the angle of a neighbour beyond the reach is never used.
        const double ax = 10.0 * std::abs(dx);
        const double ay = 10.0 * std::abs(dy);
        float d = float(std::sqrt(ax * ax + ay * ay) / (10.0 * p.totalDistance));
        if (!(d > 0 && d <= 1)) continue;
        d = 1.0f - d;
        const float theta = offsetAngle(dx, dy);
        const float w = float(std::cos(double(p.lightAngle - theta)));
        float v = float(double(d * w) * p.bevelDepth);
        if (mode == 3 && w < 0 && d > 0.5) v = float(double(v) - double(v) * ((double(d) - 0.5) * 25.0));
        float glow = 0;
        if (mode == 2) glow = p.activeGlow * d;
        else if (mode == 3) glow = p.downGlow * d;
        // A neighbour that adds nothing to either sum changes nothing.
        if (v == 0 && glow == 0) continue;
        plan.add(dx, dy, v, glow);
    }
    plan.finish(dx);
}

// The tables a region pixel's colour is looked up in: S for each sum of a texture pixel's three
// channels (0 to 765), the level flags per texture byte, and the bytes of a pixel without an
// edge scan (I = 1, g = 0), which depend only on its sum and level flags.
class ShadeTables {
public:
    ShadeTables(const SkinSurfaceParams& p, const raster::EffectSettings& settings, const SkinColor& skin,
                const SkinColor& text, bool glowing)
        : shade_(766), unscanned_(766 * 8 * 3) {
        constants_.damping = p.colourDamping;
        constants_.brightness = p.brightness;
        constants_.skin[0] = skin.red;
        constants_.skin[1] = skin.green;
        constants_.skin[2] = skin.blue;
        constants_.text[0] = text.red;
        constants_.text[1] = text.green;
        constants_.text[2] = text.blue;
        constants_.level[0] = p.redLevel;
        constants_.level[1] = p.greenLevel;
        constants_.level[2] = p.blueLevel;
        constants_.glowing = glowing;
        for (int sum = 0; sum <= 765; ++sum) {
            float t = float(sum / 3.0);
            if (p.autolevel != 0 && t < p.threshold) t = p.autolevel;
            shade_[std::size_t(sum)] = (t / 128.0f - 1.0f) * p.textureContrast + (1.0f - p.textureContrast);
        }
        // A channel takes its level when the texture's channel is below the threshold and its
        // check box is set: red on bit 1, green on bit 2, blue on bit 4.
        for (int v = 0; v < 256; ++v) {
            const bool below = float(v) < p.threshold;
            levelBits_[0][std::size_t(v)] = uint8_t(below && settings.adjustRed == 1);
            levelBits_[1][std::size_t(v)] = uint8_t((below && settings.adjustGreen == 1) << 1);
            levelBits_[2][std::size_t(v)] = uint8_t((below && settings.adjustBlue == 1) << 2);
        }
        for (int sum = 0; sum <= 765; ++sum)
            for (int levels = 0; levels < 8; ++levels) shadeOne(constants_, 1, 0, shade(sum), levels, unscannedBytes(sum, levels));
    }

    // The level flags of a texture pixel (B, G, R bytes).
    int levels(const uint8_t* bgr) const { return levelBits_[0][bgr[2]] | levelBits_[1][bgr[1]] | levelBits_[2][bgr[0]]; }

    // Red, green and blue of a pixel without an edge scan.
    const uint8_t* unscanned(int sum, int levels) const {
        return unscanned_.data() + (std::size_t(sum) * 8 + std::size_t(levels)) * 3;
    }

    // The shade S of a texture pixel from the sum of its channels.
    float shade(int sum) const { return shade_[std::size_t(sum)]; }
    const ShadeConstants& constants() const { return constants_; }

private:
    uint8_t* unscannedBytes(int sum, int levels) { return unscanned_.data() + (std::size_t(sum) * 8 + std::size_t(levels)) * 3; }

    ShadeConstants constants_;
    std::vector<float> shade_;
    std::vector<uint8_t> unscanned_;
    std::array<std::array<uint8_t, 256>, 3> levelBits_{};
};

// One mode of the pass over the buffers: the mask and scan plan of the region, the shade
// tables, and the walk of a band of columns row by row in runs of lanes.
class SurfaceWalk {
public:
    SurfaceWalk(const raster::PixelBuffer& tpl, const raster::PixelBuffer& tex, const raster::PixelBuffer& map,
                raster::PixelBuffer& out, int w, int h, int mode, const NeighbourMask& mask, const ScanPlan& plan,
                const ShadeTables& tables)
        : tpl_(tpl), tex_(tex), map_(map), out_(out), w_(w), h_(h), mode_(mode),
          mapped_(map.width() >= w && map.height() >= h), mask_(mask), plan_(plan), scans_(!plan.none()), tables_(tables),
          scan_(laneScan()), shade_(laneShade()) {}

    // A band's rows firstRow..lastRow (firstRow is 1 + k * kScanRows) in blocks of kScanRows
    // rows, each block in runs of lanes, so that the buffers are read along their rows.
    void band(int first, int last, int firstRow, int lastRow, int* top) const {
        if (first > w_) return;
        const int right = std::min(last, w_);
        MarkedRows marked(mask_, right - first + 1);
        RepeatedBlocks repeated(mask_, first, right - first + 1);
        const int bottom = std::min(lastRow, h_);
        if (scans_) marked.start(first, firstRow);
        const bool mapsSkips = mode_ < 2 && mapped_;
        // The rows a block ahead are fetched early: each row of a band lies on pages of its own.
        const std::size_t from = std::size_t(first - 1) * 4;
        const std::size_t bytes = std::size_t(right - first + 1) * 4;
        for (int y = firstRow; y <= bottom; y += kScanRows) {
            for (int r = y + kScanRows; r < y + 2 * kScanRows && r <= bottom; ++r) {
                for (std::size_t i = 0; i < bytes; i += 64) {
                    __builtin_prefetch(tex_.row(r) + from + i);
                    __builtin_prefetch(out_.row(r) + from + i, 1);
                    if (mapsSkips) __builtin_prefetch(map_.row(r) + from + i);
                }
            }
            if (scans_ && y > firstRow) marked.next(y);
            const int rows = std::min(kScanRows, bottom - y + 1);
            for (int x0 = first; x0 <= right; x0 += kScanLanes)
                runOfBlock(x0, (x0 - first) / kScanLanes, std::min(kScanLanes, right - x0 + 1), y, rows, marked, repeated,
                           top);
        }
    }

private:
    // One run of lanes over the rows of a block: their line pixels, then which of their region
    // pixels scan, their sums when any does and a marked pixel is within reach, then each region
    // pixel.
    void runOfBlock(int x0, int run, int lanes, int y, int rows, const MarkedRows& marked, RepeatedBlocks& repeated,
                    int* top) const {
        uint32_t inRegion[kScanRows] = {};
        uint32_t wanted[kScanRows] = {};
        uint32_t anyRegion = 0, anyWanted = 0;
        for (int r = 0; r < rows; ++r) {
            const uint8_t* at = mask_.at(x0, y + r);
            // Line pixels keep the template's colour on the form area.
            if (mode_ == 0) {
                uint8_t* o = out_.row(y + r) + std::size_t(x0 - 1) * 4;
                const uint8_t* t = tpl_.row(y + r) + std::size_t(x0 - 1) * 4;
                for (uint32_t lines = laneBits(at, kMaskLine, lanes); lines; lines &= lines - 1) {
                    const std::size_t lane = std::size_t(std::countr_zero(lines));
                    std::memcpy(o + lane * 4, t + lane * 4, 3);
                }
            }
            inRegion[r] = laneBits(at, kMaskRegion, lanes);
            anyRegion |= inRegion[r];
        }
        if (!anyRegion) return;
        // The texture is read ahead of the sums, so that its values are in memory when the
        // shading loads them as vectors.
        RowTexture texture[kScanRows];
        for (int r = 0; r < rows; ++r)
            if (inRegion[r]) readTexture(x0, y + r, inRegion[r], texture[r], top);

        // The sums of a block this one repeats, else those of its scan when a marked pixel is
        // within reach and some region pixel scans.
        const BlockSums* sums = nullptr;
        bool near = false;
        const MarkedWindow window = marked.window(x0);
        if (scans_) {
            sums = repeated.repeat(run, y);
            if (!sums) near = marked.anyMarked(window);
        }
        if (sums || near) {
            for (int r = 0; r < rows; ++r) {
                wanted[r] = wantedLanes(x0, lanes, y + r, inRegion[r]);
                anyWanted |= wanted[r];
            }
        }
        if (!sums && anyWanted) {
            BlockSums& kept = repeated.keep(run, y);
            scan_(mask_.at(x0, y), mask_.rowStep(), plan_, window, kept.I, kept.g);
            sums = &kept;
        }
        for (int r = 0; r < rows; ++r)
            if (inRegion[r])
                shadeRow(x0, y + r, inRegion[r], sums ? wanted[r] : 0, sums ? sums->I + r * kScanLanes : nullptr,
                         sums ? sums->g + r * kScanLanes : nullptr, texture[r]);
    }

    // The region lanes of a row that scan: with an edge map in modes 0 and 1, those it does not
    // skip.
    uint32_t wantedLanes(int x0, int lanes, int y, uint32_t inRegion) const {
        if (mode_ >= 2 || !mapped_) return inRegion;
        // The map's third byte of each lane's pixel.
        const uint8_t* m = map_.row(y) + std::size_t(x0 - 1) * 4;
        uint32_t skipped = 0;
#if defined(__SSE2__)
        if (lanes == kScanLanes) {
            for (int quarter = 0; quarter < 4; ++quarter) {
                const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + 16 * quarter));
                const __m128i third = _mm_and_si128(_mm_srli_epi32(pixels, 16), _mm_set1_epi32(0xFF));
                const __m128i skips = _mm_cmpgt_epi32(third, _mm_set1_epi32(1));
                skipped |= uint32_t(_mm_movemask_ps(_mm_castsi128_ps(skips))) << (4 * quarter);
            }
            return inRegion & ~skipped;
        }
#endif
        for (int lane = 0; lane < lanes; ++lane) skipped |= uint32_t(m[std::size_t(lane) * 4 + 2] > 1) << lane;
        return inRegion & ~skipped;
    }

    // What the texture gives each region pixel of a row of a run: its shade S, level flags and
    // channel sum; lanes outside the region hold 0.
    struct RowTexture {
        float S[kScanLanes] = {};
        uint8_t levels[kScanLanes] = {};
        uint16_t sum[kScanLanes] = {};
    };
    void readTexture(int x0, int y, uint32_t inRegion, RowTexture& t, int* top) const {
        const int md = mode_;
        const ShadeTables& tables = tables_;
        const uint8_t* level = tex_.row(y) + std::size_t(x0 - 1) * 4;
        // Mode 3 shades from the pixel one left and up, held inside the image.
        const uint8_t* shadeFrom = tex_.row(md == 3 ? std::max(1, y - 1) : y);
        for (uint32_t bits = inRegion; bits; bits &= bits - 1) {
            const int lane = std::countr_zero(bits);
            const int x = x0 + lane;
            if (y < top[x]) top[x] = y;
            const uint8_t* sp = shadeFrom + std::size_t((md == 3 ? std::max(1, x - 1) : x) - 1) * 4;
            const int sum = int(sp[0]) + int(sp[1]) + int(sp[2]);
            t.sum[lane] = uint16_t(sum);
            t.levels[lane] = uint8_t(tables.levels(level + std::size_t(lane) * 4));
            t.S[lane] = tables.shade(sum);
        }
    }

    // The region pixels of one row of a run: the scanned lanes from their sums, the others as
    // without an edge scan.
    void shadeRow(int x0, int y, uint32_t inRegion, uint32_t scanned, const float* scannedI, const float* scannedG,
                  const RowTexture& t) const {
        uint8_t* o = out_.row(y) + std::size_t(x0 - 1) * 4;
        if (scanned) shade_(tables_.constants(), scanned, scannedI, scannedG, t.S, t.levels, o);
        // Locals, not members: the byte stores below could otherwise alias them.
        const ShadeTables& tables = tables_;
        for (uint32_t bits = inRegion & ~scanned; bits; bits &= bits - 1) {
            const int lane = std::countr_zero(bits);
            const uint8_t* bytes = tables.unscanned(t.sum[lane], t.levels[lane]);
            uint8_t* px = o + std::size_t(lane) * 4;
            px[2] = bytes[0];
            px[1] = bytes[1];
            px[0] = bytes[2];
        }
    }

    const raster::PixelBuffer& tpl_;
    const raster::PixelBuffer& tex_;
    const raster::PixelBuffer& map_;
    raster::PixelBuffer& out_;
    int w_;
    int h_;
    int mode_;
    bool mapped_;
    const NeighbourMask& mask_;
    const ScanPlan& plan_;
    bool scans_;  // some neighbour has a term
    const ShadeTables& tables_;
    LaneScan scan_;
    LaneShade shade_;
};

}  // namespace

QString skinSurfaceStage(int mode) {
    switch (mode) {
    case 1: return QStringLiteral("Rendering Up Buttons...");
    case 2: return QStringLiteral("Rendering Active Buttons...");
    case 3: return QStringLiteral("Rendering Down Buttons...");
    default: return QStringLiteral("Rendering Form Area...");
    }
}

float lightAngleRadians(double degrees) { return float((360.0 - degrees) * kPi / 180.0); }

SkinSurfaceParams skinSurfaceParams(const raster::EffectSettings& s, const RenderColors& colors, int mode) {
    using raster::clampSlider;
    SkinSurfaceParams p;
    p.reach = clampSlider(3, s.edgeWidth);
    p.totalDistance = p.reach;
    const double half = p.totalDistance * p.totalDistance / 2.0;
    p.bevelDepth = clampSlider(4, s.edgeDepth) / 5.0 / half;
    p.textureContrast = float(clampSlider(2, s.textureContrast) / 200.0);
    p.brightness = float(clampSlider(5, s.skinBrightness) / 50.0);
    p.threshold = float(clampSlider(10, s.textureThreshold) / 100.0 * 255.0);
    p.redLevel = varianceLevel(clampSlider(11, s.redLevel));
    p.greenLevel = varianceLevel(clampSlider(12, s.greenLevel));
    p.blueLevel = varianceLevel(clampSlider(13, s.blueLevel));
    p.activeGlow = float(clampSlider(14, s.activeButton) / 50.0 / half);
    p.downGlow = float(clampSlider(15, s.mouseDown) / 50.0 / half);
    const int cR = s.adjustRed == 1;
    const int cG = s.adjustGreen == 1;
    const int cB = s.adjustBlue == 1;
    if (s.autolevelOut == 1 && (cR || cG || cB)) p.autolevel = (float(cR) * p.redLevel + float(cG) * p.greenLevel + float(cB) * p.blueLevel) * 192.0f;
    p.lightAngle = lightAngleRadians(s.lightAngle);
    p.indentedText = s.indentedText;
    if (s.autoTone) {
        const SkinColor& skin = mode == 0 ? colors.formArea : colors.buttons;
        p.colourDamping = double(384.0f / (skin.red + skin.green + skin.blue));
    }
    return p;
}

bool renderSkinSurface(raster::RenderBuffers& buffers, const PassSettings& passSettings, const raster::PixelBuffer& edgeMap,
                       raster::RenderJob& job, int mode) {
    const raster::EffectSettings& settings = passSettings.effects;
    const RenderColors& colors = passSettings.colors;
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    startPass(job, skinSurfaceStage(mode), H);
    const SkinSurfaceParams p = skinSurfaceParams(settings, colors, mode);

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    const raster::PixelBuffer& tex = buffers.texturePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers);
    const int w = extent.width;
    const int h = extent.height;

    const KeyColors& keys = colors.keys;
    const SkinColor& skin = mode == 0 ? colors.formArea : colors.buttons;
    const bool glowing = mode >= 2;
    std::unique_ptr<NeighbourMask> mask;
    ScanPlan plan;
    std::optional<ShadeTables> tables;
    if (w >= 1 && h >= 1) {
        const NeighbourMask::Keys maskKeys{pixelWordOf(mode == 0 ? keys.back : keys.buttons),
                                           pixelWordOf(keys.back),
                                           pixelWordOf(keys.flat),
                                           pixelWordOf(keys.buttons),
                                           pixelWordOf(keys.display),
                                           pixelWordOf(keys.text),
                                           pixelWordOf(keys.glow),
                                           p.indentedText,
                                           glowing};
        // The neighbours' weights, in pieces of columns, and the tables are worked out while
        // other threads build the mask.
        const int columns = 2 * p.reach + 1;
        const int pieces = std::min(columns, 2 * std::max(job.threadCount(), 1) - 1);
        plan = ScanPlan(p.reach, glowing);
        std::vector<std::function<void()>> alongside;
        alongside.push_back([&] { tables.emplace(p, settings, skin, colors.text, glowing); });
        for (int piece = 0; piece < pieces; ++piece) {
            alongside.push_back([&, piece] {
                const int first = -p.reach + columns * piece / pieces;
                const int last = -p.reach + columns * (piece + 1) / pieces - 1;
                for (int dx = first; dx <= last; ++dx) scanOffsetsAt(p, mode, dx, plan);
            });
        }
        mask = std::make_unique<NeighbourMask>(tpl, w, h, p.reach, maskKeys, job.threadCount(), alongside);
    }
    std::unique_ptr<SurfaceWalk> walk;
    if (mask) walk = std::make_unique<SurfaceWalk>(tpl, tex, edgeMap, out, w, h, mode, *mask, plan, *tables);
    auto band = [&](int first, int last, int firstRow, int lastRow, int* top) {
        if (walk) walk->band(first, last, firstRow, lastRow, top);
    };
    return raster::runColumnBands(job, W, H, kScanRows, band, &out);
}

}  // namespace render
