/*
 * Checks how actors get their side, level and health, how they die, and how they find one another.
 * Targets stand around the arena's centre and look along +Z, so an offset's z tells whether one is
 * in front or behind. The searches are tried first as single calls, then through detectors that
 * keep a target over time and report to a receiver. The remaining tests cover thrown debris and a
 * vehicle set up from a pilot and a record.
 */
#include "combat/actors/detector.h"
#include "combat/actors/hit_effect.h"
#include "combat/arena_test.h"
#include "data/balance.h"
#include "engine/assets/templates.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "foundation/layer.h"

namespace vantoria {
namespace {

using Actors = ArenaTest;

// A name is read as kind, side and level. Without side and level it gets R and 1, and a copy
// number or a leading "Wave_" is dropped, but a side without a level, or a copy number after a
// full name, costs the actor its life.
TEST_F(Actors, TheNameGivesSideAndLevelAndABadOneIsRefused) {
    // A null in becomes marks a name that must be refused. The hp is the figure before the common
    // multiplier: 100 at level 1 plus 10 for each further level, so level 3 gives 120.
    const struct {
        const char *name, *becomes, *side;
        float hp;
    } cases[] = {{"Radar (2)", "Radar_R_1", "R", 100},
                 {"Bunker_H_3", "Bunker_H_3", "H", 120},
                 {"Wave_Tank_A_2_B", "Tank_A_2_B", "A", 110},
                 {"Bunker_R", nullptr},
                 {"Bunker_R_1 (1)", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Object> actor = game.Spawn(fmt::format(
            R"({{"name": "{}", "Destroyable": {{"statSs": [{{"t": "Hp", "i": 100, "add": 10}}]}}}})", c.name));
        game.RunFrames(1);
        EXPECT_EQ(game.TakeErrors(), c.becomes ? 0 : 1);
        // The Ref turns false once its object is destroyed, which is how a refusal shows.
        ASSERT_EQ(static_cast<bool>(actor), c.becomes != nullptr);
        if (!actor) continue;
        EXPECT_EQ(actor->name, c.becomes);
        EXPECT_EQ(actor->tag, c.side);
        EXPECT_FLOAT_EQ(actor->Get<Destroyable>()->hpS->m, c.hp * Balance::HpMulti(0));
    }

    // A plane made under its template's bare name has no side or level in it and is refused in the
    // same way.
    const Ref<Object> plane = Templates::Get().Load("Rewardables/Vehicles/kite_a").Instantiate();
    game.RunFrames(1);
    EXPECT_EQ(game.TakeErrors(), 1);
    EXPECT_FALSE(plane);
}

TEST_F(Actors, ATargetDiesOnceAndLeavesItsWreckForAWhile) {
    const Ref<Object> bunker = game.Spawn(R"({"name": "Bunker", "HitEffect": {},
        "Destroyable": {"statSs": [{"t": "Hp", "i": 5}], "remain": "wreck", "hideOnDestroy": "intact"},
        "children": [{"name": "intact"}, {"name": "wreck"}]})");
    game.RunFrames(1);
    Hurt(*bunker->Get<Destroyable>(), 25);
    // The second hit lands on a dead target and must not count as another death.
    Hurt(*bunker->Get<Destroyable>(), 25);
    EXPECT_EQ(arena.deaths, 1);
    EXPECT_TRUE(arena.marked.empty());

    // The wreck has to be there at 2.2 seconds and the whole object gone by 12.2.
    game.RunSeconds(2.2F);
    EXPECT_TRUE(bunker->Find("wreck")->isActive() && !bunker->Find("intact")->isActive());
    game.RunSeconds(10);
    EXPECT_FALSE(bunker);
}

// The nearest foe, 15 behind, is never returned. An H searcher takes other H actors for foes too,
// but not the one whose eye it uses.
TEST_F(Actors, SearchesTakeOnlyFoesInFront) {
    const Destroyable& self = Target("H", {});
    Target("R", {0, 0, -15});
    const Destroyable& wide = Target("H", {30, 0, 5});
    const Destroyable& ahead = Target("R", {0, 0, 60});
    const Object& eye = self.object();
    const LayerMask actors = Layer::CharacterOnly;

    EXPECT_EQ(Detector::GetClosestActor("H", eye.position(), eye, 100, actors), &wide);
    // Passing the actor found before leaves it out, so the search moves on to the next nearest.
    EXPECT_EQ(Detector::GetClosestActor("H", eye.position(), eye, 100, actors, wide), &ahead);
    // A narrower view drops the wide one: at (30, 0, 5) the cosine to straight ahead is about 5 /
    // 30.4 = 0.16, below 0.8. The one dead ahead has 1.
    EXPECT_EQ(Detector::GetClosestActor("H", eye.position(), eye, 100, actors, 0.8F), &ahead);
    EXPECT_EQ(Detector::GetClosestTargets("R", eye.position(), eye, 100, actors), std::vector{&wide.object()});
    // Within 5 there is only the searcher's own ball. The ball 15 behind has a radius of 6, so its
    // surface is 9 away.
    EXPECT_EQ(Detector::GetRandomActor("H", eye.position(), 5, actors), nullptr);
}

TEST_F(Actors, ADetectorKeepsATargetOutOfSightForAWhile) {
    Destroyable& watcher = Target("A", {});
    const Destroyable& seen = Target("R", {0, 0, 40});
    DetectorDistAngRay detector;
    detector.caller = watcher;
    detector.tr = watcher.object();
    detector.dist = 100;
    detector.lMask = detector.lMask_ray = Layer::CharacterOnly;
    detector.ToggleUpdate(true);
    // The first search happens inside ToggleUpdate, before any frame has run.
    EXPECT_EQ(detector.target, &seen);

    // Out of reach, the target is still held after 3.5 seconds and let go by 4.5.
    seen.object().SetPosition({});
    game.RunSeconds(3.5F);
    EXPECT_EQ(detector.target, &seen);
    game.RunSeconds(1);
    EXPECT_FALSE(detector.target);
    // The detector is a local and goes before the fixture's game does, so it is switched off
    // first.
    detector.ToggleUpdate(false);
}

// Searches again whenever it loses its target.
class Sentry : public Component, public DetectionReceiver {
public:
    std::unique_ptr<Detector> detector;
    int detections = 0, losses = 0;

