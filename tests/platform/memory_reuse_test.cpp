#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/memory_reuse.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TINTFORGE_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TINTFORGE_OWN_ALLOCATOR 1
#endif

// A block the size of a pass's buffer comes from the program's heap, not from fresh pages of
// its own, once freed memory is kept.
TEST(MemoryReuse, APictureSizedBlockComesFromTheHeap) {
#if defined(TINTFORGE_OWN_ALLOCATOR) || !defined(M_MMAP_THRESHOLD)
    GTEST_SKIP() << "the allocator is not the system's";
#else
    platform::keepFreedMemory();
    const int before = mallinfo2().hblks;
    void* block = std::malloc(8u << 20);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblks, before);
    std::free(block);
#endif
}
