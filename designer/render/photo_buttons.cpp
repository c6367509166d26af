/*
 * Shades photo-skin button pixels by a bevel level, or paints them plain for the blank kind.
 * photoBevelParams turns the sliders into a start level, a reach and an effect strength. An
 * AreaCounts over the template, keyed by the three button colours, answers probe counts around a
 * pixel. photoRingSides collects the per-side probe counts for each ring, and photoBevelLevel
 * folds them into a level divided by 128. That level multiplies the photo tone of each channel.
 * The pass reuses a level from the left neighbour or the pixel above whenever their ring sides
 * match.
 */
#include "photo_buttons.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "designer/render/edge_scan.h"
#include "designer/render/photo_tone.h"
#include "platform/numeric.h"

namespace render {
namespace {

// Outside probes along a row from column x0 to x1 (any of them past the image moved onto its
// border column): those inside the image, plus the border pixel once for each probe moved onto it.
int rowProbes(const AreaCounts& c, int row, int x0, int x1) {
    // Example with w = 100: probes from x0 = -2 to x1 = 4 include three that fall left of the
    // image. When column 1 is outside, min(4, 0) + 2 + 1 = 3 extra counts go to it.
    const int w = c.width();
    int n = c.count(x0, row, x1, row);
    if (x0 < 1 && c.outside(1, row)) n += std::min(x1, 0) - x0 + 1;
    // The max covers spans that start past the image. For x0 = 96 and x1 = 104 on w = 100, 104 -
    // 101 + 1 = 4 probes land on column 100.
    if (x1 > w && c.outside(w, row)) n += x1 - std::max(x0, w + 1) + 1;
    return n;
}
int columnProbes(const AreaCounts& c, int column, int y0, int y1) {
    const int h = c.height();
    int n = c.count(column, y0, column, y1);
    if (y0 < 1 && c.outside(column, 1)) n += std::min(y1, 0) - y0 + 1;
    if (y1 > h && c.outside(column, h)) n += y1 - std::max(y0, h + 1) + 1;
    return n;
}

// level + level x Effect x factor x (TotalDist - d) / TotalDist, once per probe, left to right.
void bevelSteps(double& level, const PhotoBevelParams& p, double factor, int d, int probes) {
    // Each probe multiplies the level by 1 + effect x factor x (T - d) / T. With T = 6, ring 1
    // weighs 5/6 and ring 6 weighs 0.
    for (int i = 0; i < probes; ++i) level = level + level * p.effect * factor * (p.totalDist - d) / p.totalDist;
}

const char* stageOf(PhotoButtons kind) {
    switch (kind) {
    case PhotoButtons::Up: return "Rendering Up Buttons...";
    case PhotoButtons::Down: return "Rendering Down Buttons...";
    case PhotoButtons::Blank: break;
    }
    return "Rendering Blank Buttons...";
}

}  // namespace

PhotoBevelParams photoBevelParams(const raster::EffectSettings& s, bool pressed) {
    using raster::clampSlider;
    PhotoBevelParams p;
    // Slider 5 = 50 gives 127.5, which rounds half to even to 128.
    p.start = int(platform::roundHalfEven(clampSlider(5, s.skinBrightness) * 2.55));
    const int width = clampSlider(3, s.edgeWidth);
    p.totalDist = width + 1;
    const double half = width + 0.5;
    // With edge width 5, half is 5.5 and the divisor is 30.25 x 0.005 = 0.15125.
    p.effect = (clampSlider(4, s.edgeDepth) / 1000.0) / (half * half * 0.005);
    p.pressed = pressed;
    return p;
}

RingSides ringSides(const AreaCounts& c, int x, int y, int d) {
    const int w = c.width();
    const int h = c.height();
    RingSides r;
    // When a ring's row or column falls off the image, it is moved onto the border line. Each side
    // still spans the full 2d + 1 probes, so corners count on both of their sides.
    r.top = rowProbes(c, std::clamp(y - d, 1, h), x - d, x + d);
    r.bottom = rowProbes(c, std::clamp(y + d, 1, h), x - d, x + d);
    r.left = columnProbes(c, std::clamp(x - d, 1, w), y - d, y + d);
    r.right = columnProbes(c, std::clamp(x + d, 1, w), y - d, y + d);
    return r;
}

// Ring TotalDist would weigh 0 in bevelSteps, so only rings 1 to TotalDist - 1 are kept. With
// width 5 that gives 5 rings.
int photoBevelRings(const PhotoBevelParams& p) { return int(p.totalDist) - 1; }

bool photoRingSides(const PhotoBevelParams& p, const AreaCounts& c, int x, int y, RingSides* rings) {
    const int last = photoBevelRings(p);
    // Rings nearer than the first square that holds an outside pixel find none.
    const int first = c.nearestSquare(x, y, last);
    if (first == 0) return false;
    for (int d = 1; d < first; ++d) rings[d - 1] = RingSides{};
    for (int d = first; d <= last; ++d) rings[d - 1] = ringSides(c, x, y, d);
    return true;
}

double photoBevelLevel(const PhotoBevelParams& p, const RingSides* rings) {
    // The sides come in ring order, each index d - 1.
    double level = p.start;
    for (int d = 1; d <= photoBevelRings(p); ++d) {
        const RingSides& r = rings[d - 1];
        bevelSteps(level, p, 1.05, d, r.top);
        // Only the down pass adds the extra darkening, and only for rings 1 to 4, on the top and
        // left sides.
        if (p.pressed && d < 5) bevelSteps(level, p, -2.05, d, r.top);
        bevelSteps(level, p, -1.05, d, r.bottom);
        bevelSteps(level, p, 1.0, d, r.left);
        if (p.pressed && d < 5) bevelSteps(level, p, -2.0, d, r.left);
        bevelSteps(level, p, -1.0, d, r.right);
    }
    // Dividing by 128 turns the 0 to 255 level into a factor around 1 for photoToneByte.
    return level / 128;
}

double photoBevelLevel(const PhotoBevelParams& p, const AreaCounts& c, int x, int y) {
    std::vector<RingSides> rings(std::size_t(std::max(photoBevelRings(p), 0)));
    // This gives the same value as the interior level used by the pass, so it takes the same
    // bytes.
    if (!photoRingSides(p, c, x, y, rings.data())) return double(p.start) / 128;
    return photoBevelLevel(p, rings.data());
}

bool renderPhotoButtons(raster::RenderBuffers& buffers, const PassSettings& settings, raster::RenderJob& job,
                        PhotoButtons kind) {
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    // Up passes StartEvents::None; down and blank pass Once.
    startPass(job, QString::fromLatin1(stageOf(kind)), H,
              kind == PhotoButtons::Up ? StartEvents::None : StartEvents::Once);
    const bool bevel = kind != PhotoButtons::Blank;
    const PhotoBevelParams p = photoBevelParams(settings.effects, kind == PhotoButtons::Down);
    const PhotoTone tone = photoTone(settings.effects, PhotoToneSource::Buttons);
    // The bytes of every pixel whose level stays b0 / 128 (all of them without a bevel).
    const double interior = double(p.start) / 128;
    // The bevel kinds use the double overload at the interior level. This keeps table bytes
    // identical to photoToneByte with level == interior.
    const PhotoToneTable inside = bevel ? photoToneTable(tone, interior) : photoToneTable(tone);

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    const raster::PixelBuffer& tex = buffers.texturePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers);
    const KeyColors& keys = settings.colors.keys;
    const uint32_t buttonKey = pixelWordOf(keys.buttons);
    const uint32_t textKey = pixelWordOf(keys.text);
    const uint32_t glowKey = pixelWordOf(keys.glow);
    auto outsideButtons = [=](uint32_t c) { return c != buttonKey && c != textKey && c != glowKey; };
    std::unique_ptr<AreaCounts> counts;
    // The counts are built only when a bevel is drawn; the blank kind never reads them.
    if (bevel)
        counts = std::make_unique<AreaCounts>(tpl, extent.width, extent.height,
                                              std::initializer_list<uint32_t>{buttonKey, textKey, glowKey},
                                              job.threadCount());

