/*
 * Checks how a battle's stage is generated or read from data, how its steps advance, and how
 * spawners, cinematics and the display take part. A Sortie runs the battle, with a stage text of
 * the test's own where one is given; TakeOff gives the player a plane, and events before it happen
 * without a player. Tests then kill actors or let time pass and look at the step index, the living
 * actors of a side or the result. Steps that last 60 s serve as a place to stand still, so that
 * whatever moves the index on cannot be the clock.
 */
#include "battle/stage/stage.h"

#include <gtest/gtest.h>

#include "battle/atmosphere/atmosphere.h"
#include "battle/director/gm.h"
#include "battle/hud/ui_hud.h"
#include "battle/hud/ui_image_number_item.h"
#include "battle/stage/spawner.h"
#include "battle/stage/stage_serializer.h"
#include "battle/story/cinematic_player.h"
#include "combat/battle_link.h"
#include "combat/flight/flight.h"
#include "combat/shots/shot.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/assets/templates.h"
#include "engine/core/number_text.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "foundation/game_manager.h"
#include "foundation/layer.h"
#include "support/sortie.h"

namespace vantoria {
namespace {

// Types, durations, targets and crowds are derived from the index or level alone, so a change to
// those formulas shows up here as changed numbers.
TEST(GeneratedStage, FollowsFromItsIndex) {
    using enum StepType;
    const StepType firstTwelve[] = {
        Exploit, DestroyCnt,          Exploit,    DestroyCnt, Survive,    DestroyForAutoStage,
        Survive, DestroyForAutoStage, DestroyCnt, Boss,       DestroyCnt, Exploit};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Statics::GetStageType(i), firstTwelve[i]) << i;
    EXPECT_EQ(Statics::GetStageType(15), DestroyCnt);

