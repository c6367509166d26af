/*
 * Draws the composed-shape texture styles onto the Texture layer's picture, using draws from a
 * DrawSource narrowed to single precision by single(). Each Tex* generator passes the context's
 * density, random source and job to its draw routine and then calls finishTexture. Oil Paint
 * copies the picture into the texture through textureFromPicture only when its drawing was not
 * stopped. The draw routines report progress and test the job's kill flag as they go.
 */
#include "composed_textures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "designer/raster/pixel_drawing.h"
#include "draw_numbers.h"
#include "picture_delivery.h"
#include "platform/numeric.h"

namespace textures {

namespace {

using raster::greyColor;
using raster::pictureCoord;

// The double coordinates pass through pictureCoord before the integer drawLine.
void line(raster::PixelBuffer& p, double x1, double y1, double x2, double y2, int32_t color) {
    raster::drawLine(p, pictureCoord(x1), pictureCoord(y1), pictureCoord(x2), pictureCoord(y2), color);
}

}  // namespace

bool drawOilPaint(raster::PixelBuffer& picture, int density, const DrawSource& draw, raster::RenderJob& job) {
    const auto rnd = [&] { return single(draw()); };
    // The eight strokes of a dab, top to bottom: random start reach k, length c.
    static constexpr std::array<std::array<int, 2>, 8> kStrokes = {
        {{15, 20}, {9, 25}, {6, 30}, {3, 35}, {3, 35}, {6, 30}, {9, 25}, {15, 20}}};
    // With density above 128 each stroke slopes by dy in [-(L-128)/2, (L-128)/2), so density 200
    // gives dy in [-36, 36) and dx stays 0. Otherwise it shifts right by dx in [0, L) and stays
    // level.
    const float L = float(density);
    const int W = picture.width(), H = picture.height();
    float dx = 0, dy = 0;
    for (int i = 0; i <= 10000; ++i) {
        if (L > 128)
            dy = rnd() * (L - 128) - (L - 128) / 2;
        else
            dx = rnd() * L;
        const float g = rnd() * 255;
        const int32_t color = greyColor(g);
        // Starts range 225 pixels beyond each edge, so dabs also cross the borders.
        const float x0 = rnd() * float(W + 450) - 225;
        float y = rnd() * float(H + 450) - 225;
        // Each stroke starts up to k pixels right of x0 and ends near x0 + c + dx, plus up to 5. y
        // steps by one per stroke, so a dab spans eight rows.
        for (const auto& [k, c] : kStrokes) {
            const float x1 = rnd() * float(k) + x0;
            const float x2 = rnd() * 5 + (x0 + float(c)) + dx;
            line(picture, x1, y, x2, y + dy, color);
            y += 1;
        }
        // i runs to 10000 inclusive, so the last dab reports 100.
        job.updateProgress(percent(100.0 / 10000 * i));
        if (job.killIt()) return false;
    }
    return true;
}

void TexOilPaint(TextureContext& ctx) {
    const int density = ctx.settings.effectDensity;
    ctx.job.pumpEvents();
    ctx.job.previewX = -1;
    if (drawOilPaint(ctx.picture->pixels, density, [&] { return ctx.random.next(); }, ctx.job))
        textureFromPicture(ctx);
    finishTexture(ctx);
}

// Example: a 400×300 form at density 10 gives 120000 / 40 = 3000, so 3001 germs. When rounding
// yields no value, the count is 1.
int germCount(int formWidth, int formHeight, int density) {
    const double n = double(int64_t(formWidth) * formHeight) / (4.0 * density);
    return platform::roundTo<int>(n).value_or(0) + 1;
}

void drawGerms(raster::PixelBuffer& picture, int formWidth, int formHeight, int density, const DrawSource& draw,
               raster::RenderJob& job) {
    const auto rnd = [&] { return single(draw()); };
    constexpr double kPi = 3.14159265358979;
    // One less than the count, because the loop runs from 0 through n inclusive.
    const int n = germCount(formWidth, formHeight, density) - 1;
    const float rmax = float(density);
    // rad is declared outside the loop, so its random walk carries on from one germ into the next.
    float rad = 0.75f * float(density);
    const int wd = picture.width(), hd = picture.height();
    for (int i = 0; i <= n; ++i) {
        const float base = rnd() * 128;
        const int cx = pictureCoord(double(wd + 20) * rnd() - 10);
        const int cy = pictureCoord(double(hd + 20) * rnd() - 10);
        for (int a = 0; a <= 360; ++a) {
            // The radius wanders by up to ±2 per spoke and is held between 4 and the density.
            rad = rad + rnd() * 4 - 2;
            if (rad < 4) rad = 4;
            if (rad > rmax) rad = rmax;
            // a is in degrees: a / 90 × π/2 is a × π/180. Because c is −cos, a = 0 points up, and
            // a = 360 repeats the first spoke.
            const double t = float(a) / 90.0f * kPi / 2;
            const double s = std::sin(t), c = -std::cos(t);
            // Each germ's greys lie in [base, base + 128), with base itself in [0, 128).
            const float g = rnd() * 128 + base;
            line(picture, pictureCoord(s * 3 + cx), pictureCoord(c * 3 + cy), pictureCoord(cx + s * rad),
                 pictureCoord(cy + c * rad), greyColor(g));
        }
        // With no germs to place the one drawn is the whole run.
        job.updateProgress(n > 0 ? percent(100.0 / n * i) : 100);
        job.pumpEvents();
        if (job.killIt()) return;
    }
}

void TexGermWarfare(TextureContext& ctx) {
    ctx.job.previewX = -1;
    drawGerms(ctx.picture->pixels, ctx.formWidth, ctx.formHeight, ctx.settings.effectDensity,
              [&] { return ctx.random.next(); }, ctx.job);
    finishTexture(ctx);
}

bool drawPostModern(raster::PixelBuffer& picture, int density, std::span<const QRectF> objects,
                    const DrawSource& draw, raster::RenderJob& job) {
    const auto rnd = [&] { return single(draw()); };
    // m is how far the rings around an object reach past its edges. It is negative for densities
    // below 16.
    const float m = float(density) - 16;
    const int W = picture.width(), H = picture.height();
    const int R = W > H ? W : H;
    int left = pictureCoord(W / 2.0), top = pictureCoord(H / 2.0);
    int right = left, bottom = top;
    job.pumpEvents();
    // R + 1 boxes grow outward by one pixel a side from the centre, each in a new random grey,
    // until they pass the longer side. The stop is not tested here.
    for (int k = 0; k <= R; ++k) {
        const float g = rnd() * 255;
        --left, ++right, --top, ++bottom;
        raster::drawBox(picture, left, top, right, bottom, greyColor(g));
    }
    for (const QRectF& object : objects) {
        const double ol = object.left(), ot = object.top(), ow = object.width(), oh = object.height();
        // Example: density 20 (m = 4) and a 10×6 object give 10 rings. A failed rounding gives −1,
        // which draws no rings.
        const int rings = platform::roundTo<int>(m + (oh > ow ? ow : oh)).value_or(-1);
        left = right = pictureCoord(ow / 2 + ol);
        top = bottom = pictureCoord(oh / 2 + ot);
        job.pumpEvents();
        for (int k = 0; k <= rings; ++k) {
            const float g = rnd() * 255;
            // Each side stops growing once it is m beyond the object's edge, so later rings redraw
            // the same box in new greys.
            if (left > ol - m) --left;
            if (right < ol + ow + m) ++right;
            if (top > ot - m) --top;
            if (bottom < ot + oh + m) ++bottom;
            raster::drawBox(picture, left, top, right, bottom, greyColor(g));
            if (job.killIt()) return false;
        }
    }
    return true;
}

void TexPostModern(TextureContext& ctx) {
    drawPostModern(ctx.picture->pixels, ctx.settings.effectDensity, ctx.objects, [&] { return ctx.random.next(); },
                   ctx.job);
    finishTexture(ctx);
}

}  // namespace textures
