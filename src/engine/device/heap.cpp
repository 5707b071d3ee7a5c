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
// Where the heap's top stood before the engine first grew it: the heap is one stretch from there to its top.
char* heapFloor = nullptr;

char* HeapTop() {
    return static_cast<char*>(sbrk(0));  // Read from the C library's own note: no call into the kernel.
}

// Takes blocks of that size until the heap has grown by a step, and gives them back, so that what the game allocates
// next lands on memory that the system has not yet handed out in small pages.
void GrowHeapOnce(size_t blockSize) {
    constexpr int kMostBlocks = 64;
    void* blocks[kMostBlocks] = {};
    const char* const top = HeapTop();
    for (int i = 0; i < kMostBlocks && HeapTop() == top; ++i) blocks[i] = malloc(blockSize);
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
    if (heapFloor == nullptr) {
        const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        char* const top = HeapTop();
        heapFloor = top + (pageSize - reinterpret_cast<uintptr_t>(top) % pageSize) % pageSize;
    }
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
    static const char* lastTop = nullptr;
    char* const top = HeapTop();
    if (top == lastTop || heapFloor == nullptr) return;
    lastTop = top;
    if (top > heapFloor) madvise(heapFloor, size_t(top - heapFloor), MADV_HUGEPAGE);
#endif
}

}  // namespace vantoria
