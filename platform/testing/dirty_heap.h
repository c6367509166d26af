#pragma once
// Memory as a long-running program finds it: blocks handed out full of what was there before,
// not the zeros of fresh pages. Pixels a decoder leaves unwritten show the fill.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace platform::fakes {

// While it lives, the blocks the allocator hands out hold `fill` in every byte: the system
// allocator fills large ones itself, and blocks of `bytes` (freed, small ones are kept aside for
// the next of their size) are freed full of it. An allocator of a sanitizer keeps its own fill.
class DirtyHeap {
public:
    DirtyHeap(unsigned char fill, std::size_t bytes) {
#ifdef M_PERTURB
        mallopt(M_PERTURB, fill ^ 0xFF);
#endif
        std::vector<void*> blocks(8);
        for (void*& block : blocks) {
            block = std::malloc(bytes);
            if (block) std::memset(block, fill, bytes);
        }
        // The blocks are filled and freed, not optimised away.
        asm volatile("" : : "r"(blocks.data()) : "memory");
        for (void* block : blocks) std::free(block);
    }
    ~DirtyHeap() {
#ifdef M_PERTURB
        mallopt(M_PERTURB, 0);
#endif
    }
    DirtyHeap(const DirtyHeap&) = delete;
    DirtyHeap& operator=(const DirtyHeap&) = delete;
};

}  // namespace platform::fakes
