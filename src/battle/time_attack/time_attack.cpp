/*
 * Drives the waves from the end of the count-down. StartTimeAttack looks up the elite and starts
 * the count, whose end creates the wave and opens it after a pause. From then on OnUpdate releases
 * steps when the timer runs out or no enemy is left, and a destroyed enemy pays its time and
 * rewards. OnUpdate or HandlerActorDestroy closes the wave, whichever first finds the last step
 * passed and the enemies gone, and the next wave opens with the same pause.
 */
#include "battle/time_attack/time_attack.h"

#include "battle/director/gm.h"
#include "battle/hud/ui_hud.h"
#include "battle/time_attack/spawning.h"
#include "combat/flight/flight.h"
#include "data/balance.h"
#include "data/user.h"
#include "engine/assets/templates.h"
#include "engine/scene/type.h"
#include "foundation/vantoria_event.h"

namespace vantoria {
namespace {

constexpr float kSecondsBeforeWave = 5;
// In the player's own axes.
constexpr Vec3 kFirstCrewPlace{-100, 50, 100};
constexpr Vec3 kCrewSpacing{50, 0, 0};

// Picks at random among the planes of the wanted rating. A rating that no plane has gives null,
// and the wave goes on without that enemy.
Actor* SpawnPlane(const Wave::Step::Spawn& spawn, Pose pose) {
    std::vector<Flight*> planes = Balance::ins->playerFlights();
    // The list is a local copy, so the one in Balance keeps its planes of other ratings.
    std::erase_if(planes, [&spawn](const Flight* plane) { return plane->star != spawn.star; });
    if (planes.empty()) {
        LogError("time attack: the plane list has no plane of {} stars", spawn.star);
        return nullptr;
    }
    return &LaunchPlane(*Random::game().Pick(planes), pose, {std::string(kEnemySide), spawn.lv, spawn.isBoss});
}

}  // namespace

void TimeAttack::Describe(Type<TimeAttack>& type) {
    type.Field("spawnPos", &TimeAttack::spawnPos);
    type.Field("onFirstWave", &TimeAttack::onFirstWave);
    type.Field("onPlaneDown", &TimeAttack::onPlaneDown);
    type.Check(&TimeAttack::CheckAsset);
}

void TimeAttack::CheckAsset(AssetCheck& check) const {
    check.Require(!spawnPos.empty(), "the waves need a place to come from");
    check.Require(Templates::Get().Find<Actor>(kEliteTemplate), "the waves need the elite \"{}\"", kEliteTemplate);
}

void TimeAttack::OnCreate() {
    Stage::ins->onTimeAttackStart.Subscribe(*this, &TimeAttack::StartTimeAttack);
}

void TimeAttack::OnStart() {
    VantoriaEvent::OnEndCount.Subscribe(*this, &TimeAttack::HandlerEndCount);
    VantoriaEvent::OnActorDestroy.Subscribe(*this, &TimeAttack::HandlerActorDestroy);
    VantoriaEvent::OnSpawnCrew.Subscribe(*this, [this](int idx) { return HandlerSpawnCrew(idx); });
    UiHud::ins->ShowWaveInfo();
    // Read behind the loading overlay, or the first wave would make the game stall.
    Balance::ins->playerFlights();
}

void TimeAttack::StartTimeAttack() {
    blackZepplin = Templates::Get().Find<Actor>(kEliteTemplate);
    GM::ins->StartCount();
}

void TimeAttack::HandlerEndCount() {
    SpawnCrew();
    // The wave must exist before StartWave, whose routine reads its number. Until this line
    // OnUpdate and HandlerActorDestroy do nothing.
    wave.emplace();
    StartWave();
    onFirstWave.Invoke();
}

void TimeAttack::OnUpdate() {
    if (!wave || GM::ins->hasEnded()) return;
    wave->Runtime();
    if (wave->IsNextStep()) NextStep();
    // No kill ends a wave whose last enemy could not be spawned.
    if (wave->IsNextWave()) EndWave();
}

// The wave stays Ready during the pause, so neither IsNextStep nor IsNextWave holds and OnUpdate
// can't release a step early.
Routine TimeAttack::IStartWave() {
    UiHud::ins->StartWave(wave->waveNum);
    co_await Seconds{kSecondsBeforeWave};
    NextStep();
}

void TimeAttack::EndWave() {
    wave->EndWave();
    StartWave();
}

void TimeAttack::NextStep() {
    const Wave::Step* step = wave->NextStep();
    // Null means that the last step was already out. The wave is now in State::End and waits for
    // its enemies to go.
    if (!step) return;
    for (const Wave::Step::Spawn& spawn : step->spawns) SpawnEnemy(spawn);
}

void TimeAttack::SpawnEnemy(const Wave::Step::Spawn& spawn) {
    const Pose pose = Random::game().Pick(spawnPos)->pose();
    Actor* enemy = spawn.isElite ? SpawnElite(spawn, pose) : SpawnPlane(spawn, pose);
    if (enemy) wave->AddEnemy({enemy, spawn});
}

Actor* TimeAttack::SpawnElite(const Wave::Step::Spawn& spawn, Pose pose) const {
    if (!blackZepplin) {
        LogError("time attack: there is no \"{}\"", kEliteTemplate);
        return nullptr;
    }
    // It reads its name as it wakes.
    Object& made = blackZepplin->object().InstantiateInactive();
    made.SetPose(pose);
    made.name = SpawnName{std::string(kEnemySide), spawn.lv, true}.AppendedTo(made.name);
    Actor& elite = *made.Get<Actor>();
    elite.isElite = true;
    made.SetActive(true);
    GM::ins->OnSpawnBoss(elite);
    return &elite;
}

void TimeAttack::HandlerActorDestroy(Actor& actor) {
    if (!wave) return;
    if (dynamic_cast<Flight*>(&actor)) onPlaneDown.Invoke();
    // RemoveEnemy takes the actor off the list, so an enemy is paid for once, and crew planes,
    // which are not listed, pay nothing. The boss of wave 4 pays 30 seconds, 4 rubies and 2000
    // gold.
    if (const std::optional<Wave::Enemy> enemy = wave->RemoveEnemy(actor)) {
        if (enemy->spawn.addTime > 0) GM::ins->AddTime(enemy->spawn.addTime);
        for (const Rewardable::Q& reward : enemy->spawn.rQs) GM::ins->AddTimeAttackReward(reward);
    }
    if (wave->IsNextWave()) EndWave();
}

void TimeAttack::SpawnCrew() {
    UiHud::ins->ShowCrewInfo();
}

Flight* TimeAttack::HandlerSpawnCrew(int idx) {
    const auto& crewIds = User::ins->sl.crewIds;
    if (idx < 0 || idx >= std::ssize(crewIds)) return nullptr;
    for (const Flight* original : Balance::ins->playerFlights()) {
        if (original->s->id != crewIds[idx]) continue;
        const Pose pose{SpawnPos(idx), GM::ins->lVehicle->tr().rotation()};
        return &LaunchPlane(*original, pose, {std::string(kPlayerSide)});
    }
    return nullptr;
}

// The places lie along the player's own x axis: index 0 at -100, index 2 at 0, index 3 at 50, all
// with y 50 and z 100.
Vec3 TimeAttack::SpawnPos(int idx) {
    const Pose& player = GM::ins->lVehicle->tr().pose();
    return player.position + player.rotation * (kFirstCrewPlace + kCrewSpacing * static_cast<float>(idx));
}

}  // namespace vantoria
