#include "chain_segments.h"

#include <array>
#include <type_traits>

#include "platform/vector_state.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define CHAIN_LANES_X86 1
#define CHAIN_AVX512 __attribute__((target("avx512f,avx512vl,avx512dq,avx512bw")))
#endif

namespace textures {
namespace {

// A grain step; the grain is the state.
struct Grain {
    using State = float;
    using Value = float;
    static constexpr State kGuess = 160.0f;
    static constexpr bool kGuessFromValues = false;
    const double* scaled;  // draw * d, in slot order
    double half;
    State step(std::size_t slot, State v) const {
        const float after = float((scaled[slot] + v) - half);
        return std::min(std::max(after, 64.0f), 255.0f);  // std::clamp without branches
    }
    static State stateOf(Value v) { return v; }
};

// A cloud step; the whole part of the value is the state.
struct Cloud {
    using State = int;
    using Value = double;
    static constexpr State kGuess = 128;
    // A column's values at the start are the previous column's, most alike this one's.
    static constexpr bool kGuessFromValues = true;
    const double* fromLeft;
    const double* drawn;
    double half;
    Value step(std::size_t slot, State above) const {
        const double v = fromLeft[slot] + above / 4.0 + drawn[slot] - half;
        return std::min(std::max(v * 1.0042, 0.0), 255.0);
    }
    static State stateOf(Value v) { return int(v); }  // rounded down: v is in 0..255
};

// Runs every lane `length` steps from its state in `from`, storing each value at its slot.
// Again: a lane runs only up to its end and stops once its state equals that of the value the
// slot holds; it leaves the slots after that as they are.
template <class Chain, int Lanes, int Group, bool Again>
__attribute__((always_inline)) inline void runLanes(const Chain& chain, int length, const typename Chain::State* from,
                                                    const int* ends, typename Chain::Value* values) {
    using State = typename Chain::State;
    using Value = typename Chain::Value;
    for (int g = 0; g < Lanes; g += Group) {
        State s[Group];
        int live[Group];
        for (int k = 0; k < Group; ++k) {
            s[k] = from[g + k];
            live[k] = 1;
        }
        for (int j = 0; j < length; ++j) {
            const std::size_t base = std::size_t(j) * Lanes + std::size_t(g);
            Value* v = values + base;
            int any = 0;
            for (int k = 0; k < Group; ++k) {
                const Value u = chain.step(base + std::size_t(k), s[k]);
                if constexpr (Again) {
                    const Value old = v[k];
                    const int on = live[k] & int(j < ends[g + k]);
                    v[k] = on ? u : old;
                    live[k] = on & int(Chain::stateOf(u) != Chain::stateOf(old));
                    any |= live[k];
                } else {
                    v[k] = u;
                }
                s[k] = Chain::stateOf(u);
            }
            if (Again && !any) break;
        }
    }
}

template <class Chain>
using LanesRun = void (*)(const Chain&, int, const typename Chain::State*, const int*, typename Chain::Value*, bool);

template <class Chain, int Lanes, int Group>
__attribute__((always_inline)) inline void runLanesEither(const Chain& chain, int length,
                                                          const typename Chain::State* from, const int* ends,
                                                          typename Chain::Value* values, bool again) {
    if (again)
        runLanes<Chain, Lanes, Group, true>(chain, length, from, ends, values);
    else
        runLanes<Chain, Lanes, Group, false>(chain, length, from, ends, values);
}

// The same loops for each vector unit: eight vectors' worth of lanes in flight.
template <class Chain, int Lanes>
void lanesPortable(const Chain& chain, int length, const typename Chain::State* from, const int* ends,
                   typename Chain::Value* values, bool again) {
    runLanesEither<Chain, Lanes, std::min(Lanes, 16)>(chain, length, from, ends, values, again);
}

#if CHAIN_LANES_X86
template <class Chain, int Lanes>
__attribute__((target("avx2"))) void lanesAvx2(const Chain& chain, int length, const typename Chain::State* from,
                                               const int* ends, typename Chain::Value* values, bool again) {
    runLanesEither<Chain, Lanes, std::min(Lanes, 32)>(chain, length, from, ends, values, again);
}

// Eight lanes to a vector, the state of each held as a double. The same operations on each lane
// as the step of one, in the same order.
struct GrainAvx512 {
    using Chain = Grain;
    CHAIN_AVX512 static __m512d state(const float* from) { return _mm512_maskz_cvtps_pd(0xFF, _mm256_loadu_ps(from)); }
    CHAIN_AVX512 static __m512d step(const Grain& c, std::size_t slot, __m512d v) {
        const __m512d sum = _mm512_sub_pd(_mm512_add_pd(_mm512_loadu_pd(c.scaled + slot), v), _mm512_set1_pd(c.half));
        // max(64, x) is x < 64 ? 64 : x, and min(255, x) is 255 < x ? 255 : x, as the step's.
        const __m256 after = _mm256_min_ps(_mm256_set1_ps(255.0f), _mm256_max_ps(_mm256_set1_ps(64.0f), _mm512_maskz_cvtpd_ps(0xFF, sum)));
        return _mm512_maskz_cvtps_pd(0xFF, after);
    }
    CHAIN_AVX512 static __m512d stateOf(__m512d v) { return v; }
    CHAIN_AVX512 static __m512d load(const float* at) { return _mm512_maskz_cvtps_pd(0xFF, _mm256_loadu_ps(at)); }
    CHAIN_AVX512 static void store(float* at, __mmask8 lanes, __m512d v) { _mm256_mask_storeu_ps(at, lanes, _mm512_maskz_cvtpd_ps(0xFF, v)); }
};

struct CloudAvx512 {
    using Chain = Cloud;
    CHAIN_AVX512 static __m512d state(const int* from) {
        return _mm512_maskz_cvtepi32_pd(0xFF, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)));
    }
    CHAIN_AVX512 static __m512d step(const Cloud& c, std::size_t slot, __m512d above) {
        // above / 4.0 is exact, and so is above * 0.25: the same number.
        __m512d v = _mm512_add_pd(_mm512_loadu_pd(c.fromLeft + slot), _mm512_mul_pd(above, _mm512_set1_pd(0.25)));
        v = _mm512_sub_pd(_mm512_add_pd(v, _mm512_loadu_pd(c.drawn + slot)), _mm512_set1_pd(c.half));
        v = _mm512_mul_pd(v, _mm512_set1_pd(1.0042));
        return _mm512_maskz_min_pd(0xFF, _mm512_set1_pd(255.0), _mm512_maskz_max_pd(0xFF, _mm512_setzero_pd(), v));
    }
    // The whole part, as int() takes it.
    CHAIN_AVX512 static __m512d stateOf(__m512d v) { return _mm512_maskz_roundscale_pd(0xFF, v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC); }
    CHAIN_AVX512 static __m512d load(const double* at) { return _mm512_loadu_pd(at); }
    CHAIN_AVX512 static void store(double* at, __mmask8 lanes, __m512d v) { _mm512_mask_storeu_pd(at, lanes, v); }
};

