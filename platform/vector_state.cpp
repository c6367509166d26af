#include "vector_state.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

#if defined(__x86_64__)
namespace {

__attribute__((target("avx"))) void zeroUpper() { _mm256_zeroupper(); }

bool hasAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

}  // namespace

void clearUpperVectorState() {
    static const bool avx = hasAvx();
    if (avx) zeroUpper();
}
#else
void clearUpperVectorState() {}
#endif

}  // namespace platform
