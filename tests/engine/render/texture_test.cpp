#include "engine/render/gl/texture_2d.h"

#include <gtest/gtest.h>

namespace vantoria::gl {
namespace {

// A far texture is drawn from its smaller levels: a wrong mean shows as a stripe or a tint in the distance.
TEST(SmallerLevel, IsTheRoundedMeanOfFourTexelsAndLeavesOutWhatAnOddSizeHasOver) {
    const struct {
        const char* what;
        int width, height, channels;
        std::vector<unsigned char> pixels, half;
    } cases[] = {
        {"four greys", 2, 2, 1, {0, 255, 255, 255}, {191}},
        {"a half rounds up", 2, 2, 1, {0, 0, 1, 1}, {1}},
        {"colours apart", 2, 1, 4, {255, 0, 0, 255, 0, 0, 255, 255}, {128, 0, 128, 255}},
        {"an odd row leaves its last texel out", 3, 1, 1, {10, 20, 90}, {15}},
        {"a column", 1, 4, 1, {0, 40, 80, 120}, {20, 100}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HalvedTexels(c.pixels.data(), c.width, c.height, c.channels), c.half) << c.what;
    }
}

}  // namespace
}  // namespace vantoria::gl