// runLanes on the vectors of Policy.
template <class Policy, int Lanes>
CHAIN_AVX512 void lanesAvx512(const typename Policy::Chain& chain, int length, const typename Policy::Chain::State* from,
                              const int* ends, typename Policy::Chain::Value* values, bool again) {
    constexpr int kVectors = Lanes / 8;
    __m512d s[kVectors];
    __mmask8 live[kVectors];
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) {
        s[v] = Policy::state(from + 8 * v);
        live[v] = 0xFF;
    }
    for (int j = 0; j < length; ++j) {
        const std::size_t base = std::size_t(j) * Lanes;
        const __m256i step = _mm256_set1_epi32(j);
        __mmask8 any = 0;
#pragma GCC unroll 8
        for (int v = 0; v < kVectors; ++v) {
            const std::size_t at = base + std::size_t(8 * v);
            const __m512d u = Policy::step(chain, at, s[v]);
            s[v] = Policy::stateOf(u);
            if (!again) {
                Policy::store(values + at, 0xFF, u);
                continue;
            }
            const __m512d old = Policy::load(values + at);
            const __mmask8 on =
                live[v] & _mm256_cmpgt_epi32_mask(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(ends + 8 * v)), step);
            Policy::store(values + at, on, u);
            live[v] = on & _mm512_cmp_pd_mask(s[v], Policy::stateOf(old), _CMP_NEQ_UQ);
            any |= live[v];
        }
        if (again && !any) break;
    }
}

#endif

ChainKernel fastestHere() {
#if CHAIN_LANES_X86
    const platform::VectorUnits units = platform::vectorUnitsHere();
    return units.avx512 ? ChainKernel::Avx512 : units.avx2 ? ChainKernel::Avx2 : ChainKernel::Portable;
#else
    return ChainKernel::Portable;
#endif
}

platform::KernelChoice<ChainKernel> chainKernelChoice;

template <class Chain, int Lanes>
LanesRun<Chain> lanesRun() {
    switch (chainKernelChoice.chosenOr(fastestHere())) {
#if CHAIN_LANES_X86
    case ChainKernel::Avx512:
        if constexpr (std::is_same_v<Chain, Grain>)
            return &lanesAvx512<GrainAvx512, Lanes>;
        else
            return &lanesAvx512<CloudAvx512, Lanes>;
    case ChainKernel::Avx2: return &lanesAvx2<Chain, Lanes>;
#endif
    default: return &lanesPortable<Chain, Lanes>;
    }
}

