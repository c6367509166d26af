#include "chain_segments.h"

#include <array>
#include <atomic>

#if defined(__x86_64__)
#define CHAIN_LANES_X86 1
#endif

namespace textures {
namespace {

// A grain step; the grain is the state.
struct Grain {
    using State = float;
    using Value = float;
    static constexpr State kGuess = 160.0f;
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

template <class Chain, int Lanes>
__attribute__((target("avx512f,avx512vl,avx512dq,avx512bw"))) void lanesAvx512(
    const Chain& chain, int length, const typename Chain::State* from, const int* ends, typename Chain::Value* values,
    bool again) {
    runLanesEither<Chain, Lanes, std::min(Lanes, 64)>(chain, length, from, ends, values, again);
}

bool cpuHas(bool avx512) {
    __builtin_cpu_init();
    if (avx512)
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
               __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512bw");
    return __builtin_cpu_supports("avx2");
}
#endif

ChainKernel fastestHere() {
#if CHAIN_LANES_X86
    static const ChainKernel fastest = cpuHas(true)    ? ChainKernel::Avx512
                                       : cpuHas(false) ? ChainKernel::Avx2
                                                       : ChainKernel::Portable;
    return fastest;
#else
    return ChainKernel::Portable;
#endif
}

// -1 while none is chosen.
std::atomic<int> chosenKernelIndex{-1};

template <class Chain, int Lanes>
LanesRun<Chain> lanesRun() {
    const int chosen = chosenKernelIndex.load();
    switch (chosen < 0 ? fastestHere() : ChainKernel(chosen)) {
#if CHAIN_LANES_X86
    case ChainKernel::Avx512: return &lanesAvx512<Chain, Lanes>;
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
    if (cpuHas(false)) kernels.push_back(ChainKernel::Avx2);
    if (cpuHas(true)) kernels.push_back(ChainKernel::Avx512);
#endif
    return kernels;
}

void chooseChainKernel(std::optional<ChainKernel> kernel) { chosenKernelIndex = kernel ? int(*kernel) : -1; }

float grainChain(const ChainShape& shape, const double* draws, int d, float start, std::vector<float>& grains,
                 std::vector<double>& scaled) {
    grains.resize(shape.slotCount());
    scaled.resize(shape.slotCount());
    // The draws scaled into slot order, a tile of eight segments by eight steps at a time; the
    // slots past a segment's end get 0.
    const int lanes = shape.lanes;
    const int length = shape.length;
    for (int k0 = 0; k0 < lanes; k0 += 8)
        for (int j0 = 0; j0 < length; j0 += 8)
            for (int k = k0; k < std::min(k0 + 8, lanes); ++k) {
                const int end = shape.segmentLength(k);
                const double* in = draws + std::size_t(k) * std::size_t(length);
                for (int j = j0; j < std::min(j0 + 8, length); ++j)
                    scaled[std::size_t(j) * std::size_t(lanes) + std::size_t(k)] = j < end ? in[j] * d : 0.0;
            }
    return runChain<Grain, kGrainLanes>(shape, Grain{scaled.data(), d / 2.0}, start, grains.data());
}

void cloudChain(const ChainShape& shape, const double* fromLeft, const double* drawn, double half, double* values) {
    runChain<Cloud, kCloudLanes>(shape, Cloud{fromLeft, drawn, half}, 0, values);
}

}  // namespace textures
