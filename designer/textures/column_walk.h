#pragma once
// The walk every column-scan generator shares: the opening, then one column after another with
// progress, live preview and the stop test after each, so that a generator writes only its own
// arithmetic.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/numeric.h"
#include "platform/vector_state.h"
#include "texture_context.h"

namespace textures {

// Each of the n values held to 0..255 in place (NaN to 0), and its grey, rounded halves to
// even, into greys: platform::roundByte over a column, sixteen values at a time.
inline void holdGreys(double* v, uint8_t* greys, std::size_t n) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128d zero = _mm_setzero_pd(), top = _mm_set1_pd(255.0);
    for (; i + 16 <= n; i += 16) {
        __m128i words[4];
        for (int q = 0; q < 4; ++q) {
            __m128i pair[2];
            for (int k = 0; k < 2; ++k) {
                double* at = v + i + std::size_t(q * 4 + k * 2);
                // The maximum with 0 comes first so that it takes 0 for NaN.
                const __m128d held = _mm_min_pd(_mm_max_pd(_mm_loadu_pd(at), zero), top);
                _mm_storeu_pd(at, held);
                pair[k] = _mm_cvtpd_epi32(held);  // rounds in the current mode, as roundByte
            }
            words[q] = _mm_unpacklo_epi64(pair[0], pair[1]);
        }
        const __m128i halves = _mm_packs_epi32(words[0], words[1]);
        const __m128i halves2 = _mm_packs_epi32(words[2], words[3]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(greys + i), _mm_packus_epi16(halves, halves2));
    }
#endif
    for (; i < n; ++i) {
        v[i] = v[i] > 0 ? std::min(v[i], 255.0) : 0.0;
        greys[i] = platform::roundByte(v[i]);
    }
}

// Writes the first `count` of the sixteen greys of each of h rows (greys[16 * r + c]) into
// the pixels from `to` on, rows `rowBytes` apart: blue, green and red take the grey, the
// fourth byte stays.
using StripWriter = void (*)(const uint8_t* greys, uint8_t* to, std::size_t rowBytes, int h, int count);
// Pixel by pixel (the reference), or sixteen pixels a vector where the strip is full. Tests run
// each one. (Masked 512-bit stores of the grey bytes alone, and vectors for strips that are not
// full, measured slower.)
enum class StripKernel { Portable, Sse2 };
std::vector<StripKernel> stripKernelsHere();
// Makes every strip use `kernel` (empty: the fastest here).
void chooseStripKernel(std::optional<StripKernel> kernel);
StripWriter stripWriter();

// The greys of a few neighbouring columns, kept row by row and written into the texture
// together, so that a column scan writes the image along its rows. Red, green and blue take
// the grey; the fourth byte is left alone.
class GreyStrip {
public:
    static constexpr int kColumns = 16;

    explicit GreyStrip(raster::PixelBuffer& texture)
        : texture_(texture), greys_(std::size_t(texture.height()) * kColumns) {}

    // Starts column x, the one after the last column begun (or the first after a flush).
    void begin(int x) {
        if (count_ == 0) first_ = x;
        column_ = count_++;
    }
    // Grey of row y (1-based) of the column begun last.
    void set(int y, uint8_t grey) { greys_[std::size_t(y - 1) * kColumns + std::size_t(column_)] = grey; }
    // Greys of every row of the column begun last, greys[0] for row 1.
    void setColumn(const uint8_t* greys) {
        uint8_t* to = greys_.data() + column_;
        const std::size_t h = std::size_t(texture_.height());
        for (std::size_t y = 0; y < h; ++y) to[y * kColumns] = greys[y];
    }
    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == kColumns; }

    // Writes the columns begun into the texture and empties the strip.
    void flush() {
        if (count_ > 0 && texture_.height() > 0)
            stripWriter()(greys_.data(), texture_.row(1) + std::size_t(first_ - 1) * 4, std::size_t(texture_.width()) * 4,
                          texture_.height(), count_);
        count_ = 0;
    }

private:
    raster::PixelBuffer& texture_;
    std::vector<uint8_t> greys_;
    int first_ = 1;
    int column_ = 0;
    int count_ = 0;
};

enum class WalkStyle {
    Plain,      // "n%" after each column
    PumpFirst,  // the same, after one event pass before the first column
    RunIn,      // for a run-in below column 1: "Developing Texture..." and one event pass
                // first; "Generating Texture... " once the percentage is above 0
};

// Calls column(x, strip) for x = first..w of the texture; column x >= 1 writes its greys into
// the strip, which reaches the texture before anything can look at it (a changed percentage
// with its preview and events, a stop, the end). False when a stop ended the walk (the frame's
// CancelRender has run).
template <class Column>
bool walkColumns(TextureContext& ctx, int first, WalkStyle style, Column&& column) {
    raster::RenderJob& job = ctx.job;
    // The generator may come straight from the toolkit (the job clears after its own calls).
    platform::clearUpperVectorState();
    if (style == WalkStyle::RunIn) {
        job.setStage(kDevelopingTexture);
        job.view().setProgressText(QString());
    }
    if (style != WalkStyle::Plain) job.pumpEvents();
    const int w = ctx.texture.width();
    GreyStrip strip(ctx.texture);
    for (int x = first; x <= w; ++x) {
        if (x >= 1) strip.begin(x);
        column(x, strip);
        const int percent = raster::columnPercent(x, w);
        if (!strip.empty() && (strip.full() || x == w || percent != job.oldStat() || job.killIt())) strip.flush();
        if (style != WalkStyle::RunIn) {
            if (!job.columnDone(percent, x)) return false;
            continue;
        }
        job.previewX = x;
        job.updateProgress(percent);
        if (percent > 0 && job.stage() != kGeneratingTexture) job.setStage(kGeneratingTexture);
        if (job.killIt()) {
            job.cancelRender();
            return false;
        }
    }
    return true;
}

}  // namespace textures
