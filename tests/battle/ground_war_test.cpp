// Whole stages against what drives, sails and stands still.
#include <gtest/gtest.h>

#include "battle/director/gm.h"
#include "battle/stage/stage.h"
#include "combat/flight/flight.h"
#include "combat/vehicles/vehicle_part.h"
#include "data/user.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "support/owned.h"
#include "support/sortie.h"

namespace vantoria {
namespace {

// One step after another for rings, turrets, a tank, a ship and a boss. Each target repeats its
// entry under "objs" or "bosses" letter for letter, position included, so a change to one must be
// made to the other.
constexpr const char* kLandAndSea = R"(
    "steps": [
        {"type": 1, "targets": ["Ring_A_1$0*560*300^0*0*0^1*1*1"]},
        {"type": 3, "targets": ["Gun_R_1$500*20*1000^0*0*0^1*1*1", "Radar_R_1$470*20*1020^0*0*0^1*1*1"]},
        {"type": 11, "targets": ["Tank_R_1$840*35*-540^0*0*0^1*1*1"]},
        {"type": 4, "targetCnt": 1},
        {"type": 11, "targets": ["Flak_R_1$-250*14*-720^0*0*0^1*1*1"]},
        {"type": 13, "targets": ["Cargo_A_1$700*0*0^0*0*0^1*1*1"]},
        {"type": 10, "targetCnt": 60},
        {"type": 5, "duation": 2},
        {"type": 14, "targets": ["007_LEVIATHAN_R_1_B$0*0*400^0*180*0^1*1*1"]}],
    "objs": ["Ring_A_1$0*560*300^0*0*0^1*1*1", "Gun_R_1$500*20*1000^0*0*0^1*1*1", "Radar_R_1$470*20*1020^0*0*0^1*1*1",
             "Tank_R_1$840*35*-540^0*0*0^1*1*1", "Flak_R_1$-250*14*-720^0*0*0^1*1*1", "Cargo_A_1$700*0*0^0*0*0^1*1*1"],
    "bosses": ["007_LEVIATHAN_R_1_B$0*0*400^0*180*0^1*1*1"])";

TEST(GroundWar, ThePilotClearsEveryKindOfStepAgainstTurretsATankAndAShip) {
    Sortie sortie(3, Sortie::StageText(3, kLandAndSea));
    sortie.TakeOff();
    sortie.Protect();
    // An upper bound for the whole mission. If it is not cleared by then, the dumped battle state
    // helps to show where the pilot got stuck.
    sortie.Do("fly 600");
    EXPECT_EQ(sortie.AwaitResult(1), "clear") << sortie.battle().Dump();
    EXPECT_EQ(sortie.Do("stats")["errors"].AsInt(), 0);
}

TEST(GroundWar, ARubyIsPaidOnceAndOnlyToThePlayer) {
    Sortie sortie(3, Sortie::StageText(3, R"("steps": [{"type": 5, "duation": 60}],
        "objs": ["Ruby_A_1$0*600*200^0*0*0^1*1*1", "Ruby_A_1$900*600*0^0*0*0^1*1*1"],
        "flights": ["kite_a_A_1$900*600*-20^0*0*0^1*1*1"])"));
    const auto rubies = [] { return Owned("ruby"); };
    const int before = rubies();
    sortie.TakeOff();
    // One ruby lies on the player's way and the other right in front of an allied plane. A pickup
    // is worth 10, so 20 would mean that the ally's was credited too or the player's was paid
    // twice.
    sortie.Do("wait 7");
    EXPECT_EQ(rubies(), before + 10);
}

TEST(GroundWar, AnAmmunitionCrateRefillsTheMissiles) {
    Sortie sortie(3, Sortie::StageText(3, R"("steps": [{"type": 5, "duation": 60}],
        "objs": ["Ammo_A_1$0*600*300^0*0*0^1*1*1"])"));
    sortie.TakeOff();
    const VehiclePart& launcher = *sortie.player().PartsOn(HudButton::Weapon1).front();
    Stat::S& missiles = *StatStatic::Find(launcher.statSs, Stat::Type::ShotTotal);
    // Uses up all but one missile, since a full launcher could not show a refill.
    missiles.SetC(1);
    sortie.Do("wait 8");
    EXPECT_EQ(missiles.c, missiles.m);
}

TEST(GroundWar, TheBombingRunEndsItsStepAndGivesTheViewBack) {
    Sortie sortie(3, Sortie::StageText(3, R"(
        "steps": [{"type": 11, "targets": ["BombingRun_A_1$-250*14*-720^0*90*0^1*1*1"]},
                  {"type": 5, "duation": 60}, {"type": 5, "duation": 60}],
        "objs": ["BombingRun_A_1$-250*14*-720^0*90*0^1*1*1"])"));
    sortie.TakeOff();
    const Image& veil = *World::Get().Find("FadeIn")->Get<Image>();
    // Looks into the middle of the bombing run, when the display is hidden and the screen is
    // partly veiled. Without this, the checks at the end would also pass if the run never took the
    // view.
    sortie.Do("wait 17");
    EXPECT_FALSE(GM::ins->canvas->isActive());
    EXPECT_GT(veil.color.a, 0.3F);

    sortie.Do("wait 4");
    // The bombing run's step has ended, while the 60 seconds of the next cannot have passed after
    // only 21.
    EXPECT_EQ(sortie.stage().stepIdx, 2);
    EXPECT_TRUE(GM::ins->canvas->isActive() && sortie.player().object().isActive());
    EXPECT_EQ(veil.color.a, 0);
}

}  // namespace
}  // namespace vantoria