    Sortie sortie(1);
    Stage& stage = sortie.stage();
    // Ten more levels add ten seconds to a survival.
    EXPECT_EQ(Stage::Step(stage, Survive, 5).duration, 40);
    EXPECT_EQ(Stage::Step(stage, Survive, 15).duration, 50);
    EXPECT_EQ(Stage::Step(stage, Exploit, 10).targetCnt, 35);
    // The columns are the level and the expected maxima and number of plane kinds. Level 10 falls
    // back to the crowd of level 1, with 0 allies and 3 enemies, but brings three kinds instead of
    // one.
    const struct {
        int lv, allies, enemies, kinds;
    } crowds[] = {{0, -1, 1, 1}, {1, 0, 3, 1}, {3, 1, 4, 1}, {6, 2, 5, 2}, {9, 3, 6, 2}, {10, 0, 3, 3}};
    for (const auto& c : crowds) {
        // The same stage is set up again for each level, so settings have to be replaced; prefabs
        // that piled up would give too many kinds.
        stage.SetupSpawners(*stage.step(), true, true, true, c.lv);
        EXPECT_EQ(stage.allySpawner->maxCnt, c.allies) << c.lv;
        EXPECT_EQ(stage.enemySpawner->maxCnt, c.enemies) << c.lv;
        EXPECT_EQ(std::ssize(stage.enemySpawner->prefabs), c.kinds) << c.lv;
    }
}

TEST(GeneratedStage, TellsItsObjectiveInKoreanAndInEnglish) {
    using enum StepType;
    // Levels count from 0 while the text counts waves from 1, so level 1 reads "Wave 2".
    const struct {
        StepType type;
        int lv;
        const char *korean, *english;
    } cases[] = {
        {DestroyCnt, 0, "적기를 2 대 파괴하세요.", "Destroy 2 enemy planes."},
        {Survive, 5, "40 초 동안 생존하세요.", "Survive for 40 seconds."},
        {Exploit, 0, "적을 파괴하고 20 전공포인트를 획득하세요.", "Destroy enemies to score 20 points."},
        {DestroyForAutoStage, 3, "스테이지의 모든 적기를 파괴하세요", "Destroy every enemy plane in the stage"},
        {DestroyForWave, 1, "웨이브 2\n스테이지의 모든 적기를 파괴하세요",
         "Wave 2\nDestroy every enemy plane in the stage"},
    };
    Sortie sortie(1);
    for (const auto& c : cases) {
        for (const auto& [language, text] : {std::pair{"Korean", c.korean}, std::pair{"English", c.english}}) {
            // Has to come before the step is made, because the constructor writes the description
            // in the language set at that moment.
            Localization::Get().SetLanguage(language);
            const Stage::Step step(sortie.stage(), c.type, c.lv);
            EXPECT_EQ(step.descriptions, std::vector<std::string>{text}) << EnumName(c.type) << " " << language;
        }
    }
}

// An entry reads name$position^angles^scale, and a spawner's zone adds its settings as JSON after
// a second $. Steps refer to the waypoints, flights and zones listed below them; "nothing" is
// listed nowhere. A plane's name carries its prefab, side and level, as in kite_a, R and 1. The
// keys "duation" and "totlaCnt" are spelled as the reader expects them, so correcting them here
// would lose the values.
constexpr const char* kEveryKindOfStep = R"(
    "steps": [
        {"type": 1, "targets": ["a$0*600*300^0*0*0^1*1*1", "b$250*560*500^0*0*0^1*1*1", "nothing$0*0*0^0*0*0^1*1*1"]},
        {"type": 3, "targets": ["kite_a_R_1$300*600*1000^0*-90*0^1*1*1"]},
        {"type": 11, "targets": ["spawn_enemy$0*600*600^0*180*0^200*50*200"]},
        {"type": 4, "targetCnt": 1},
        {"type": 10, "targetCnt": 30},
        {"type": 5, "duation": 2},
        {"type": 14, "targets": ["kite_a_R_1_B$0*600*0^0*0*0^1*1*1"]}],
    "wps": ["a$0*600*300^0*0*0^1*1*1", "b$250*560*500^0*0*0^1*1*1"],
    "flights": ["kite_a_R_1$300*600*1000^0*-90*0^1*1*1", "kite_a_R_1_B$0*600*0^0*0*0^1*1*1"],
    "areas": ["spawn_enemy$0*600*600^0*180*0^200*50*200${\"lv\":2,\"maxCnt\":1,\"totlaCnt\":2,\"forceStart\":true,\"prefabs\":[\"kite_a\"],\"markPrefabs\":[\"kite_a\",\"midge_a\"],\"markTypePrefabs\":[300]}"])";

TEST(DataStage, ThePilotGetsThroughEveryKindOfStep) {
    Sortie sortie(12, Sortie::StageText(12, kEveryKindOfStep));
    sortie.TakeOff();
    sortie.Protect();
    EXPECT_TRUE(sortie.living("R").empty()) << "every enemy waits for its step";
    // Three destinations are named, but "nothing" matches no waypoint and is left out of the
    // count.
    EXPECT_EQ(sortie.stage().step()->targetCnt, 2);
    // The driver's pilot flies the battle, with a limit on its time, and has to complete the seven
    // steps in their order.
    sortie.Do("fly 300");
    EXPECT_EQ(sortie.battle()["result"], Json("clear")) << "in step " << sortie.stage().stepIdx;
}

