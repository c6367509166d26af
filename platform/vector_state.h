#pragma once
// The wider vector units of the machine. Code built for them (the toolkit's painting, for one)
// may leave the upper halves of the vector registers in use when it returns. Plain SSE code,
// which the pixel loops are built as, then runs several times slower on such a thread until
// they are cleared.
#include <atomic>
#include <optional>

namespace platform {

// Clears the upper halves of the vector registers where the machine has them; nothing on a
// machine without them. Cheap: call it whenever control comes back from the toolkit into a
// pixel loop.
void clearUpperVectorState();

// What the processor offers beyond plain x86-64 (SSE2); all false elsewhere.
struct VectorUnits {
    bool avx2 = false;
    bool avx512 = false;  // F, BW, VL and DQ, with BMI2: what every 512-bit kernel of the programs may use
};
VectorUnits vectorUnitsHere();

// The kernel a vectorised loop runs: the fastest the machine has, unless a test chose one.
template <class Kernel>
class KernelChoice {
public:
    void choose(std::optional<Kernel> kernel) { index_.store(kernel ? int(*kernel) : -1, std::memory_order_relaxed); }
    Kernel chosenOr(Kernel fastest) const {
        const int chosen = index_.load(std::memory_order_relaxed);
        return chosen < 0 ? fastest : Kernel(chosen);
    }

private:
    std::atomic<int> index_{-1};  // -1 while none is chosen
};

}  // namespace platform
