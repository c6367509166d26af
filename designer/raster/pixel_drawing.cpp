/*
 * Rasterises points, lines, circles and boxes into a PixelBuffer in 0-based picture coordinates on
 * top of the buffer's 1-based rows. Lines and circles first hold their inputs to plus or minus
 * kDrawingReach and do sums in 64 bits. They clip either by trimming the range of steps up front
 * or by testing each pixel before the unchecked put. Both circle functions share one octant walk,
 * which drawCircle mirrors into points and fillCircle into horizontal spans.
 */
#include "pixel_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>

#include "platform/numeric.h"

namespace raster {

namespace {

int held(int v) { return std::clamp(v, -kDrawingReach, kDrawingReach); }

// Writes a pixel known to lie inside the picture (0-based).
inline void put(PixelBuffer& picture, int x, int y, int32_t color) {
    uint8_t* p = picture.row(y + 1) + std::size_t(x) * 4;
    p[0] = uint8_t(color >> 16);
    p[1] = uint8_t(color >> 8);
    p[2] = uint8_t(color);
}

inline bool inside(const PixelBuffer& picture, int x, int y) {
    return x >= 0 && y >= 0 && x < picture.width() && y < picture.height();
}

// Pixels of the pattern, on and off in turn, starting with on.
std::span<const int> dashes(DrawStyle style) {
    static constexpr int kDash[] = {18, 6};
    static constexpr int kDot[] = {3, 3};
    static constexpr int kDashDot[] = {9, 6, 3, 6};
    static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case DrawStyle::Dash: return kDash;
    case DrawStyle::Dot: return kDot;
    case DrawStyle::DashDot: return kDashDot;
    case DrawStyle::DashDotDot: return kDashDotDot;
    case DrawStyle::Solid: break;
    }
    return {};
}

bool dashOn(std::span<const int> pattern, int64_t step) {
    if (pattern.empty()) return true;
    int period = 0;
    for (int run : pattern) period += run;
    // Example with DashDot (period 9 + 6 + 3 + 6 = 24) and step 20: 20 is 9 + 6 + 3 + 2, so it
    // lands in the second off run (k = 3) and the pixel is skipped.
    int64_t at = step % period;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (at < pattern[k]) return k % 2 == 0;
        at -= pattern[k];
    }
    return true;
}

// a + i * d / n rounded to the nearest, halves upwards (0 <= i <= n, n > 0): the same pixel
// whichever end the line starts from.
inline int64_t stepAt(int64_t a, int64_t i, int64_t d, int64_t n) {
    // Rounds halves upwards by taking the floor of (2an + 2id + n) / 2n. Division truncates toward
    // zero, so a negative inexact quotient is moved down by one. Example a = 0, d = -3, n = 4, i =
    // 1: num = -2, den = 8, q = 0 with a remainder, giving -1, the pixel nearest to -0.75.
    const int64_t num = 2 * a * n + 2 * i * d + n, den = 2 * n;
    const int64_t q = num / den;
    return (num % den != 0 && num < 0) ? q - 1 : q;
}

void span(PixelBuffer& picture, int xa, int xb, int y, int32_t color) {
    if (y < 0 || y >= picture.height()) return;
    xa = std::max(xa, 0);
    xb = std::min(xb, picture.width() - 1);
    for (int x = xa; x <= xb; ++x) put(picture, x, y, color);
}

// The midpoint walk over one octant: visit(x, y) for 0 <= x <= y, (x, y) on the outline.
template <class Visit>
void midpointCircle(int r, Visit&& visit) {
    // d is the midpoint decision value. With r = 1 the walk visits only (0, 1) and stops; with r =
    // 0 it visits only (0, 0).
    int64_t x = 0, y = r, d = 1 - int64_t(r);
    while (x <= y) {
        visit(int(x), int(y));
        ++x;
        if (d < 0) {
            d += 2 * x + 1;
        } else {
            --y;
            d += 2 * (x - y) + 1;
        }
    }
}

// False when the circle's square lies wholly outside the picture.
bool circleMayShow(const PixelBuffer& picture, int64_t cx, int64_t cy, int64_t r) {
    // Tests the circle's bounding square against the picture; a negative radius always fails here,
    // which is why it draws nothing.
    return r >= 0 && cx + r >= 0 && cy + r >= 0 && cx - r < picture.width() && cy - r < picture.height();
}

}  // namespace

int pictureCoord(double v) {
    if (std::isnan(v)) return 0;
    return platform::roundClamped<int>(v, -kDrawingReach, kDrawingReach);
}

int32_t greyColor(double g) {
    const int32_t c = std::isnan(g) ? 0 : platform::roundClamped<int32_t>(g, 0, 255);
    return c | (c << 8) | (c << 16);
}

void drawPoint(PixelBuffer& picture, int x, int y, int32_t color) {
    if (inside(picture, x, y)) put(picture, x, y, color);
}

int32_t pointColor(const PixelBuffer& picture, int x, int y) {
    return inside(picture, x, y) ? picture.colorAt(x + 1, y + 1) : -1;
}

