#pragma once

#include <cstdint>

namespace vantoria {

// How often this thread has called `new`. A program that calls this gets the counting `new` linked in.
int64_t AllocationCount();

}  // namespace vantoria
