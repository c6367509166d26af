/*
 * Scatters random grey strokes or circles over the Texture layer's picture for eight styles, then
 * hands the picture on as the texture. Each Tex function but Saw Cut goes through run, which sets
 * up the job, calls drawStrokes with the program's random source and ends with finishTexture; Saw
 * Cut spells the same start out itself. drawStrokes takes the draws in a fixed order per stroke
 * and, after each stroke, reports progress and checks whether a stop was asked for.
 */
#include "stroke_textures.h"

#include <cmath>

#include "designer/raster/pixel_drawing.h"
#include "draw_numbers.h"
#include "picture_delivery.h"
#include "platform/numeric.h"

namespace textures {

namespace {

using raster::greyColor;
using raster::pictureCoord;

// Coordinates stay float through each style's arithmetic and become picture coordinates through
// pictureCoord only here, once per end point.
void line(raster::PixelBuffer& p, float x1, float y1, float x2, float y2, int32_t color) {
    raster::drawLine(p, pictureCoord(x1), pictureCoord(y1), pictureCoord(x2), pictureCoord(y2), color);
}

void circle(raster::PixelBuffer& p, float x, float y, float r, int32_t color) {
    raster::drawCircle(p, pictureCoord(x), pictureCoord(y), pictureCoord(r), color);
}

// After a stroke: the progress, then true when a stop was asked for.
bool strokeDone(raster::RenderJob& job, int perCompl) {
    // Progress comes before the stop check, so a stopped run still reports the stroke it ended on.
    job.updateProgress(perCompl);
    return job.killIt();
}

}  // namespace

void drawStrokes(StrokeStyle style, raster::PixelBuffer& picture, int density, const DrawSource& draw,
                 raster::RenderJob& job) {
    // Each draw is narrowed with single, so the styles work on floats in [0, 1); L, the density,
    // is the length or radius of most marks.
    const auto rnd = [&] { return single(draw()); };
    const float L = float(density);
    const int W = picture.width(), H = picture.height();
    switch (style) {
    case StrokeStyle::BrushedSteel:
        // i runs 0 to 50000, so 50001 strokes of three draws each: grey in [127, 255), then start
        // x in [-L, W + L) and y in [-L, H + L), so strokes may begin outside and reach in as a
        // diagonal of L down-right.
        for (int i = 0; i <= 50000; ++i) {
            const float g = rnd() * 128 + 127;
            const float x1 = float(rnd() * (W + 2.0 * L) - L);
            const float y1 = float(rnd() * (H + 2.0 * L) - L);
            line(picture, x1, y1, x1 + L, y1 + L, greyColor(g));
            if (strokeDone(job, percent(i * (100.0 / 50000)))) return;
        }
        return;
    case StrokeStyle::ChaosThread:
        for (int i = 0; i <= 50000; ++i) {
            const float g = rnd() * 255;
            const float x1 = float(rnd() * (W + 2.0 * L) - L);
            const float y1 = float(rnd() * (H + 2.0 * L) - L);
            // The end lies within L of the start on each axis, from draws 4 and 5 of the stroke.
            const float x2 = rnd() * 2 * L + x1 - L;
            const float y2 = rnd() * 2 * L + y1 - L;
            line(picture, x1, y1, x2, y2, greyColor(g));
            if (strokeDone(job, percent(i * (100.0 / 50000)))) return;
        }
        return;
    case StrokeStyle::Thunderstorm:
        for (int i = 0; i <= 50000; ++i) {
            const float g = rnd() * 255;
            // Starts lie inside the picture; each stroke is a horizontal line to a point up to L
            // to either side, four draws per stroke.
            const float x1 = rnd() * float(W);
            const float y1 = rnd() * float(H);
            const float x2 = rnd() * 2 * L + x1 - L;
            line(picture, x1, y1, x2, y1, greyColor(g));
            if (strokeDone(job, percent(i * (100.0 / 50000)))) return;
        }
        return;
    case StrokeStyle::Circles:
        for (int i = 0; i <= 50000; ++i) {
            const float g = rnd() * 255;
            const float x = float(rnd() * (W + 2.0 * L) - L);
            const float y = float(rnd() * (H + 2.0 * L) - L);
            circle(picture, x, y, L, greyColor(g));
            if (strokeDone(job, percent(i * (100.0 / 50000)))) return;
        }
        return;
    case StrokeStyle::RandomCircles: {
        // L comes from an int, so rounding leaves it as it is; a is the largest radius. The margin
        // around the picture follows each circle's own radius r, so r is drawn before the place.
        const float a = float(platform::roundHalfEven(L));
        for (int i = 0; i <= 10000; ++i) {
            const float r = rnd() * a;
            const float g = rnd() * 255;
            const float x = float(rnd() * (W + 2.0 * r) - r);
            const float y = float(rnd() * (H + 2.0 * r) - r);
            circle(picture, x, y, r, greyColor(g));
            if (strokeDone(job, percent(i * (100.0 / 10000)))) return;
        }
        return;
    }
    case StrokeStyle::CircularSander: {
        const float r = L;
        // One centre wanders from mid-picture, three draws per step (x move, y move, grey). Each
        // flip happens only after the move takes the centre past a bound, so it bounces inside
        // [L/2, L + W] by [L/2, L + H] but may overshoot by one step.
        float x = float(W / 2.0), y = float(H / 2.0);
        const float loX = L / 2, hiX = L + float(W), loY = L / 2, hiY = L + float(H);
        bool right = true, down = true;
        for (int i = 0; i <= 10000; ++i) {
            x = right ? x + rnd() * 4 : x - rnd() * 4;
            y = down ? y + rnd() : y - rnd() * 4;  // downwards a step of up to 1 only
            if (x < loX) right = true;
            if (x > hiX) right = false;
            if (y < loY) down = true;
            if (y > hiY) down = false;
            const float g = rnd() * 224 + 31;
            circle(picture, x, y, r, greyColor(g));
            if (strokeDone(job, percent(i * (100.0 / 10000)))) return;
        }
        return;
    }
    case StrokeStyle::SawCut: {
        // One circle per column x from 1 to W + 20·density, centred on the middle row with radius
        // 10·density; e.g. W 100, density 8 gives x 1..260 and radius 80. Each column takes one
        // draw, shared by the circle and its centre point.
        const float yc = float(H / 2.0);
        const float radius = float(10 * density);
        const int last = W + 20 * density;
        for (int x = 1; x <= last; ++x) {
            const float g = rnd() * 255;
            circle(picture, float(x), yc, radius, greyColor(g));
            raster::drawPoint(picture, x, pictureCoord(yc), greyColor(g));
            // The divisor equals the last x, so progress reaches 100 at the final column.
            if (strokeDone(job, percent(x * 100.0 / (20.0 * density + W)))) return;
        }
        return;
    }
    case StrokeStyle::Parchment:
        for (int i = 0; i <= 5000; ++i) {
            // Three draws per figure: start x in [-2L, W), start y in [0, H + L), then one grey in
            // [127, 255) for all six lines.
            const float x = float(rnd() * (W + 2.0 * L) - 2 * L);
            const float y = float(rnd() * (H + double(L)));
            const int32_t c = greyColor(rnd() * 128 + 127);
            // A peak from x to x + 2L rising to y - L, then four rising strokes starting on y at x
            // + 2L to x + 5L, each ending L higher and L further right.
            line(picture, x, y, x + L, y - L, c);
            line(picture, x + L, y - L, x + 2 * L, y, c);
            for (int k = 2; k <= 5; ++k) line(picture, x + float(k) * L, y, x + float(k + 1) * L, y - L, c);
            if (strokeDone(job, percent(100.0 / 5000 * i))) return;
        }
        return;
    }
}

namespace {

// The common start, the loop and the end of every style here.
void run(TextureContext& ctx, StrokeStyle style, bool setsPreview, bool letsEventsThrough, bool loadsFirst) {
    // The flags choose which shared steps run, in this order: clear previewX, let events through,
    // draw, take the texture from the picture, finish. textureFromPicture, when chosen, runs after
    // the drawing.
    const int density = ctx.settings.effectDensity;
    if (setsPreview) ctx.job.previewX = -1;
    if (letsEventsThrough) ctx.job.pumpEvents();
    drawStrokes(style, ctx.picture->pixels, density, [&] { return ctx.random.next(); }, ctx.job);
    if (loadsFirst) textureFromPicture(ctx);
    finishTexture(ctx);
}

}  // namespace

// Only Brushed Steel, Thunderstorm and Parchment take the texture from the picture; Thunderstorm
// and Parchment skip the event pass, and Parchment leaves previewX as it is.
void TexBrushedSteel(TextureContext& ctx) { run(ctx, StrokeStyle::BrushedSteel, true, true, true); }
void TexChaosThread(TextureContext& ctx) { run(ctx, StrokeStyle::ChaosThread, true, true, false); }
void TexThunderstorm(TextureContext& ctx) { run(ctx, StrokeStyle::Thunderstorm, true, false, true); }
void TexCircles(TextureContext& ctx) { run(ctx, StrokeStyle::Circles, true, true, false); }
void TexRandomCircles(TextureContext& ctx) { run(ctx, StrokeStyle::RandomCircles, true, true, false); }
void TexCircularSander(TextureContext& ctx) { run(ctx, StrokeStyle::CircularSander, true, true, false); }
void TexParchment(TextureContext& ctx) { run(ctx, StrokeStyle::Parchment, false, false, true); }

void TexSawCut(TextureContext& ctx) {
    // Its start runs in its own order: PreviewX, then events.
    ctx.job.previewX = -1;
    ctx.job.pumpEvents();
    drawStrokes(StrokeStyle::SawCut, ctx.picture->pixels, ctx.settings.effectDensity,
                [&] { return ctx.random.next(); }, ctx.job);
    // No textureFromPicture here: the drawn picture goes straight to finishTexture.
    finishTexture(ctx);
}

}  // namespace textures
