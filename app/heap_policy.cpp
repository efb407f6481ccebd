#include "app/heap_policy.h"

#include <cstdlib>  // the C library's headers define __GLIBC__

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pexira {

void keepLargeBlocksOffTheHeap() {
#if defined(__GLIBC__)
    // The library's own starting bound, held there: setting it stops the
    // bound (and the one for trimming the heap) from moving.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace pexira
