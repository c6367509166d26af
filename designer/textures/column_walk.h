#pragma once
// The walk every column-scan generator shares: the opening (a fresh stop flag), then one
// column after another with progress, live preview and the stop test after each, so that a
// generator writes only its own arithmetic.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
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
        const int h = texture_.height();
#if defined(__SSE2__)
        // Sixteen pixels at a time while they lie in the row: the pixels past the columns begun
        // are stored back as they were.
        if (first_ - 1 + kColumns <= texture_.width()) {
            const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
            __m128i keep[4];
            for (int i = 0; i < 4; ++i)
                keep[i] = _mm_or_si128(_mm_set1_epi32(int(kFourth)),
                                       _mm_cmpgt_epi32(_mm_add_epi32(lanes, _mm_set1_epi32(4 * i)), _mm_set1_epi32(count_ - 1)));
            for (int y = 1; y <= h; ++y)
                putRow(&greys_[std::size_t(y - 1) * kColumns], texture_.row(y) + std::size_t(first_ - 1) * 4, keep);
            count_ = 0;
            return;
        }
#endif
        for (int y = 1; y <= h; ++y) {
            const uint8_t* greys = &greys_[std::size_t(y - 1) * kColumns];
            uint8_t* p = texture_.row(y) + std::size_t(first_ - 1) * 4;
            for (int c = 0; c < count_; ++c, p += 4) {
                uint32_t pixel;
                std::memcpy(&pixel, p, 4);
                pixel = (pixel & kFourth) | (uint32_t(greys[c]) * 0x010101u);
                std::memcpy(p, &pixel, 4);
            }
        }
        count_ = 0;
    }

private:
    // The fourth byte of a pixel read as a little-endian word.
    static constexpr uint32_t kFourth = 0xFF000000u;
    static_assert(std::endian::native == std::endian::little);

#if defined(__SSE2__)
    // Sixteen greys into sixteen pixels at p: each grey widened to a whole pixel, with the
    // bytes that `keep` marks (four pixels a vector) kept.
    static void putRow(const uint8_t* greys, uint8_t* p, const __m128i* keep) {
        const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(greys));
        const __m128i pairs[2] = {_mm_unpacklo_epi8(g, g), _mm_unpackhi_epi8(g, g)};
        for (int i = 0; i < 4; ++i) {
            const __m128i greyWords = (i & 1) ? _mm_unpackhi_epi16(pairs[i / 2], pairs[i / 2])
                                              : _mm_unpacklo_epi16(pairs[i / 2], pairs[i / 2]);
            __m128i* at = reinterpret_cast<__m128i*>(p) + i;
            const __m128i old = _mm_loadu_si128(at);
            _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(old, keep[i]), _mm_andnot_si128(keep[i], greyWords)));
        }
    }
#endif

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
    job.clearKillIt();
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
