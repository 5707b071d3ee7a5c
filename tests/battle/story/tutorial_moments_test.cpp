// When the battle's tutorials come up. Each stops the clock, so what the player sees then is what they read it by.
#include <gtest/gtest.h>

#include <set>

#include "battle/director/gm.h"
#include "battle/hud/ui_hud.h"
#include "battle/story/tutorial.h"
#include "combat/vehicles/vehicle.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/scenery/terrain.h"
#include "support/playthrough.h"

namespace vantoria {
namespace {

// Of the plane's course over the next seconds, the ground keeps this far below.
constexpr float kSecondsAhead = 3, kClearance = 20;

bool IsEnemyInSight() {
    return std::ranges::any_of(UiHud::ins->marks, [](const auto& mark) {
        return mark->actor && mark->actor->object().tag == "R" && mark->isLOS;
    });
}

bool IsCourseClear(const Vehicle& plane) {
    const Vec3 from = plane.tr().position(), velocity = plane.rg->velocity();
    for (float t = 0; t <= kSecondsAhead; t += 0.1F) {
        const Vec3 point = from + velocity * t;
        if (Terrain::ins->HeightAt(point.x, point.z) + kClearance > point.y) return false;
    }
    return true;
}

TEST(TutorialMoments, EachComesInClearAirAndThoseOnFightingWithTheEnemyInSight) {
    const std::set<std::string> aboutAnEnemy = {"guns", "lock_on"};
    std::set<std::string> seen;
    Playthrough play;
    for (int stageIdx = 0; stageIdx < 4; ++stageIdx) {
        play.Restart(fmt::format("--stage {}", stageIdx));
        for (int slice = 0; slice < 1200 && play.Do("state")["battle"]["result"].IsNull(); ++slice) {
            const Tutorial* tutorial = World::Get().FindFirst<Tutorial>();
            if (tutorial && seen.insert(tutorial->object().name).second) {
                const std::string& id = tutorial->object().name;
                EXPECT_TRUE(IsCourseClear(*GM::ins->lVehicle)) << id << " freezes the plane on its way into the ground";
                if (aboutAnEnemy.contains(id)) {
                    EXPECT_TRUE(IsEnemyInSight()) << id << " shows with no enemy in sight";
                }
            }
            play.Do("fly 0.25");
        }
    }
    EXPECT_EQ(seen.size(), 6);
}

}  // namespace
}  // namespace vantoria
