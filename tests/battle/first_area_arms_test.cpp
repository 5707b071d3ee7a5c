// In the first area a small enemy plane's flak and cannon give out within sight of it, and its pilot fires them from
// near enough to hit; from the second area on it carries the long ones and fires them from where they carry.
#include <gtest/gtest.h>

#include <set>

#include "combat/actors/damage.h"
#include "combat/flight/flight.h"
#include "combat/flight/flight_ai.h"
#include "combat/shots/shot.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "engine/assets/templates.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "support/playthrough.h"

namespace vantoria {
namespace {

constexpr float kSightRange = 800;

// Who hit the player's plane with what, and from how far.
class HitLog : public Component, public HitReceiver {
public:
    struct Hit {
        const Shot* shot;
        float distance;
    };
    std::vector<Hit> hits;

    void OnHit(const DmgInfo& d) override {
        if (d.p && d.from) hits.push_back({d.p.get(), distance(d.from->object().position(), object().position())});
    }
};

Flight* FindPlayer() {
    for (Flight* plane : World::Get().FindAll<Flight>()) {
        if (plane->isLocal) return plane;
    }
    return nullptr;
}

std::vector<Flight*> EnemyPlanes() {
    std::vector<Flight*> found;
    for (Flight* plane : World::Get().FindAll<Flight>()) {
        if (!plane->isLocal && plane->object().tag == "R" && plane->IsAlive()) found.push_back(plane);
    }
    return found;
}

const VehiclePartWeapon* SecondaryOf(const Flight& plane) {
    const auto parts = plane.PartsOn(HudButton::Weapon1);
    return parts.empty() ? nullptr : dynamic_cast<const VehiclePartWeapon*>(parts.front().get());
}

TEST(FirstAreaArms, ScoutsCarryShortSecondariesThereAndTheLongOnesLater) {
    const std::set<std::string> shortOnes{"scoutFlak_0_0", "scoutCannon_0_0"};
    const struct {
        int stageIdx;
        std::set<std::string> secondaries;
    } stages[] = {
        {1, {"scoutFlak_0_0"}},
        {4, {"scoutFlak_0_0", "scoutCannon_0_0", "gMissile_0_0"}},
        {12, {"shotGun_0_0", "SniperGun_0_0", "gMissile_0_0"}},
    };
    for (const auto& stage : stages) {
        Playthrough play(fmt::format("--stage {} --seed 1", stage.stageIdx));
        std::vector<Flight*> enemies;
        for (int second = 0; second < 90 && enemies.empty(); ++second) {
            play.Do("newcomer 1");
            enemies = EnemyPlanes();
        }
        ASSERT_FALSE(enemies.empty()) << "stage " << stage.stageIdx;
        for (const Flight* enemy : enemies) {
            const VehiclePartWeapon* secondary = SecondaryOf(*enemy);
            ASSERT_TRUE(secondary) << enemy->object().name;
            const std::string& name = secondary->object().name;
            EXPECT_TRUE(stage.secondaries.contains(name))
                << "stage " << stage.stageIdx << ": " << enemy->object().name << " carries " << name;
            // The pilot's own distances, but for the short weapons.
            const FlightAI& pilot = *enemy->object().Get<FlightAI>();
            const bool isShort = shortOnes.contains(name);
            EXPECT_EQ(pilot.weapon0Dist, isShort ? 400 : 700) << "stage " << stage.stageIdx << ", " << name;
            EXPECT_EQ(pilot.weapon1Dist, isShort ? 560 : 1300) << "stage " << stage.stageIdx << ", " << name;
        }
    }
}

// A press of the flak sends five pellets, and the aim assist bends few of them in, so a few flights are watched.
TEST(FirstAreaArms, AFirstScoutsFlakHitsAPlayerWhoCanSeeIt) {
    std::vector<float> flakHits;
    for (const int seed : {1, 2, 3, 4}) {
        Playthrough play(fmt::format("--stage 1 --seed {}", seed));
        for (int second = 0; second < 30 && !FindPlayer(); ++second) play.Do("wait 1");
        ASSERT_TRUE(FindPlayer()) << "seed " << seed;
        const HitLog& log = FindPlayer()->object().Add<HitLog>();
        play.Do("newcomer 300");
        const Shot* flak = Templates::Get().Load("Combat/Shots/ScoutFlak").Get<Shot>();
        for (const HitLog::Hit& hit : log.hits) {
            if (hit.shot == flak) flakHits.push_back(hit.distance);
        }
    }
    ASSERT_FALSE(flakHits.empty());
    for (const float distance : flakHits) EXPECT_LT(distance, kSightRange);
}

}  // namespace
}  // namespace vantoria
