#include "memory_reuse.h"

#include <malloc.h>

namespace wtn {

namespace {

// Blocks up to this size come from the program's heap, not from a mapping
// of their own (the largest such threshold the C library takes).
constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
// Free memory at the heap's top is handed back only beyond this much.
constexpr int kKeptFreeTop = 256 * 1024 * 1024;

} // namespace

void keep_freed_memory_for_reuse() {
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeTop);
}

} // namespace wtn
