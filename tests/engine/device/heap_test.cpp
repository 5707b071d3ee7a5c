#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_engine.h"

namespace vantoria {
namespace {

// Whether the system lists a stretch of this process's heap as one to back with large pages.
bool IsHeapOnLargePages() {
    std::ifstream maps("/proc/self/smaps");
    bool inHeap = false;
    for (std::string line; std::getline(maps, line);) {
        const bool startsRegion = line.find('-') < line.find(' ');  // "55d0...-55d1... rw-p ..."
        if (startsRegion) inHeap = line.ends_with("[heap]");
        if (inHeap && line.starts_with("VmFlags:") && line.find(" hg") != std::string::npos) return true;
    }
    return false;
}

TEST(Heap, IsBackedByLargePagesOnceTheGameRuns) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only the C library's own heap is asked for them";
#endif
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) GTEST_SKIP() << "the system has none";
    TestEngine engine;
    engine.RunFrames(1);
    EXPECT_TRUE(IsHeapOnLargePages());
}

}  // namespace
}  // namespace vantoria