// The chain of `shape` from `start`, its values at their slots; returns the state after the
// last step.
template <class Chain, int Lanes>
typename Chain::State runChain(const ChainShape& shape, const Chain& chain, typename Chain::State start,
                               typename Chain::Value* values) {
    using State = typename Chain::State;
    using Value = typename Chain::Value;
    const int n = shape.steps;
    if (n == 0) return start;
    if (shape.lanes != Lanes) {
        State s = start;
        for (int i = 0; i < n; ++i) {
            values[i] = chain.step(std::size_t(i), s);
            s = Chain::stateOf(values[i]);
        }
        return s;
    }
    const int length = shape.length;
    const int segments = (n + length - 1) / length;
    auto lastOf = [&](int k) { return Chain::stateOf(values[std::size_t(shape.segmentLength(k) - 1) * Lanes + std::size_t(k)]); };
    std::array<State, Lanes> from;
    std::array<int, Lanes> ends;
    from.fill(Chain::kGuess);
    if constexpr (Chain::kGuessFromValues)
        for (int k = 1; k < segments; ++k) from[k] = Chain::stateOf(values[std::size_t(length - 1) * Lanes + std::size_t(k - 1)]);
    from[0] = start;
    ends.fill(length);
    const LanesRun<Chain> run = lanesRun<Chain, Lanes>();
    run(chain, length, from.data(), ends.data(), values, false);
    // Every segment again from the end of the guessed run before it; the first one's is true.
    ends[0] = 0;
    for (int k = 1; k < Lanes; ++k) {
        ends[k] = shape.segmentLength(k);
        from[k] = k < segments ? lastOf(k - 1) : State{};
    }
    run(chain, length, from.data(), ends.data(), values, true);
    // A segment whose second run did not meet its first ended elsewhere: the next one again.
    for (int k = 1; k < segments; ++k) {
        State s = lastOf(k - 1);
        if (s == from[k]) continue;
        for (int j = 0; j < ends[k]; ++j) {
            const std::size_t slot = std::size_t(j) * Lanes + std::size_t(k);
            const Value old = values[slot];
            values[slot] = chain.step(slot, s);
            s = Chain::stateOf(values[slot]);
            if (s == Chain::stateOf(old)) break;
        }
    }
    return lastOf(segments - 1);
}

}  // namespace

std::vector<ChainKernel> chainKernelsHere() {
    std::vector<ChainKernel> kernels{ChainKernel::Portable};
#if CHAIN_LANES_X86
    const platform::VectorUnits units = platform::vectorUnitsHere();
    if (units.avx2) kernels.push_back(ChainKernel::Avx2);
    if (units.avx512) kernels.push_back(ChainKernel::Avx512);
#endif
    return kernels;
}

void chooseChainKernel(std::optional<ChainKernel> kernel) { chainKernelChoice.choose(kernel); }

float grainChain(const ChainShape& shape, const double* draws, int d, float start, std::vector<float>& grains,
                 std::vector<double>& scaled) {
    grains.resize(shape.slotCount());
    scaled.resize(shape.slotCount());
    // The draws scaled into slot order, eight steps of eight segments at a time (a segment's
    // draws lie a whole number of cache lines apart).
    const std::size_t lanes = std::size_t(shape.lanes);
    const std::size_t length = std::size_t(shape.length);
    std::size_t j0 = 0;
    if (lanes % 8 == 0) {
        for (; j0 + 8 <= length; j0 += 8)
            for (std::size_t k0 = 0; k0 < lanes; k0 += 8) {
                double tile[8][8];
                for (std::size_t k = 0; k < 8; ++k)
                    for (std::size_t t = 0; t < 8; ++t) tile[t][k] = draws[(k0 + k) * length + j0 + t];
                for (std::size_t t = 0; t < 8; ++t)
                    for (std::size_t k = 0; k < 8; ++k) scaled[(j0 + t) * lanes + k0 + k] = tile[t][k] * d;
            }
    }
    for (; j0 < length; ++j0)
        for (std::size_t k = 0; k < lanes; ++k) scaled[j0 * lanes + k] = draws[k * length + j0] * d;
    return runChain<Grain, kGrainLanes>(shape, Grain{scaled.data(), d / 2.0}, start, grains.data());
}

void cloudChain(const ChainShape& shape, const double* fromLeft, const double* drawn, double half, double* values) {
    runChain<Cloud, kCloudLanes>(shape, Cloud{fromLeft, drawn, half}, 0, values);
}

}  // namespace textures
