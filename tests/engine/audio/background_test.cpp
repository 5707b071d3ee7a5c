/*
 * Sends the game to the background and back twice, first with the audio playing and then with it
 * already paused, and compares the pause state before and after.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

TEST(Background, SilencesTheGameAndComingBackLeavesAnAdvertisementsSilenceAlone) {
    TestEngine engine;
    for (const bool isAdvertisementOpen : {false, true}) {
        Audio::Get().SetPaused(isAdvertisementOpen);
        Device::Get().SetInBackground(true);
        EXPECT_TRUE(Audio::Get().isPaused());
        Device::Get().SetInBackground(false);
        EXPECT_EQ(Audio::Get().isPaused(), isAdvertisementOpen);
    }
}

}  // namespace
}  // namespace vantoria