    void Watch(std::unique_ptr<Detector> kind) {
        // This frees the detector held until now, so its routines must have been stopped before a
        // second call.
        detector = std::move(kind);
        detector->caller = this;
        detector->tr = object();
        detector->lMask = Layer::CharacterOnly;
        detector->ToggleUpdate(true);
    }
    void OnTargetDetected(Actor&) override { ++detections; }
    void OnTargetLost(Actor&) override {
        ++losses;
        detector->ToggleUpdate(true);
    }
};

// The friend at 3 is nearer than either foe and is passed over. By distance alone the foe 8 behind
// wins over the one 25 ahead.
TEST_F(Actors, ADetectorTellsOfTheNearestFoeOnceAndOfItsLeaving) {
    Sentry& sentry = Target("A", {}).object().Add<Sentry>();
    Target("A", {0, 0, 3});
    const Destroyable& behind = Target("R", {0, 0, -8});
    const Destroyable& ahead = Target("R", {0, 0, 25});
    sentry.Watch(std::make_unique<DetectorOnlyDistance>());
    game.RunSeconds(3);
    EXPECT_EQ(sentry.detector->target, &behind);
    EXPECT_EQ(sentry.detections, 1);

    behind.object().SetPosition({});
    game.RunSeconds(1.1F);
    EXPECT_FALSE(sentry.detector->target);
    EXPECT_EQ(sentry.losses, 1);

    // Ends the routines of the first detector before Watch replaces it.
    sentry.StopRoutines();
    behind.object().SetPosition(Arena::kCenter - kForward * 8.0F);
    sentry.Watch(std::make_unique<DetectorDistAndAngle>());
    // With the angle counted, the nearer foe behind no longer qualifies.
    EXPECT_EQ(sentry.detector->target, &ahead);

    // Near enough to find and too far to keep.
    ahead.object().SetPosition(Arena::kCenter + kForward * 33.0F);
    game.RunSeconds(1.5F);
    // Each loss starts a new search, so the count may climb by more than one. The test only asks
    // that it goes beyond the earlier loss.
    EXPECT_GT(sentry.losses, 1);
}

TEST_F(Actors, DebrisIsThrownUpwardsFromAboveTheActor) {
    game.AddAsset("templates/Shard.json", R"({"SphereCollider": {"radius": 0.1}, "Rigidbody": {}})");
    game.Spawn(R"({"position": [0, 400, 0], "HitEffect": {"debriss": [{"prefab": "@Shard", "quantity": 3}]}})")
        .Get<HitEffect>()
        ->ExplodeDebris();
    game.RunSeconds(0.5F);
    // Counts the bodies of the whole world, so nothing else with a Rigidbody may be spawned here.
    const std::vector<Rigidbody*> shards = World::Get().FindAll<Rigidbody>();
    ASSERT_EQ(shards.size(), 3U);
    for (const Rigidbody* shard : shards) EXPECT_GT(shard->object().position().y, 403);
}

TEST_F(Actors, AVehicleTakesSideStatsAndPartsFromItsPilotAndRecord) {
    const auto record = Templates::Get().Find<Vehicle>("Rewardables/Vehicles/kite_a")->s->Duplicate();
    auto& vehicle = *game.Spawn(R"({"Vehicle": {"slots": [{"idx": 0}, {"idx": 1}], "lv": 4}})").Get<Vehicle>();
    // The name is put together from the record's id, the letter of the pilot's faction and the lv
    // set on the component. Show mode leaves the vehicle alive but its component disabled, and the
    // side's tag reaches down to the parts.
    vehicle.Init(record, {.type = UserData::Type::AutoPilot, .faction = UserData::Faction::Alliance},
                 Actor::Mode::Show);
    EXPECT_EQ(vehicle.object().name, "kite_a_A_4");
    EXPECT_TRUE(vehicle.isAi && vehicle.isOwnedByPlayer && vehicle.IsAlive());
    EXPECT_FALSE(vehicle.isLocal || vehicle.enabled());
    EXPECT_EQ(vehicle.slots.front().part->object().tag, "A");
}

}  // namespace
}  // namespace vantoria
