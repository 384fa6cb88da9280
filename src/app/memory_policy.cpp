#include "app/memory_policy.h"

#include <malloc.h>

namespace lumenfort {
namespace {

// Blocks of this size or more are mapped from the system one by one and unmapped when freed. By default
// the allocator raises this bound to the largest block freed so far, after which decoded pictures stay in
// its heap. The bound stands just above the software device's drawing blocks of 64 KiB and a few bytes,
// which it takes and frees by the dozen in every frame: mapped, each of their pages would fault anew.
constexpr int kMappedBlockBytes = 68 * 1024;
// Heaps shared by all threads: the device's drawing threads and the picture readers would otherwise each
// keep one, with its free memory resident.
constexpr int kHeaps = 1;
// The bound while a battle is drawn: above the device's drawing blocks.
constexpr int kBattleMappedBlockBytes = 1024 * 1024;

// Battle scenes alive now: the next may be built before the last is gone.
int battlesAlive = 0;

}  // namespace

void KeepMemoryLean() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
  mallopt(M_ARENA_MAX, kHeaps);
#endif
}

BattleMemoryPolicy::BattleMemoryPolicy() {
#ifdef __GLIBC__
  if (battlesAlive++ == 0) mallopt(M_MMAP_THRESHOLD, kBattleMappedBlockBytes);
#endif
}

BattleMemoryPolicy::~BattleMemoryPolicy() {
#ifdef __GLIBC__
  if (--battlesAlive > 0) return;
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
  malloc_trim(0);
#endif
}

}  // namespace lumenfort
