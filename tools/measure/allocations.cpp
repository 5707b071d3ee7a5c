#include "measure/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocationCount = 0;

}  // namespace

int64_t vantoria::AllocationCount() {
    return allocationCount;
}

// The address sanitizer has its own, which pair each `new` with its `delete`; under it nothing is counted.
#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t size) {
    ++allocationCount;
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