TEST(DataStage, ReadsBackAsItWasWritten) {
    Sortie sortie(12);
    StageSerializer& serializer = *StageSerializer::ins;
    // One full round: text to data, data to scene objects, objects back to text. Serialize takes
    // no arguments, so the data and the root it works on have to be set on the serializer first.
    const auto rewrite = [&serializer](const std::string& text) {
        serializer.s = StageData::Parse(text);
        serializer.stageRoot = serializer.Deserialize().object();
        return serializer.Serialize();
    };
    // The first round brings the handwritten text into the writer's form, which adds keys and
    // turns -90 into 270. Only the second round can therefore be compared word for word.
    const std::string written = rewrite(Sortie::StageText(12, kEveryKindOfStep));
    EXPECT_EQ(serializer.s.areas.size(), 3U);
    EXPECT_EQ(rewrite(written), written);
    // The target has to be matched to its flight although -90 and 270 are different texts for the
    // same angle.
    EXPECT_EQ(Stage::ins->steps.at(1).targets.size(), 1U) << "its angle is now written as 270";
    // Two decimals at most, and a tiny negative becomes 0 and not -0, which would make the text
    // differ from one round to the next.
    EXPECT_EQ(StageSerializer::Vec3ToStr({1.234F, -5.678F, -0.001F}), "1.23*-5.68*0");
}

// A file may leave out what is empty in a spawner's settings; the writer puts down every key.
TEST(DataStage, EveryShippedStageReadsBackAsItWasWritten) {
    Sortie sortie(12);
    StageSerializer& serializer = *StageSerializer::ins;
    for (const std::string& path : Assets::Get().List("stages", ".json")) {
        StageData shipped = ReadRecord<StageData>(Assets::Get().ReadJson(path));
        // Brings only the spawner settings into the writer's form by reading and writing them
        // once. The other zones are compared as they were shipped.
        for (std::string& text : shipped.areas) {
            const StageEntry zone(text);
            if (!zone.isSpawnerZone()) continue;
            text = zone.key() + '$' + WriteRecord(SpawnerSettings::Parse(zone.settings)).Dump();
        }
        // The index is part of what is written back, so it has to be this stage's own and not that
        // of the one before.
        serializer.stageIdx = ParseInt(shipped.stageName).value();
        serializer.s = shipped;
        serializer.stageRoot = serializer.Deserialize().object();
        EXPECT_EQ(serializer.Serialize(), shipped.ToText()) << path;
    }
}

