/*
 * Boots a playthrough with a childless lobby, replaces the stage tables and statics, loads the
 * battle scene, and gives tests handles on the running battle. The tables are cleared and filled
 * before LoadScene, so that they are in place when the scene starts. Waiting goes through Do,
 * which hands scripts to the driver, while the accessors read the GM and Stage singletons
 * directly.
 */
#include "support/sortie.h"

#include "battle/director/gm.h"
#include "battle/stage/stage.h"
#include "combat/flight/flight.h"
#include "data/balance.h"
#include "engine/scene/world.h"
#include "foundation/game_manager.h"

namespace vantoria {

// Called from the initialiser of play, so it relies on assets being declared before play and
// already constructed.
std::string Sortie::WithEmptyLobby(const TemporaryFolder& assets, std::string_view options) {
    WriteFile(assets.path() / "scenes/2_lobby.json", R"({"children": []})");
    return fmt::format("--stage 99 --assets {} {}", assets.path().string(), options);
}

Sortie::Sortie(int stageIdx, std::string_view stageData, std::string_view options)
    : play(WithEmptyLobby(assets, options)) {
    Balance& tables = *Balance::ins;
    tables.tutorialBalances.clear();
    tables.gameDialogueDatas.clear();
    // A negative index leaves the table alone, and stageData is then unused. Otherwise the whole
    // entry is replaced, so its other fields fall back to their defaults.
    if (stageIdx >= 0) tables.stageBalances.at(stageIdx) = {.data = std::string(stageData)};
    Statics::StageIdx = stageIdx;
    Statics::GameMode = stageIdx == Statics::TimeAttackStageIdx ? GameMode::TimeAttack : GameMode::Scenario;
    World::Get().LoadScene(kBattleScene);
    Do("wait 0.05");
}

std::string Sortie::StageText(int stageIdx, std::string_view members) {
    Json stage = Json::Parse(R"({
        "BgName": "isles", "time": 12, "rewards": [{"type": 3, "rewardableId": "gold", "rewardableQ": 50}],
        "areas": ["spawn_player$0*600*0^0*0*0^0*0*0", "battle$0*600*0^0*0*0^1000*100*1000"]})");
    stage.Set("stageName", std::to_string(stageIdx));
    const Json further = Json::Parse(fmt::format("{{{}}}", members));
    for (const auto& [key, value] : further.AsObject()) {
        // The areas are held back here and appended below, so that the start and the battle zone
        // stay in front of those given.
        if (key != "areas") stage.Set(key, value);
    }
    if (const Json* zones = further.Find("areas")) {
        for (const Json& zone : zones->AsArray()) stage.Find("areas")->Push(zone);
    }
    return stage.Dump();
}

void Sortie::TakeOff() {
    // Stops waiting after 200 steps of 0.1 s, about 20 s, even if there is still no vehicle.
    for (int tenths = 0; tenths < 200 && !GM::ins->lVehicle; ++tenths) Do("wait 0.1");
    const Stage::Step* step = stage().step();
    if (step && !step->descriptions.empty()) Do("wait 4.2");
}

std::string Sortie::AwaitResult(float seconds) {
    for (float waited = 0; waited < seconds && battle()["result"].IsNull(); waited += 0.25F) Do("wait 0.25");
    const Json result = battle()["result"];
    return result.IsNull() ? "" : result.AsString();
}

Stage& Sortie::stage() const {
    return *Stage::ins;
}

Flight& Sortie::player() const {
    // Needs lVehicle to be set, which TakeOff waits for; a vehicle that is not a Flight throws
    // std::bad_cast.
    return dynamic_cast<Flight&>(*GM::ins->lVehicle);
}

void Sortie::Protect() const {
    player().hpS->m = player().hpS->c = 1e7F;
}

std::vector<Actor*> Sortie::living(std::string_view side) const {
    std::vector<Actor*> found;
    for (Destroyable* each : World::Get().FindAll<Destroyable>()) {
        if (each->IsAlive() && !each->isLocal && each->object().tag == side) found.push_back(each);
    }
    return found;
}

void Sortie::Kill(Actor& actor) {
    DmgInfo hit;
    hit.dmg = 1e9F;
    dynamic_cast<Destroyable&>(actor).OnHit(hit);
}

}  // namespace vantoria
