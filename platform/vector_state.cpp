/*
 * On x86-64 this asks the processor for its vector units once, through the compiler's CPU
 * builtins, and caches the answers in function-local statics. The upper halves of the registers
 * are cleared only when AVX is present, because the instruction cannot run without it. On other
 * machines both functions do nothing.
 */
#include "vector_state.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

#if defined(__x86_64__)
namespace {

// The target attribute lets this one function use the AVX intrinsic in a file not otherwise built
// for AVX.
__attribute__((target("avx"))) void zeroUpper() { _mm256_zeroupper(); }

VectorUnits unitsOnCpu() {
    __builtin_cpu_init();
    VectorUnits units;
    units.avx2 = __builtin_cpu_supports("avx2");
    // All five features are required together; a processor lacking any one of them reports avx512
    // false.
    units.avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                   __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq") &&
                   __builtin_cpu_supports("bmi2");
    return units;
}

bool hasAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

}  // namespace

void clearUpperVectorState() {
    static const bool avx = hasAvx();
    if (avx) zeroUpper();
}

VectorUnits vectorUnitsHere() {
    static const VectorUnits units = unitsOnCpu();
    return units;
}
#else
void clearUpperVectorState() {}

VectorUnits vectorUnitsHere() { return {}; }
#endif

}  // namespace platform
