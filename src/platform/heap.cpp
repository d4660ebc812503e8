/*
 * Tunes how glibc's allocator gives memory back; without glibc both functions do nothing.
 */
#include "platform/heap.h"

#include <malloc.h>

namespace platform {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void KeepLargeBlocksOutOfTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace platform
