#include "surface_shade.h"

#include "platform/numeric.h"

#if defined(__x86_64__) && defined(__SSE2__)
// GCC 12's conversions and extractions leave their unused source operand unset on purpose.
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#define SURFACE_SHADE_X86 1
#endif

namespace render {

void shadeOne(const ShadeConstants& c, float I, float g, float S, int levels, uint8_t* rgb) {
    I = float(double(I * S) * c.damping);
    I = I * c.brightness;
    double ch[3];
    for (int k = 0; k < 3; ++k) {
        ch[k] = double(I * c.skin[k]);
        if (levels >> k & 1) ch[k] = double(c.level[k]) * ch[k];
        if (c.glowing && g > 0) ch[k] += double(g * c.text[k]);
        rgb[k] = platform::roundByte(ch[k]);
    }
}

namespace {

void shadeLanesScalar(const ShadeConstants& c, uint32_t lanes, const float* I, const float* g, const float* S,
                      const uint8_t* levels, uint8_t* pixels) {
    for (; lanes; lanes &= lanes - 1) {
        const int lane = __builtin_ctz(lanes);
        uint8_t rgb[3];
        shadeOne(c, I[lane], g[lane], S[lane], levels[lane], rgb);
        uint8_t* px = pixels + 4 * lane;
        px[0] = rgb[2];
        px[1] = rgb[1];
        px[2] = rgb[0];
    }
}

#if SURFACE_SHADE_X86
// Eight lanes in doubles: the float products widened, each operation as in shadeOne, and the
// byte as roundByte takes it (the maximum with 0 takes 0 for NaN; the conversion rounds in the
// current mode). Returns each lane's blue, green and red as the low bytes of a word.
__attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline __m256i
shadeEight(const ShadeConstants& c, __m256 I, __m256 g, __m256i levels) {
    const __m256 glowLanes = _mm256_cmp_ps(g, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __mmask8 glows = c.glowing ? __mmask8(_mm256_movemask_ps(glowLanes)) : __mmask8(0);
    __m256i words = _mm256_setzero_si256();
    for (int k = 0; k < 3; ++k) {
        __m512d ch = _mm512_cvtps_pd(_mm256_mul_ps(I, _mm256_set1_ps(c.skin[k])));
        const __mmask8 levelled = _mm256_test_epi32_mask(levels, _mm256_set1_epi32(1 << k));
        ch = _mm512_mask_mul_pd(ch, levelled, _mm512_set1_pd(double(c.level[k])), ch);
        ch = _mm512_mask_add_pd(ch, glows, ch, _mm512_cvtps_pd(_mm256_mul_ps(g, _mm256_set1_ps(c.text[k]))));
        const __m512d held = _mm512_min_pd(_mm512_max_pd(ch, _mm512_setzero_pd()), _mm512_set1_pd(255.0));
        // Red in the third byte, blue in the first.
        words = _mm256_or_si256(words, _mm256_slli_epi32(_mm512_cvtpd_epi32(held), 8 * (2 - k)));
    }
    return words;
}

__attribute__((target("avx512f,avx512bw,avx512vl,bmi2"))) void
shadeLanesAvx512(const ShadeConstants& c, uint32_t lanes, const float* I, const float* g, const float* S,
                 const uint8_t* levels, uint8_t* pixels) {
    static_assert(kScanLanes == 16);
    const __m512 damped = _mm512_mul_ps(_mm512_loadu_ps(I), _mm512_loadu_ps(S));
    const __m512i flags = _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(levels)));
    const __m512d damping = _mm512_set1_pd(c.damping);
    const __m256 low = _mm512_cvtpd_ps(_mm512_mul_pd(_mm512_cvtps_pd(_mm512_castps512_ps256(damped)), damping));
    const __m256 high =
        _mm512_cvtpd_ps(_mm512_mul_pd(_mm512_cvtps_pd(_mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(damped), 1))), damping));
    const __m256 bright = _mm256_set1_ps(c.brightness);
    const __m256i first = shadeEight(c, _mm256_mul_ps(low, bright), _mm256_loadu_ps(g), _mm512_castsi512_si256(flags));
    const __m256i second =
        shadeEight(c, _mm256_mul_ps(high, bright), _mm256_loadu_ps(g + 8), _mm512_extracti64x4_epi64(flags, 1));
    // The first three bytes of each wanted lane's pixel are stored; nothing else is read or
    // written.
    const __mmask64 bytes = _cvtu64_mask64(_pdep_u64(lanes, 0x1111111111111111ull) * 7);
    _mm512_mask_storeu_epi8(pixels, bytes, _mm512_inserti64x4(_mm512_castsi256_si512(first), second, 1));
}
#endif

}  // namespace

LaneShade laneShade() {
#if SURFACE_SHADE_X86
    if (scanKernel() == ScanKernel::Avx512) return shadeLanesAvx512;
#endif
    return shadeLanesScalar;
}

}  // namespace render
