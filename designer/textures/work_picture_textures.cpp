/*
 * Draws five grey texture styles onto the work picture and loads the texture from it. Each Tex
 * entry point hands its draw routine the context's random source as the draw and the job for
 * progress. It calls textureFromPicture only when drawing reached the end, except Pinstripe, which
 * always loads. The draw routines take their draws in a fixed order, so a scripted source gives a
 * repeatable picture. speakerSpots, pinstripe and reptileScale turn the one density slider into
 * each style's own parameters.
 */
#include "work_picture_textures.h"

#include <cmath>

#include "draw_numbers.h"
#include "picture_delivery.h"
#include "platform/numeric.h"

namespace textures {

namespace {

using raster::greyColor;
using raster::pictureCoord;

// The clear colour of Pinstripe and Reptile. Reptile also treats a pixel beyond the picture as
// this colour.
constexpr int32_t kWhite = 0xFFFFFF;

// After a step that can be stopped: false, with CancelRender, when a stop was asked for.
bool goOn(raster::RenderJob& job) {
    if (!job.killIt()) return true;
    job.cancelRender();
    return false;
}

}  // namespace

bool drawMosaic(raster::PixelBuffer& picture, int density, const DrawSource& draw, raster::RenderJob& job) {
    const float s = float(density);
    const int W = picture.width(), H = picture.height();
    for (float x = 1; x <= float(W); x += s) {
        for (float y = 1; y <= float(H); y += s) {
            // Greys run from 59 to just under 255; a draw of 0.5 gives 0.5 * 196 + 59 = 157.
            const float g = single(draw()) * 196 + 59;
            raster::fillBox(picture, pictureCoord(x), pictureCoord(y), pictureCoord(x + s), pictureCoord(y + s),
                            greyColor(g));
        }
        // columnDone reports the percent and column and says whether to go on. On false the
        // texture is not loaded.
        if (!job.columnDone(percent(100.0 / W * x), x)) return false;
    }
    return true;
}

void TexMosaic(TextureContext& ctx) {
    if (drawMosaic(ctx.picture->pixels, ctx.settings.effectDensity, [&] { return ctx.random.next(); }, ctx.job))
        textureFromPicture(ctx);
}

bool drawRadialSpread(raster::PixelBuffer& picture, int density, const DrawSource& draw, raster::RenderJob& job) {
    const float c = float(density);
    const int W = picture.width(), H = picture.height();
    // R is the larger side, which exceeds the half-diagonal, so the last rings reach the corners.
    const int R = H < W ? W : H;
    const int cx = pictureCoord(W / 2.0), cy = pictureCoord(H / 2.0);
    for (float r = 0; r <= float(R); r += 0.25f) {
        // One draw per ring, and the density is the darkest grey: density 100 with a draw of 0.5
        // gives 100 + 0.5 * 155 = 177.5.
        const float g = c + single(draw()) * (255 - c);
        raster::drawCircle(picture, cx, cy, pictureCoord(r), greyColor(g));
        job.updateProgress(percent(r * (100.0 / R)));
        if (!goOn(job)) return false;
    }
    return true;
}

void TexRadialSpread(TextureContext& ctx) {
    ctx.job.pumpEvents();
    ctx.job.previewX = -1;
    if (drawRadialSpread(ctx.picture->pixels, ctx.settings.effectDensity, [&] { return ctx.random.next(); },
                         ctx.job))
        textureFromPicture(ctx);
}

SpeakerSpots speakerSpots(int density) {
    // Tests evenness by rounding half to even. For 7, 3.5 rounds to 4 and 8 differs from 7, so the
    // density is odd: radius 2, spacing 6. For 8, the radius is 1 and the spacing 4.
    const bool even = platform::roundHalfEven(density / 2.0) * 2 == density;
    const int r = even ? 1 : 2;
    return {r, 2 * (r + 1)};
}

bool drawSpeakerSpots(raster::PixelBuffer& picture, int density, const DrawSource& draw, raster::RenderJob& job) {
    const auto [r, p] = speakerSpots(density);
    const int W = picture.width(), H = picture.height();
    raster::fillPicture(picture, 0xEFEFEF);
    bool shifted = true;  // alt = 0: the first column is not shifted
    // Columns and rows run over twice the picture's size, and progress and previewX are scaled to
    // match.
    for (float x = 1; x <= float(2 * W); x += float(p)) {
        // Toggled before each column, so the first column is unshifted and every second one drops
        // by radius + 1.
        shifted = !shifted;
        for (float y = 0; y <= float(2 * H); y += float(p)) {
            const float g = float(density) * single(draw()) + 16;
            const int cx = pictureCoord(x), cy = pictureCoord(shifted ? y + float(r) + 1 : y);
            // Each spot is filled black, then ringed in a grey from 16 up to 16 + density.
            raster::fillCircle(picture, cx, cy, r, 0);
            raster::drawCircle(picture, cx, cy, r, greyColor(g));
        }
        job.previewX = x / 2;
        job.updateProgress(platform::roundTo<int>(x * (100.0 / (2.0 * W))).value_or(0));
        if (!goOn(job)) return false;
    }
    return true;
}

void TexSpeakerSpots(TextureContext& ctx) {
    if (drawSpeakerSpots(ctx.picture->pixels, ctx.settings.effectDensity, [&] { return ctx.random.next(); },
                         ctx.job))
        textureFromPicture(ctx);
}

Pinstripe pinstripe(int density) {
    float v = float(density);
    int dir = 0;
    // Each 64 above 64, up to five times, turns one step of direction, and the 13s left set the
    // style. Density 150 gives direction 2 and 22 left, then style 1 and 9 left, so spacing 10. A
    // direction of 3 or more takes the switch's default branch.
    for (int i = 0; i < 5; ++i)
        if (v > 64) ++dir, v -= 64;
    int st = 0;
    for (int i = 0; i < 6; ++i)
        if (v > 13) ++st, v -= 13;
    if (v < 1) v = 1;
    return {dir, raster::DrawStyle(st), int(v) + 1};
}

void drawPinstripe(raster::PixelBuffer& picture, int density, const DrawSource& draw,
                   const std::function<void()>& reseed) {
    const auto rnd = [&] { return single(draw()); };
    const Pinstripe decoded = pinstripe(density);
    const int dir = decoded.direction, sp = decoded.spacing;
    const raster::DrawStyle style = decoded.style;
    const int PW = picture.width(), PH = picture.height();
    const int D = PW > PH ? PW : PH;
    constexpr int32_t kInk = 0x202020;
    const auto line = [&](float x1, float y1, float x2, float y2) {
        raster::drawLine(picture, pictureCoord(x1), pictureCoord(y1), pictureCoord(x2), pictureCoord(y2), kInk, style);
    };
    raster::fillPicture(picture, kWhite);
    switch (dir) {
    case 0:
        // Each line starts up to 64 pixels beyond the picture's edge, one draw per line.
        for (int y = 0; y <= PH; y += sp) line(-(rnd() * 64), float(y), float(PW), float(y));
        break;
    case 1:
        for (int x = 0; x <= PW; x += sp) line(float(x), -(rnd() * 64), float(x), float(PH));
        break;
    case 2:
        // The diagonals run to twice the larger side, so they cross the whole picture.
        for (int k = 0; k <= 2 * D; k += sp) {
            const float o = -(rnd() * 32);
            line(float(k) - o, o, 0, float(k));
        }
        break;
    default:
        for (int k = 0; k <= 2 * D; k += sp) {
            // TexPinstripe reseeds from the clock here, before the line's draw.
            reseed();
            const float o = -(rnd() * 32);
            line(float(k - D) + o, o, float(k), float(D));
        }
        break;
    }
}

void TexPinstripe(TextureContext& ctx) {
    ctx.job.pumpEvents();
    drawPinstripe(ctx.picture->pixels, ctx.settings.effectDensity, [&] { return ctx.random.next(); },
                  [&] { ctx.random.seedFromClock(); });
    textureFromPicture(ctx);
}

ReptileScale reptileScale(int density) {
    float c = float(density);
    float b = 0;
    while (c >= 33) b += 0.06f, c -= 32;
    return {b, int(c >= 1 ? c : 1) + 3};
}

bool drawReptile(raster::PixelBuffer& picture, int density, const DrawSource& draw, raster::RenderJob& job,
                 const std::function<void()>& liveView) {
    const auto rnd = [&] { return single(draw()); };
    const auto [b, s] = reptileScale(density);
    const int W = picture.width(), H = picture.height();
    raster::fillPicture(picture, kWhite);
    job.updateProgress(-10);
    // The gradient block.
    const int h = 2 * s - 1;
    // A gradient block 2 * side - 1 wide and side tall at the top left. Its grey falls from 256 at
    // the corner, e.g. for side 7 the far corner is 128/13 + 128/7, about 28.
    for (int t = 0; t <= 2 * s - 2; ++t)
        for (int w = 0; w <= s - 1; ++w) {
            const float a = float(h - t) * (128.0f / float(h)) + float(s - w) * (128.0f / float(s));
            raster::drawPoint(picture, t, w, greyColor(a));
        }
    // Mirrored into the scale, with noise.
    const float o = 1 - b;
    const auto grey = [](double v) { return greyColor(platform::roundHalfEven(v)); };
    for (int u = 0; u <= s - 1; ++u) {
        job.pumpEvents();
        if (!goOn(job)) return false;
        // Rows shrink as u grows; for side 7, row 0 takes a from 0 to 11, row 1 to 10, and row 6
        // only 0.
        const int last = u > 0 ? 2 * (s - u) - 2 : h - 2;
        for (int a = 0; a <= h - 1 && a <= last; ++a) {
            const int32_t seen = raster::pointColor(picture, a, u);
            const int cr = seen < 0 ? 255 : seen & 0xFF;  // beyond the picture: its cleared colour
            const double r1 = platform::roundHalfEven(double(cr) * o + b * (rnd() * 255.0));
            raster::drawPoint(picture, h - 2 - a, u + s, grey(r1));
            raster::drawPoint(picture, a, 2 * s - u, grey(r1));
            raster::drawPoint(picture, h - a - 2, s - u, grey(r1));
            raster::drawPoint(picture, 4 * s - 5 - a, 2 * s - u, grey(r1));
            const double r2 = double(o) * r1 + b * (rnd() * 255.0);
            raster::drawPoint(picture, 4 * s - 5 - a, u, grey(r2));
            raster::drawPoint(picture, a + h - 1, s - u, grey(r2));
            raster::drawPoint(picture, a + h - 1, u + s, grey(r2));
            raster::drawPoint(picture, a, u, grey(r2));
        }
    }
    // The tile, laid over the whole picture.
    const raster::PixelBuffer snapshot = picture;
    int shown = 0;
    for (float x = 0; x <= float(W); x += float(4 * s - 4)) {
        job.pumpEvents();
        if (!goOn(job)) return false;
        for (float y = 0; y <= float(H); y += float(2 * s))
            raster::copyBlock(snapshot, 0, 0, 4 * s - 2, 2 * s, picture, int(x), int(y));
        const int perCompl = percent(x * (100.0 / W));
        job.previewX = x;
        job.pumpEvents();
        // Loads the live view only once progress has passed the last shown value by more than 9
        // points, about every tenth of the picture.
        if (shown + 9 < perCompl) {
            liveView();
            shown = perCompl;
        }
        job.updateProgress(perCompl);
    }
    return true;
}

void TexReptile(TextureContext& ctx) {
    ctx.job.pumpEvents();
    if (drawReptile(ctx.picture->pixels, ctx.settings.effectDensity, [&] { return ctx.random.next(); }, ctx.job,
                    [&] { textureFromPicture(ctx); }))
        textureFromPicture(ctx);
}

}  // namespace textures
