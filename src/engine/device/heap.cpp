#include "engine/device/heap.h"

#include <cstdint>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vantoria {
namespace {

#ifdef __GLIBC__
// Takes blocks of that size until the heap has grown by a step, and gives them back, so that what the game allocates
// next lands on memory that the system has not yet handed out in small pages.
void GrowHeapOnce(size_t blockSize) {
    constexpr int kMostBlocks = 64;
    void* blocks[kMostBlocks] = {};
    void* const top = sbrk(0);
    for (int i = 0; i < kMostBlocks && sbrk(0) == top; ++i) blocks[i] = malloc(blockSize);
    for (void* block : blocks) free(block);
}
#endif

}  // namespace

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
    GrowHeapOnce(kLargeBlock / 2);
    BackHeapWithLargePages();
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void BackHeapWithLargePages() {
#ifdef __GLIBC__
    static void* lastTop = nullptr;
    void* const top = sbrk(0);  // Read from the C library's own note: no call into the kernel.
    if (top == lastTop) return;
    lastTop = top;
    const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t end = reinterpret_cast<uintptr_t>(top);
    const uintptr_t start = (end - mallinfo2().arena) & ~(pageSize - 1);
    if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

}  // namespace vantoria
