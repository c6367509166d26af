#pragma once
// Whether the upper halves of the vector registers are in use, where the machine reports it
// (the in-use bitmap of the extended state, AVX component), and a way to put them in use.
#include <optional>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace testkit {

#if defined(__x86_64__)
inline bool vectorStateReported() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    const bool osSaves = c & (1u << 27);
    const bool avx = c & (1u << 28);
    if (!osSaves || !avx) return false;
    if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d)) return false;
    return a & (1u << 2);  // the in-use bitmap can be read
}
#endif

// Empty when the machine cannot tell.
inline std::optional<bool> upperHalvesInUse() {
#if defined(__x86_64__)
    static const bool reported = vectorStateReported();
    if (!reported) return std::nullopt;
    unsigned lo = 0, hi = 0;
    asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (lo & (1u << 2)) != 0;
#else
    return std::nullopt;
#endif
}

// Leaves a register's upper half set, as code built for the wider units may.
inline void dirtyUpperHalves() {
#if defined(__x86_64__)
    if (upperHalvesInUse()) asm volatile("vpcmpeqd %%ymm1, %%ymm1, %%ymm1" ::: "xmm1");
#endif
}

}  // namespace testkit