TEST(DataStage, TargetsThatDiedEarlierDoNotHoldItUp) {
    Sortie sortie(1, Sortie::StageText(1, R"(
        "steps": [{"type": 11, "targets": ["kite_a_R_1$0*600*2000^0*0*0^1*1*1", "midge_a_R_1$99*600*2000^0*0*0^1*1*1"]},
                  {"type": 5, "duation": 5},
                  {"type": 3, "targets": ["kite_a_R_1$0*600*2000^0*0*0^1*1*1"]},
                  {"type": 14, "targets": ["midge_a_R_1$99*600*2000^0*0*0^1*1*1"]}],
        "flights": ["kite_a_R_1$0*600*2000^0*0*0^1*1*1", "midge_a_R_1$99*600*2000^0*0*0^1*1*1",
                    "locust_a_R_1$0*600*-2000^0*0*0^1*1*1"])"));
    // Before there is a player, too.
    sortie.Do("wait 0.5");
    // Its death falls in the first step, before there is a player to credit.
    Sortie::Kill(*sortie.living("R").at(0));
    sortie.TakeOff();
    ASSERT_EQ(sortie.living("R").size(), 2U);
    // One of the last two steps waits for a kite and the other for a midge, and both planes are
    // dead before those steps begin. Each step has to notice that as it starts, since no further
    // death will come.
    for (Actor* enemy : sortie.living("R")) Sortie::Kill(*enemy);
    // Only the survival of 5 s takes time; the rest of the 11 is a margin.
    EXPECT_EQ(sortie.AwaitResult(11), "clear");
}

TEST(Cinematic, HoldsTheStepUntilItEndsAndThenGivesThePlaneBack) {
    Sortie sortie(1, Sortie::StageText(1, R"("steps": [{"type": 5, "duation": 1}, {"type": 5, "duation": 60}])"));
    // The cinematic's number and the third argument of StartCinematic make up the template's name:
    // 77 and 2 give Cinematic77_2, while a 0 gives plain Cinematic77.
    sortie.AddAsset("templates/Cinematics/Cinematic77_2.json", R"({"CinmetaicPlayer": {}})");
    sortie.TakeOff();
    Stage& stage = sortie.stage();
    int endings = 0;
    stage.SequncePlaying = true;
    const auto countEnding = [&endings] { ++endings; };
    stage.StartCinematic(77, true, 2, true, countEnding, nullptr);
    auto& player = *stage._Cinema->Get<CinmetaicPlayer>();
    player.SetTimeScale(0.5F);
    // Longer than the step's single second even at half speed, so the step would be over if the
    // cinematic did not hold it. Pressing back must not end the cinematic either.
    sortie.Do("wait 5; back; back");
    EXPECT_EQ(Time::timeScale(), 0.5F);
    EXPECT_EQ(stage.stepIdx, 0);
    EXPECT_FALSE(sortie.player().object().isActive() || sortie.play.Try("tap btn_weapon0"));

    player.EndCinematic();
    // A second ending must do nothing, otherwise the step would advance twice and the callback
    // would run twice.
    player.EndCinematic();
    EXPECT_EQ(stage.stepIdx, 1);
    EXPECT_EQ(endings, 1);
    // Shots in the world prove that the plane and its controls really work again.
    sortie.Do("wait 0.1; press btn_weapon0; wait 1");
    EXPECT_FALSE(World::Get().FindAll<Shot>().empty());
}

TEST(Cinematic, GivesThePlaneBackAndHandsTheStepOnWithNoDisplayInTheBattle) {
    Sortie sortie(1, Sortie::StageText(1, R"("steps": [{"type": 5, "duation": 60}, {"type": 5, "duation": 60}])"));
    sortie.AddAsset("templates/Cinematics/Cinematic77.json", R"({"CinmetaicPlayer": {}})");
    // The display lives under the canvas, so this removes it before the plane takes off.
    World::Get().Find("canvas")->Destroy();
    sortie.TakeOff();
    Stage& stage = sortie.stage();
    stage.StartCinematic(77, true, 0, false, {}, nullptr);
    // Far less than the step's 60 s, so the index can only move because the cinematic ends.
    sortie.Do("wait 1");
    stage._Cinema->Get<CinmetaicPlayer>()->EndCinematic();
    EXPECT_EQ(stage.stepIdx, 1);
    EXPECT_TRUE(sortie.player().object().isActive());
}

// Both spawners send the same prefab, so a plane that died as an ally can come back as an enemy.
// The ally zone has two planes in all, the enemy zone three with two at a time; the zones lie
// 18000 units apart, which keeps the sides from meeting.
TEST(Spawner, ReusedPlanesTakeTheSideOfTheSpawnerThatSendsThem) {
    Sortie sortie(1, Sortie::StageText(1, R"(
        "steps": [{"type": 5, "duation": 100}],
        "areas": ["spawn_ally$-9000*600*0^0*0*0^9*9*9${\"lv\":1,\"maxCnt\":2,\"totlaCnt\":2,\"forceStart\":true,\"prefabs\":[\"kite_a\"]}",
                  "spawn_enemy$9000*600*0^0*0*0^99*99*99${\"lv\":3,\"maxCnt\":2,\"totlaCnt\":3,\"forceStart\":true,\"prefabs\":[\"kite_a\"]}"])"));
    sortie.TakeOff();
    const std::vector<Actor*> allies = sortie.living("A");
    ASSERT_EQ(allies.size(), 2U);
    // Their planes become free for reuse, and the allies' total of two is used up, so no further
    // ally is due.
    for (Actor* ally : allies) Sortie::Kill(*ally);
    sortie.Do("wait 3.5");
    // Two of the enemies' three are now gone, which makes room for the last one.
    for (Actor* enemy : sortie.living("R")) Sortie::Kill(*enemy);
    sortie.Do("wait 12");

    const std::vector<Actor*> enemies = sortie.living("R");
    ASSERT_EQ(enemies.size(), 1U) << "the last of its three";
    // Prefab, side and level: all three must come from the enemy zone, whose level is 3, and not
    // from the plane's earlier life at level 1 on side A.
    EXPECT_EQ(enemies[0]->object().name, "kite_a_R_3");
    EXPECT_TRUE(sortie.living("A").empty());

    // Switching a zone off removes the planes it has sent. The remaining enemy belongs to the
    // other zone, even if its object first flew for this one.
    World::Get().Find("spawn_ally")->SetActive(false);
    sortie.Do("wait 0.1");
    EXPECT_EQ(sortie.living("R").size(), 1U);
    World::Get().Find("spawn_enemy")->SetActive(false);
    sortie.Do("wait 0.1");
    EXPECT_TRUE(sortie.living("R").empty());
}

TEST(GeneratedStage, HasTheWeatherOfItsArea) {
    Sortie sortie(21);
    sortie.Do("wait 0.5");
    EXPECT_TRUE(Atmosphere::ins->snowPtcTr->isActive());
}

TEST(Cinematic, LeavesNothingOfThePlaneStuckThatItInterrupted) {
    Sortie sortie(1, Sortie::StageText(1, R"("steps": [{"type": 5, "duation": 60}, {"type": 5, "duation": 60}])"));
    sortie.AddAsset("templates/Cinematics/Cinematic77.json", R"({"CinmetaicPlayer": {}})");
    sortie.TakeOff();
    Flight& plane = sortie.player();
    // A cast to a reference throws if the part is of another type, so the test stops here instead
    // of going on with a null gun.
    auto& gun = dynamic_cast<VehiclePartWeapon&>(*plane.PartsOn(HudButton::Weapon0).front());
    // Boost, evasion, a hit and a stunned gun are all under way when the cinematic takes the plane
    // out. Each one has something to undo later, which would be lost if its timer simply ended
    // with the plane being switched off.
    sortie.Do("press btn_boost; wait 0.1");
    plane.Evade();
    plane.OnHit({.dmg = 1});
    gun.HitedEmp();

    sortie.stage().StartCinematic(77, true, 0, false, {}, nullptr);
    sortie.Do("wait 1");
    sortie.stage()._Cinema->Get<CinmetaicPlayer>()->EndCinematic();
    EXPECT_FALSE(plane.isBoostOn);
    // Boost has to be off at once, while the others get time to run out before they are checked.
    sortie.Do("wait 6");
    EXPECT_EQ(plane.controllabilty, 1);
    EXPECT_EQ(plane.object().layer(), Layer::kActor);
    EXPECT_FALSE(plane.isOnSkill || gun.isReloading);
}

TEST(DataStage, TheTimeStandsStillAfterADeathAndRunsOnAfterARespawn) {
    Sortie sortie(1, Sortie::StageText(1, R"("steps": [{"type": 5, "duation": 2}])"));
    sortie.TakeOff();
    Sortie::Kill(sortie.player());
    sortie.Do("wait 3.5");
    // The timer counts down from 2. The wait was longer than that, so an unchanged 2 shows that no
    // time ran while the player was dead.
    EXPECT_EQ(sortie.stage().step()->timer, 2);
    GM::ins->RespawnLocalFlight();
    EXPECT_EQ(sortie.AwaitResult(8), "clear");
}

TEST(DataStage, ADestinationThatDiesOnceItIsPassedDoesNotCostTheNextOne) {
    Sortie sortie(1, Sortie::StageText(1, R"(
        "steps": [{"type": 1, "targets": ["kite_a_A_1$0*600*30^0*0*0^1*1*1", "a$0*600*400^0*0*0^1*1*1",
                                          "b$0*600*5000^0*0*0^1*1*1"]}],
        "flights": ["kite_a_A_1$0*600*30^0*0*0^1*1*1"], "wps": ["a$0*600*400^0*0*0^1*1*1", "b$0*600*5000^0*0*0^1*1*1"])"));
    // The first destination is a friendly plane only 30 units ahead, which the player passes at
    // once.
    sortie.TakeOff();
    Sortie::Kill(*sortie.living("A").at(0));
    sortie.Do("wait 20");
    // Index 2 is the far point at 5000. If the dead plane were dropped from the list or counted
    // again, the index would be off by one, and the step could end without the last point being
    // reached.
    EXPECT_EQ(sortie.stage().stepTargetIdx, 2);
    EXPECT_FALSE(GM::ins->hasEnded());
}

TEST(Fillers, TurretsComeOneAfterAnotherAndPlaceholdersBecomePlanes) {
    Sortie sortie(1, Sortie::StageText(1, R"("steps": [{"type": 5, "duation": 60}])"));
    sortie.AddAsset("templates/Flights/kite.json", R"({"use": "Rewardables/Vehicles/kite_a"})");
    // The carrier has three children: two inactive turrets and an empty object whose name
    // describes a plane.
    const Object& carrier = Templates::Get().Spawn(Json::Parse(R"({
        "AirTurretSpawner": {"turrets": ["first", "second"], "spawnDelayTime": 1},
        "StageSetterSimple": {"ctrls": ["kite_a_R_2"]},
        "children": [{"name": "first", "active": false}, {"name": "second", "active": false},
                     {"name": "kite_a_R_2", "position": [0, 600, 900]}]})"));
    sortie.Do("wait 0.5");
    // The first turret has left the carrier and the placeholder has given way to a plane, so only
    // the second turret remains. Find does not see it while it is inactive.
    EXPECT_EQ(carrier.childCount(), 1);
    EXPECT_TRUE(World::Get().Find("first") && !World::Get().Find("second"));
    ASSERT_EQ(sortie.living("R").size(), 1U);
    // The level comes from the end of the placeholder's name, kite_a_R_2.
    EXPECT_EQ(dynamic_cast<Flight&>(*sortie.living("R")[0]).lv, 2);
    // At 1.5 s the delay of 1 s has passed, so the second turret has left as well.
    sortie.Do("wait 1");
    EXPECT_EQ(carrier.childCount(), 0);
}

TEST(DataStage, CopesWithoutAStepAndWithATargetThatHasNoMark) {
    {
        // This stage has no steps at all, so kills, time and the player's death must be handled
        // with no current step. The block ends this battle before the next one starts.
        Sortie sortie(1, Sortie::StageText(1, R"(
            "flights": ["kite_a_R_1$0*600*3000^0*0*0^1*1*1", "kite_a_R_1$0*600*3500^0*0*0^1*1*1"])"));
        // Before the player has a plane.
        sortie.Do("wait 0.5");
        Sortie::Kill(*sortie.living("R").at(0));
        sortie.TakeOff();
        EXPECT_FALSE(sortie.play.Shows("LOADING"));
        // The kill before takeoff earned nothing, as there was no player; the one below does.
        EXPECT_EQ(sortie.stage().exploitCurr, 0);
        Sortie::Kill(*sortie.living("R").at(0));
        sortie.stage().UpTime(5);
        EXPECT_GT(sortie.stage().exploitCurr, 0);
        Sortie::Kill(sortie.player());
        EXPECT_EQ(sortie.AwaitResult(5), "fail");
    }
    Sortie sortie(1, Sortie::StageText(1, R"(
        "steps": [{"type": 5, "duation": 1}, {"type": 3, "targets": ["kite_a_R_1$0*600*3000^0*0*0^1*1*1"]}],
        "flights": ["kite_a_R_1$0*600*3000^0*0*0^1*1*1"])"));
    // Has to be set before takeoff, so that the target is without a mark from the moment the
    // player meets it.
    sortie.stage().steps.back().targets.front()->markType = MarkType::None;
    sortie.TakeOff();
    // Past the survival of 1 s, so the kill below falls in the second step.
    sortie.Do("wait 2.5");
    Sortie::Kill(*sortie.living("R").at(0));
    EXPECT_EQ(sortie.AwaitResult(5), "clear");
}

// The steps count the roster's dead, so a battle whose display is gone still gets through them.
TEST(DataStage, AKillCountFinishesWithNoDisplayInTheBattle) {
    Sortie sortie(1, Sortie::StageText(1, R"(
        "steps": [{"type": 4, "targetCnt": 2}, {"type": 5, "duation": 60}],
        "flights": ["kite_a_R_1$0*600*3000^0*0*0^1*1*1", "kite_a_R_1$300*600*3000^0*0*0^1*1*1",
                    "kite_a_R_1$0*600*5000^0*0*0^1*1*1"])"));
    World::Get().Find("canvas")->Destroy();
    sortie.TakeOff();
    ASSERT_FALSE(UiHud::ins);
    Stage& stage = sortie.stage();
    const std::vector<Actor*> enemies = sortie.living("R");
    ASSERT_EQ(enemies.size(), 3U);
    // The range is large enough for the whole map, so only being dead can keep an enemy out of the
    // answer.
    const auto nearestEnemy = [&sortie] {
        return BattleLink::Get().GetClosetEnemy(sortie.player().object(), 1e6F, MarkType::None);
    };

    Sortie::Kill(*enemies[0]);
    EXPECT_EQ(stage.stepIdx, 0);
    EXPECT_EQ(stage.step()->destroyedTargetCnt, 1);
    // The dead plane was the closest one, at 3000 straight ahead, and must drop out of the search
    // at once.
    EXPECT_NE(nearestEnemy(), enemies[0]);
    Sortie::Kill(*enemies[1]);
    EXPECT_EQ(stage.stepIdx, 1) << "the second kill completes the step";
    EXPECT_EQ(stage.step()->type, StepType::Survive);
    EXPECT_EQ(nearestEnemy(), enemies[2]);
    EXPECT_GT(stage.exploitCurr, 0);
    sortie.Do("wait 2");
    // The second step lasts 60 s, so the battle has to be running still.
    EXPECT_FALSE(GM::ins->hasEnded());
}

// A scene that puts the display before the director still has its score follow the kills.
TEST(DataStage, TheDisplayHearsOfKillsWhenTheSceneMakesItBeforeTheRoster) {
    Sortie sortie(1, Sortie::StageText(1, R"(
        "steps": [{"type": 4, "targetCnt": 2}],
        "flights": ["kite_a_R_1$0*600*3000^0*0*0^1*1*1", "kite_a_R_1$300*600*3000^0*0*0^1*1*1"])"));
    Json scene = Assets::Get().ReadJson("scenes/3_game.json");
    std::vector<Json>& roots = scene.Find("children")->AsArray();
    const auto director = std::ranges::find(roots, Json("director"), [](const Json& root) { return root["name"]; });
    ASSERT_NE(director, roots.end());
    // Moves the director behind all the other roots and keeps their order, so the display is made
    // first.
    std::rotate(director, director + 1, roots.end());
    sortie.AddAsset("scenes/3_game.json", scene.Dump());
    // The Sortie has already loaded the scene in its usual order, so the changed one must be
    // loaded again to take effect.
    World::Get().LoadScene(kBattleScene);
    sortie.TakeOff();

    Sortie::Kill(*sortie.living("R").at(0));
    const std::vector<UiImageNumberItem*> counters = World::Get().FindAll<UiImageNumberItem>();
    const auto score = std::ranges::find_if(counters, [](auto* each) { return each->object().name == "scoreNumber"; });
    ASSERT_NE(score, counters.end());
    EXPECT_GT(sortie.stage().exploitCurr, 0);
    // The score may have a fraction, and the counter shows it cut off, not rounded.
    EXPECT_EQ((*score)->number, static_cast<int>(sortie.stage().exploitCurr));
}

}  // namespace
}  // namespace vantoria
