// A first flight, as the driver's newcomer flies it: the nose turned gently at the marker and the gun held down,
// with no boost, brake, roll or missile, and no eye for the hills.
#include <gtest/gtest.h>

#include "battle/story/tutorial.h"
#include "engine/scene/world.h"
#include "support/playthrough.h"

namespace vantoria {
namespace {

TEST(Newcomer, WinsTheFirstThreeStagesByFlyingAtTheMarker) {
    const struct {
        const char* language;
        int seed;
    } players[] = {{"en", 1}, {"en", 2}, {"en", 3}, {"ko", 1}};
    for (const auto& player : players) {
        Playthrough play;
        for (int stageIdx = 0; stageIdx < 3; ++stageIdx) {
            play.Restart(fmt::format("--stage {} --language {} --seed {}", stageIdx, player.language, player.seed));
            const Json battle = play.Do("newcomer 300; state")["battle"];
            EXPECT_EQ(battle["result"].Dump(), "\"clear\"")
                << player.language << ", seed " << player.seed << ", stage " << stageIdx;
        }
    }
}

// Someone who has not found the stick yet is not flown into a hill for a good while.
TEST(Newcomer, FlyingStraightOnFromTheFirstStartMeetsNoGround) {
    constexpr int kSecondsHandsOff = 120;
    Playthrough play("--stage 0");
    for (int second = 0; second < 30 && !World::Get().FindFirst<Tutorial>(); ++second) play.Do("wait 1");
    for (int taps = 0; taps < 10 && World::Get().FindFirst<Tutorial>(); ++taps) play.Do("wait 1.1; tap Tutorial.Next");
    const Json player = play.Do(fmt::format("wait {}; state", kSecondsHandsOff))["battle"]["player"];
    EXPECT_EQ(player["hp"].AsFloat(), player["hpMax"].AsFloat());
}

}  // namespace
}  // namespace vantoria
