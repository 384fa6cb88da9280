#include "app/memory_policy.h"

#include <malloc.h>

namespace lumenfort {
namespace {

// Blocks of this size or more are mapped from the system one by one and unmapped when freed. By default
// the allocator raises this bound to the largest block freed so far, after which decoded pictures and the
// device's drawing blocks stay in its heap.
constexpr int kMappedBlockBytes = 64 * 1024;
// Heaps shared by all threads: the device's drawing threads and the picture readers would otherwise each
// keep one, with its free memory resident.
constexpr int kHeaps = 1;

}  // namespace

void KeepMemoryLean() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
  mallopt(M_ARENA_MAX, kHeaps);
#endif
}

}  // namespace lumenfort
