/*
 * Writes the same small height map as a picture and as raw samples, with different heights in
 * each, so that the height read tells which file was used. The newer file wins, and a separate
 * check reports samples that no longer match their picture.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/physics/height_field.h"
#include "engine/render/bitmap.h"
#include "engine/scenery/height_map.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// Counts of 1/32 above -256, as the baked files hold them.
int StepsOf(float height) {
    // A height of 10 gives 266 * 32 = 8512 steps.
    return static_cast<int>((height + 256) * 32);
}

// Red holds the high byte and green the low one: 8512 becomes 33 and 64.
std::string Picture(const TemporaryFolder& folder, float height) {
    Bitmap map(2, 2);
    const int steps = StepsOf(height);
    for (int i = 0; i < 4; ++i) map.Set(i % 2, i / 2, {float(steps >> 8) / 255, float(steps & 0xff) / 255, 0, 1});
    map.SavePng(folder.path() / "picture.png");
    return ReadFile(folder.path() / "picture.png").value();
}

// Two bytes for each sample with the low one first, so 8512 is written as 64, 33.
std::string Samples(float height) {
    const int steps = StepsOf(height);
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += {char(steps & 0xff), char(steps >> 8)};
    return bytes;
}

TEST(HeightMaps, TheBakedSamplesStandForTheirPictureUntilANewerOneTakesItsPlace) {
    TestEngine engine;
    const TemporaryFolder folder;
    const auto heightRead = [] { return ReadHeights("terrain/trial").get()->heights.at(3); };
    engine.AddAsset("terrain/trial_heights.png", Picture(folder, 10));
    engine.AddAsset("terrain/trial_heights.bin", Samples(20));
    EXPECT_EQ(heightRead(), 20);
    // Reading trusts the file times, but the check compares the heights and finds 20 against 10.
    EXPECT_NE(CheckBakedHeights("terrain/trial").value_or("").find("bake them again"), std::string::npos);

    // Files written within one tick of a coarse clock bear the same time, so the samples are dated a second back.
    engine.AddAsset("terrain/trial_heights.png", Picture(folder, 30));
    const auto located = [](const std::string& path) { return Assets::Get().Locate(path).value(); };
    std::filesystem::last_write_time(
        located("terrain/trial_heights.bin"),
        std::filesystem::last_write_time(located("terrain/trial_heights.png")) - std::chrono::seconds(1));
    EXPECT_EQ(heightRead(), 30);
    // Written anew, the samples are no longer older than the picture, and now they agree with it.
    engine.AddAsset("terrain/trial_heights.bin", Samples(30));
    EXPECT_EQ(heightRead(), 30);
    EXPECT_EQ(CheckBakedHeights("terrain/trial"), std::nullopt);
}

}  // namespace
}  // namespace vantoria
