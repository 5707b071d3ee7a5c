#include "engine/device/heap.h"

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vantoria {

void KeepHeapSmall() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 128 * 1024;
    // Never trimmed within a scene: ReturnFreedMemory does that between scenes.
    constexpr int kFreeTopKept = 512 * 1024 * 1024;
    // Grown by this much at a time, so that a frame's peak seldom moves the top.
    constexpr int kGrowthStep = 64 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kFreeTopKept);
    mallopt(M_TOP_PAD, kGrowthStep);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace vantoria
