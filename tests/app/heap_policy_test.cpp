#include "app/heap_policy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pexira {
namespace {

// After a large block was freed, a block of a few megabytes still comes from
// the system and goes back to it, instead of staying in the heap for good.
TEST(HeapPolicy, BlocksOfMegabytesStayOffTheHeapAfterALargerOneWasFreed) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the C library's own allocator only";
#else
    keepLargeBlocksOffTheHeap();
    // Through a volatile pointer, so that the compiler keeps every block.
    void* (*volatile allocate)(std::size_t) = std::malloc;
    void* large = allocate(24u << 20);
    std::memset(large, 1, 24u << 20);
    std::free(large);

    const std::size_t mapped = mallinfo2().hblkhd;
    void* medium = allocate(8u << 20);
    std::memset(medium, 1, 8u << 20);
    EXPECT_GE(mallinfo2().hblkhd, mapped + (8u << 20));
    std::free(medium);
    EXPECT_EQ(mallinfo2().hblkhd, mapped);
#endif
}

}  // namespace
}  // namespace pexira
