#include "line_smoothing.h"

#include <bit>
#include <cstring>
#include <vector>

#include "designer/render/corner_smoothing.h"
#include "platform/numeric.h"

namespace render {
namespace {

// A pixel addressed along a line: s the line (the column in the first phase, the row in the
// second), t the place along it.
struct LineView {
    raster::PixelBuffer* buffer;
    bool rows;  // the second phase: s is the row, t the column
    uint8_t* at(int s, int t) const {
        return rows ? buffer->row(s) + std::size_t(t - 1) * 4 : buffer->row(t) + std::size_t(s - 1) * 4;
    }
};

// A run of k black pixels from t on line s, its side u and its end side u2 (-1, 0, +1), and
// 1 in e when the end ramp beside it stops one pixel short.
struct LineRun {
    int t;
    int k;
    int u;
    int u2;
    int e;
};

// Colour number 0: blue, green and red 0, in one load.
static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");
bool isBlack(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return (v & 0xFFFFFFu) == 0;
}

// The runs of line s that write ramps, in scan order; lines end at `length` (W or H) and the
// scan stops at length - 2. The second phase shortens the end ramp.
void findRuns(const LineView& tpl, int s, int length, bool shortenEnd, std::vector<LineRun>& runs) {
    auto black = [&](int ss, int tt) { return isBlack(tpl.at(ss, tt)); };
    int t = 2;
    while (t <= length - 2) {
        if (!black(s, t)) {
            ++t;
            continue;
        }
        int u = 0;
        if (black(s - 1, t - 1)) u = -1;
        if (black(s + 1, t - 1)) u = 1;
        if (u == 0) {
            ++t;
            continue;
        }
        int k = 1;
        while (t + k <= length - 2 && black(s, t + k)) ++k;
        if (k > 1) {
            int u2 = 0;
            if (black(s - 1, t + k)) u2 = -1;
            if (black(s + 1, t + k)) u2 = 1;
            const int e = shortenEnd && u2 != 0 && !black(s + u2, t + k + 1) ? 1 : 0;
            runs.push_back({t, k, u, u2, e});
        }
        t += k + 1;
    }
}

uint8_t cint(double v) { return platform::roundByte(v); }

// The four ramps of one run, in their order; each reads the output as the ramps before it left it.
void writeRamps(const LineView& out, int s, const LineRun& r) {
    const int t = r.t;
    const int k = r.k;
    const int n = lineRampLength(k);
    uint8_t A[3], B[3], C[3], D[3], E[3], F[3];
    auto take = [](uint8_t* to, const uint8_t* from) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
    };
    take(A, out.at(s + r.u, t + 1));
    take(B, out.at(s, t - 1));
    take(C, out.at(s, t + k));
    take(D, out.at(s + r.u2, t + k - 1));
    auto down = [n](int i) { return double(n - i) / n; };
    auto up = [n](int i) { return double(i) / n; };
    for (int i = 0; i <= n; ++i) {
        uint8_t* p = out.at(s, t + i);
        for (int ch = 2; ch >= 0; --ch) p[ch] = cint(down(i) * B[ch]);
    }
    take(E, out.at(s + r.u, t + n));
    for (int i = 0; i <= n; ++i) {
        uint8_t* p = out.at(s + r.u, t + i);
        for (int ch = 2; ch >= 0; --ch) p[ch] = cint(down(i) * cint(A[ch] / 2.0) + up(i) * E[ch]);
    }
    for (int i = 0; i <= n; ++i) {
        uint8_t* p = out.at(s, t + k - n + i);
        for (int ch = 2; ch >= 0; --ch) p[ch] = cint(up(i) * C[ch]);
    }
    if (r.u2 == 0) return;
    take(F, out.at(s + r.u2, t + k - n));
    for (int i = 0; i <= n - r.e; ++i) {
        uint8_t* p = out.at(s + r.u2, t + k - n + i);
        for (int ch = 2; ch >= 0; --ch) p[ch] = cint(down(i) * F[ch] + up(i) * cint(D[ch] / 2.0));
    }
}

// One phase: lines 2..lines - 2 of the whole image (`lines` W or H), the runs of those inside
// the buffers (`inside` lines of `length` pixels) found on every thread first, then the ramps
// line by line in order, each line reported at `base` + half its percentage.
bool smoothPhase(raster::RenderBuffers& buffers, raster::RenderJob& job, bool rows, int lines, int inside, int length,
                 int base) {
    const LineView tpl{&buffers.templatePixels, rows};
    const LineView out{&buffers.outputPixels, rows};
    std::vector<std::vector<LineRun>> runs(std::size_t(std::max(inside, 0)) + 1);
    if (inside >= 4 && length >= 4) {
        raster::forEachPiece(job.threadCount(), inside - 3, [&](int first, int last) {
            for (int s = first + 1; s <= last + 1; ++s) findRuns(tpl, s, length, rows, runs[std::size_t(s)]);
        });
    }
    for (int s = 2; s <= lines - 2; ++s) {
        if (s <= inside - 2)
            for (const LineRun& r : runs[std::size_t(s)]) writeRamps(out, s, r);
        job.updateProgress(int(platform::roundHalfEven(raster::columnPercent(s, lines) / 2.0)) + base);
        if (job.killIt()) {
            job.cancelRender();
            return false;
        }
    }
    return true;
}

}  // namespace

int lineRampLength(int k) { return k > 18 ? 9 : int(platform::roundHalfEven(k / 2.0)); }

bool smoothLines(raster::RenderBuffers& buffers, raster::RenderJob& job) {
    startPass(job, cornerSmoothingStage(), buffers.imgHeight);
    job.previewY = 0;
    job.previewX = 0;
    const PassExtent extent = passExtent(buffers, false);
    if (!smoothPhase(buffers, job, false, buffers.imgWidth, extent.width, extent.height, 0)) return false;
    return smoothPhase(buffers, job, true, buffers.imgHeight, extent.height, extent.width, 50);
}

}  // namespace render
