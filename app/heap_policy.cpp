#include "app/heap_policy.h"

#include <cstdlib>  // the C library's headers define __GLIBC__

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pexira {

void keepLargeBlocksOffTheHeap() {
#if defined(__GLIBC__)
    // Setting the bound stops it (and the one for trimming the heap) from moving.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

}  // namespace pexira