void drawLine(PixelBuffer& picture, int x1, int y1, int x2, int y2, int32_t color, DrawStyle style) {
    x1 = held(x1), y1 = held(y1), x2 = held(x2), y2 = held(y2);
    const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
    const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0 || picture.isEmpty()) return;
    // Only the steps whose major coordinate lies inside the picture can show.
    const bool alongX = std::llabs(dx) == n;
    const int64_t start = alongX ? x1 : y1;
    const int64_t dir = (alongX ? dx : dy) < 0 ? -1 : 1;
    const int64_t size = alongX ? picture.width() : picture.height();
    // Along the major axis stepAt gives exactly start + i * dir, so the visible steps form one
    // range. Example x1 = -5, dx = 20, width 10: first = 5, last = min(19, 14) = 14.
    int64_t first = 0, last = n - 1;
    if (dir > 0) {
        first = std::max(first, -start);
        last = std::min(last, size - 1 - start);
    } else {
        first = std::max(first, start - (size - 1));
        last = std::min(last, start);
    }
    const std::span<const int> pattern = dashes(style);
    for (int64_t i = first; i <= last; ++i) {
        const int64_t x = stepAt(x1, i, dx, n), y = stepAt(y1, i, dy, n);
        // The minor coordinate can still leave the picture inside that range, so each pixel is
        // tested.
        if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) continue;
        // The pattern is indexed by i, so dashes keep their phase from (x1, y1) even when the
        // start is clipped.
        if (dashOn(pattern, i)) put(picture, int(x), int(y), color);
    }
}

void drawCircle(PixelBuffer& picture, int cx, int cy, int r, int32_t color) {
    cx = held(cx), cy = held(cy), r = held(r);
    if (!circleMayShow(picture, cx, cy, r)) return;
    midpointCircle(r, [&](int x, int y) {
        // The eight mirrors of one octant point; on the axes and diagonals some coincide, and that
        // pixel is written again.
        const int64_t pts[8][2] = {{cx + x, cy + y}, {cx - x, cy + y}, {cx + x, cy - y}, {cx - x, cy - y},
                                   {cx + y, cy + x}, {cx - y, cy + x}, {cx + y, cy - x}, {cx - y, cy - x}};
        for (const auto& p : pts)
            if (p[0] >= 0 && p[1] >= 0 && p[0] < picture.width() && p[1] < picture.height())
                put(picture, int(p[0]), int(p[1]), color);
    });
}

void fillCircle(PixelBuffer& picture, int cx, int cy, int r, int32_t color) {
    cx = held(cx), cy = held(cy), r = held(r);
    if (!circleMayShow(picture, cx, cy, r)) return;
    // clip keeps far-off rows and columns in int range for span; -1 means beyond the top or left
    // edge.
    const auto clip = [](int64_t v) { return int(std::clamp<int64_t>(v, -1, int64_t(kDrawingReach) * 2)); };
    midpointCircle(r, [&](int x, int y) {
        // Each octant point gives two rows of span from the outline's left edge to its right edge;
        // together the four spans cover the disc.
        span(picture, clip(int64_t(cx) - x), clip(int64_t(cx) + x), clip(int64_t(cy) + y), color);
        span(picture, clip(int64_t(cx) - x), clip(int64_t(cx) + x), clip(int64_t(cy) - y), color);
        span(picture, clip(int64_t(cx) - y), clip(int64_t(cx) + y), clip(int64_t(cy) + x), color);
        span(picture, clip(int64_t(cx) - y), clip(int64_t(cx) + y), clip(int64_t(cy) - x), color);
    });
}

void drawBox(PixelBuffer& picture, int x1, int y1, int x2, int y2, int32_t color) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    span(picture, left, right, top, color);
    span(picture, left, right, bottom, color);
    // The top and bottom rows are drawn as spans, and the side loop runs only over the rows
    // between them, clipped to the picture, so it never rewrites a corner.
    for (int y = std::max(top + 1, 0); y < bottom && y < picture.height(); ++y) {
        drawPoint(picture, left, y, color);
        drawPoint(picture, right, y, color);
    }
}

void fillBox(PixelBuffer& picture, int x1, int y1, int x2, int y2, int32_t color) {
    // Rows are clipped here and columns inside span; an empty picture gives bottom = -1 and no
    // rows.
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), picture.height() - 1);
    for (int y = top; y <= bottom; ++y) span(picture, std::min(x1, x2), std::max(x1, x2), y, color);
}

void fillPicture(PixelBuffer& picture, int32_t color) {
    fillBox(picture, 0, 0, picture.width() - 1, picture.height() - 1, color);
}

void copyBlock(const PixelBuffer& from, int fromX, int fromY, int w, int h, PixelBuffer& to, int toX, int toY) {
    // Trim the block to the part whose source and target pixels both exist.
    int64_t sx = fromX, sy = fromY, tx = toX, ty = toY, bw = w, bh = h;
    const auto trimStart = [](int64_t& a, int64_t& b, int64_t& len) {
        // A negative start on either side cuts the same number of pixels from both starts and from
        // the length. Example fromX = -3, toX = 2, w = 10: sx = 0, tx = 5, bw = 7.
        const int64_t cut = std::max<int64_t>({0, -a, -b});
        a += cut, b += cut, len -= cut;
    };
    trimStart(sx, tx, bw);
    trimStart(sy, ty, bh);
    bw = std::min({bw, int64_t(from.width()) - sx, int64_t(to.width()) - tx});
    bh = std::min({bh, int64_t(from.height()) - sy, int64_t(to.height()) - ty});
    if (bw <= 0 || bh <= 0) return;
    const std::size_t bytes = std::size_t(bw) * 4;
    // Rows in the order that never reads a row already overwritten.
    const bool upwards = &from == &to && ty > sy;
    for (int64_t k = 0; k < bh; ++k) {
        const int64_t row = upwards ? bh - 1 - k : k;
        std::memmove(to.row(int(ty + row) + 1) + tx * 4, from.row(int(sy + row) + 1) + sx * 4, bytes);
    }
}

}  // namespace raster
