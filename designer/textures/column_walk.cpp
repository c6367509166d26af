/*
 * Supplies the routine that copies a strip of up to sixteen columns of greys into the texture.
 * There is a portable pixel-by-pixel writer and, on x86-64 builds with SSE2, a vector writer for
 * full strips. chooseStripKernel records a choice in one shared KernelChoice, and stripWriter
 * reads that choice on every call, falling back to the fastest kernel built here. Both writers put
 * the grey into the three low bytes of each pixel word and keep the fourth byte.
 */
#include "column_walk.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__) && defined(__SSE2__)
#include <immintrin.h>
#define COLUMN_WALK_X86 1
#endif

namespace textures {

namespace {

// The masks below treat the fourth byte as the top of a little-endian word, so the build stops on
// any other byte order.
static_assert(std::endian::native == std::endian::little);
// The fourth byte of a pixel read as a little-endian word.
constexpr uint32_t kFourth = 0xFF000000u;
constexpr int kColumns = GreyStrip::kColumns;

void writePortable(const uint8_t* greys, uint8_t* to, std::size_t rowBytes, int h, int count) {
    // Strip rows are always kColumns greys apart, whatever count is, so greys advances by sixteen
    // while only count pixels are written.
    for (int y = 0; y < h; ++y, greys += kColumns, to += rowBytes) {
        uint8_t* p = to;
        for (int c = 0; c < count; ++c, p += 4) {
            uint32_t pixel;
            std::memcpy(&pixel, p, 4);
            // Multiplying by 0x010101 copies the grey into the three low bytes: grey 0x80 gives
            // 0x808080, which is then joined with the kept fourth byte.
            pixel = (pixel & kFourth) | (uint32_t(greys[c]) * 0x010101u);
            std::memcpy(p, &pixel, 4);
        }
    }
}

#if COLUMN_WALK_X86
// A whole strip: sixteen greys widened to sixteen pixels, the fourth bytes read and kept.
// Fewer columns pixel by pixel, which leaves the pixels past them untouched.
void writeSse2(const uint8_t* greys, uint8_t* to, std::size_t rowBytes, int h, int count) {
    if (count != kColumns) {
        writePortable(greys, to, rowBytes, h, count);
        return;
    }
    const __m128i fourth = _mm_set1_epi32(int(kFourth));
    for (int y = 0; y < h; ++y, greys += kColumns, to += rowBytes) {
        const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(greys));
        // Unpacking the greys with themselves, first by bytes and then by words, turns each grey
        // into four copies, one 32-bit pixel; i = 0 covers pixels 0–3, i = 1 pixels 4–7, and so
        // on.
        const __m128i pairs[2] = {_mm_unpacklo_epi8(g, g), _mm_unpackhi_epi8(g, g)};
        for (int i = 0; i < 4; ++i) {
            const __m128i greyWords = (i & 1) ? _mm_unpackhi_epi16(pairs[i / 2], pairs[i / 2])
                                              : _mm_unpacklo_epi16(pairs[i / 2], pairs[i / 2]);
            __m128i* at = reinterpret_cast<__m128i*>(to) + i;
            const __m128i old = _mm_loadu_si128(at);
            // The AND keeps the old fourth byte, and ANDNOT keeps the three grey bytes.
            _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(old, fourth), _mm_andnot_si128(fourth, greyWords)));
        }
    }
}
#endif

StripKernel fastestHere() {
#if COLUMN_WALK_X86
    return StripKernel::Sse2;
#else
    return StripKernel::Portable;
#endif
}

platform::KernelChoice<StripKernel> stripKernelChoice;

}  // namespace

std::vector<StripKernel> stripKernelsHere() {
    std::vector<StripKernel> kernels{StripKernel::Portable};
#if COLUMN_WALK_X86
    kernels.push_back(StripKernel::Sse2);
#endif
    return kernels;
}

void chooseStripKernel(std::optional<StripKernel> kernel) { stripKernelChoice.choose(kernel); }

StripWriter stripWriter() {
    // On a build without the vector writer, the default case gives the portable writer even if
    // Sse2 was chosen.
    switch (stripKernelChoice.chosenOr(fastestHere())) {
#if COLUMN_WALK_X86
    case StripKernel::Sse2: return writeSse2;
#endif
    default: return writePortable;
    }
}

}  // namespace textures
