#include "platform/desktop/Heap.h"

#include <malloc.h>

void keepHeapCompact()
{
#ifdef __GLIBC__
    // Left to itself glibc raises this limit to the largest block it has seen, and gives every thread a heap
    // of its own. Each visit to a table then leaves holes the size of its pictures in several heaps.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_ARENA_MAX, 1);
    // What one frame frees, the next needs again.
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

void trimHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
