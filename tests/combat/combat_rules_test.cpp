/*
 * Feeds the asset check a set of templates with one or more mistakes each and expects a message
 * for every mistake. The templates are laid over the real assets, the check runs once, and its
 * messages are joined into one text that is searched for the expected pieces. A sound part is
 * looked for as well, to show that the check does not complain about everything.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_check.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// Checking everything takes a while, so all the mistakes are made at once, each in a template of its own.
TEST(CombatRules, EachKindOfMistakeInPlanesPartsAndShotsIsNamed) {
    // An empty text means that the template of an earlier entry with the same file has this second
    // problem too.
    const struct {
        const char *file, *text, *problem;
    } mistakes[] = {
        {"Rewardables/Vehicles/kite", R"({"use": "Rewardables/Vehicles/_enemy", "model": "kite"})",
         R"(kite: a plane's name must hold exactly one "_")"},
        {"Rewardables/Vehicles/kite", "", "kite: its s.id must be its name"},
        {"Rewardables/Vehicles/veteran_a",
         R"({"use": "Rewardables/Vehicles/_enemy", "model": "kite", "Flight": {"lv": 3, "s": {"id": "veteran_a"}}})",
         "veteran_a: its lv and s.lv must be 1"},
        {"Rewardables/Vehicles/ghost_a",
         R"({"use": "Rewardables/Vehicles/_enemy", "model": "kite", "Flight": {"markType": "Turret",
             "s": {"id": "ghost_a"}}})",
         "pilots only find a plane whose markType is Flight"},
        {"Rewardables/Vehicles/gap_a",
         R"({"use": "Rewardables/Vehicles/_enemy", "model": "kite", "Flight": {"s": {"id": "gap_a"}, "slots": [
             {"type": "Weapon", "idx": 0, "btn": "Weapon0"}, {"type": "Weapon", "idx": 2, "btn": "Weapon1"}]}})",
         "gap_a: a spawner arms slot 1 only when it is of type Weapon and has that idx"},
        {"Rewardables/Vehicles/hoard_a",
         R"({"use": "Rewardables/Vehicles/_player", "model": "pipit", "Flight": {"s": {"id": "hoard_a"}}, "slots": [
             {"type": "Vulcan", "idx": 0, "btn": "Weapon0"}, {"type": "Missile", "idx": 1, "btn": "Weapon1"},
             {"type": "Missile", "idx": 2, "btn": "Weapon1"}, {"type": "Util", "idx": 4}],
             "parts": [{"si": 1, "id": "missile_1"}, {"si": 2, "id": "missile_1"}]})",
         "hoard_a: slot 4 is not numbered as the hangar numbers it"},
        {"Rewardables/Vehicles/hoard_a", "", R"(hoard_a: it comes with "missile_1" twice)"},
        {"Parts/Weapons/gun_9", R"({"use": "Parts/Weapons/gun_1", "VehiclePartWeapon": {"s": {"si": 0}}})",
         "gun_9: a part's s.id must be its name, and its s.si -1"},
        {"Parts/Weapons/dud_0_0", R"({"use": "Parts/Weapons/shotGun_0_0", "id": "dud_0_0", "stock": 0})",
         "without a ShotTotal above 0 it fires once and never reloads"},
        {"Parts/Weapons/blind_0_0", R"({"use": "Parts/Weapons/gMissile_0_0", "id": "blind_0_0", "lockOn": "None"})",
         "without a lockOnType a guided weapon never gets the lock that it needs"},
        {"StageObjs/Hangar", R"({"SphereCollider": {}, "Destroyable": {},
             "children": [{"name": "roof", "layer": 8, "BoxCollider": {}}]})",
         R"(the collider of "roof" needs a HitBox beside it)"},
        {"StageObjs/Hangar", "", "its collider must be on layer 8"},
        {"Combat/Shots/Sticky", R"({"ShotFwdSimple": {}, "PoolObject": {}})",
         "a shot returns itself, so it must not have a PoolObject"},
        {"Combat/Blasts/Lingering", R"({"Explosion": {}, "PoolObject": {}})",
         "an explosion returns itself, so it must not have a PoolObject"},
    };
    TestEngine engine;
    for (const auto& mistake : mistakes) {
        // Without this test an empty text would overwrite the template that the entry relies on.
        if (*mistake.text) engine.AddAsset(fmt::format("templates/{}.json", mistake.file), mistake.text);
    }
    const std::string poolRoot = "templates/Combat/PoolRoot.json";
    // Takes the real file and renames one child. If the quoted text did not match, nothing would
    // be replaced and the PoolRoot check below would fail.
    engine.AddAsset(poolRoot,
                    ReplaceAll(Assets::Get().Read(poolRoot), R"("name": "reloadEnd")", R"("name": "reloaded")"));

    std::string problems;
    for (const std::string& problem : AssetCheck::Run()) problems += problem + "\n";
    // EXPECT rather than ASSERT, so one run lists every message that is missing.
    for (const auto& mistake : mistakes) EXPECT_NE(problems.find(mistake.problem), problems.npos) << mistake.problem;
    EXPECT_NE(problems.find(R"(Combat/PoolRoot needs an active "reloadEnd")"), problems.npos);
    // gun_1 is the base that gun_9 builds on and has none of these mistakes, so its name must not
    // turn up.
    EXPECT_EQ(problems.find("gun_1"), problems.npos) << "only the mistakes are named";
}

}  // namespace
}  // namespace vantoria