    const std::size_t rings = std::size_t(std::max(photoBevelRings(p), 0));
    auto band = [&](int first, int last, int* top) {
        last = std::min(last, extent.width);
        // A band lying wholly past the extent has nothing to do.
        if (first > last) return;
        // The level is a function of the ring sides alone, which pixels along a straight edge
        // share: the sides and level of the pixel before in the row and above in the column.
        const std::size_t columns = std::size_t(last - first + 1);
        // These caches belong to one band. The before entry carries over across rows, but reuse
        // needs full equality, so a stale entry only misses.
        std::vector<RingSides> sides(rings);
        std::vector<RingSides> before(rings), above(rings * columns);
        bool haveBefore = false;
        double levelBefore = interior;
        std::vector<char> haveAbove(columns, 0);
        std::vector<double> levelAbove(columns, interior);
        for (int y = 1; y <= extent.height; ++y) {
            const uint8_t* t = tpl.row(y);
            const uint8_t* s = tex.row(y);
            uint8_t* o = out.row(y);
            for (int x = first; x <= last; ++x) {
                const std::size_t at = std::size_t(x - 1) * 4;
                const uint32_t c = pixelWordAt(t + at);
                // Bevel kinds shade Buttons pixels only. The blank kind paints Buttons, Text and
                // Glow-Text alike.
                if (bevel ? c != buttonKey : outsideButtons(c)) continue;
                if (y < top[x]) top[x] = y;
                double level = interior;
                if (bevel && photoRingSides(p, *counts, x, y, sides.data())) {
                    const std::size_t col = std::size_t(x - first);
                    RingSides* up = above.data() + col * rings;
                    // The level depends only on the ring sides, so equal sides give an equal level
                    // without recomputing.
                    if (haveBefore && std::equal(sides.begin(), sides.end(), before.begin())) {
                        level = levelBefore;
                    } else if (haveAbove[col] && std::equal(sides.begin(), sides.end(), up)) {
                        level = levelAbove[col];
                    } else {
                        level = photoBevelLevel(p, sides.data());
                    }
                    // The caches are updated only for pixels that had an outside pixel in reach.
                    before = sides;
                    haveBefore = true;
                    levelBefore = level;
                    std::copy(sides.begin(), sides.end(), up);
                    haveAbove[col] = 1;
                    levelAbove[col] = level;
                }
                // An exact match with interior reuses the table, which holds the same bytes the
                // per-channel path would give.
                if (level == interior) {
                    applyTone(inside, s + at, o + at);
                    continue;
                }
                // Channels 3, 2 and 1 are red, green and blue at byte offsets 2, 1 and 0.
                o[at + 2] = photoToneByte(tone, s[at + 2], 3, level);
                o[at + 1] = photoToneByte(tone, s[at + 1], 2, level);
                o[at] = photoToneByte(tone, s[at], 1, level);
            }
        }
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

bool renderPhotoUpButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                          raster::RenderJob& job) {
    // These wrappers drop the edge map so all three share the pass table's signature.
    return renderPhotoButtons(buffers, settings, job, PhotoButtons::Up);
}
bool renderPhotoDownButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                            raster::RenderJob& job) {
    return renderPhotoButtons(buffers, settings, job, PhotoButtons::Down);
}
bool renderPhotoBlankButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                             raster::RenderJob& job) {
    return renderPhotoButtons(buffers, settings, job, PhotoButtons::Blank);
}

}  // namespace render
