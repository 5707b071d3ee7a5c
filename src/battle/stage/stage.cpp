// Setting a stage up, and what it keeps count of.
#include "battle/stage/stage.h"

#include "battle/atmosphere/atmosphere.h"
#include "battle/director/gm.h"
#include "battle/stage/spawner.h"
#include "battle/stage/stage_progress.h"
#include "combat/actors/area.h"
#include "combat/flight/flight_setup.h"
#include "data/data_hooks.h"
#include "engine/assets/templates.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace vantoria {
namespace {

constexpr const char* kTimeAttackTemplate = "StageEditor/timeAttack";
// More than any generated objective asks for, with room for the planes that the allies get.
constexpr int kEndlessSupply = 999;

}  // namespace

// Inside Step, Type is the kind of step, so the engine's template needs its namespace here.
// Run-time state such as timer and isDone is left out of the fields.
void Stage::Step::Describe(vantoria::Type<Step>& type) {
    type.Field("type", &Step::type);
    type.Field("duration", &Step::duration);
    type.Field("targetCnt", &Step::targetCnt);
    type.Field("descriptions", &Step::descriptions);
    type.Field("targets", &Step::targets);
}

void Stage::Describe(Type<Stage>& type) {
    type.Field("gameMode", &Stage::gameMode);
    type.Field("TempCanva", &Stage::TempCanva);
    type.Field("WaitingTime", &Stage::WaitingTime);
    type.Field("isAutoGen", &Stage::isAutoGen);
    type.Field("steps", &Stage::steps);
    type.Field("rewards", &Stage::rewards);
    type.Field("time", &Stage::time);
    type.Field("cloud", &Stage::cloud);
    type.Field("fog", &Stage::fog);
    type.Field("rain", &Stage::rain);
    type.Field("snow", &Stage::snow);
    type.Field("lightning", &Stage::lightning);
    type.Field("playerSpawnArea", &Stage::playerSpawnArea);
    type.Field("areasRoot", &Stage::areasRoot);
    type.Field("allySpawner", &Stage::allySpawner);
    type.Field("enemySpawner", &Stage::enemySpawner);
    type.Field("enemySpanwer2", &Stage::enemySpanwer2);
    type.Field("SequncePlaying", &Stage::SequncePlaying);
    type.Action("StepStart", &Stage::StepStart);
    type.Action("OnCompleteSecond", &Stage::OnCompleteSecond);
    type.Action("OnCompleteTotal", &Stage::OnCompleteTotal);
    type.Action("OnCompelete02", &Stage::OnCompelete02);
    type.Check(&Stage::CheckAsset);
}

// Each stage needs the two zones. The spawner rules apply just to generated stages and wave
// competition, whose objectives depend on a steady supply of enemies.
void Stage::CheckAsset(AssetCheck& check) const {
    check.Require(bool(playerSpawnArea), "the player needs a zone to start in");
    const auto zones = object().GetAllInChildren<Area>();
    check.Require(std::ranges::any_of(zones, [](const Area* zone) { return zone->type == Area::Type::Battle; }),
                  "the pilots need a Battle zone");
    check.Require(object().name != "auto" || isAutoGen, "the stand-in for every other stage must be generated");
    if (!isAutoGen && gameMode != GameMode::WaveCompetion) return;

    // Returns before the next line would read through an empty reference.
    if (!check.Require(bool(enemySpawner), "a generated objective needs an enemy spawner")) return;
    check.Require(enemySpawner->totalCnt >= kEndlessSupply, "the enemies could run out before the objective is met");
    for (const Ref<Spawner>& spawner : {allySpawner, enemySpawner, enemySpanwer2}) {
        if (!spawner) continue;
        const bool isAllied = spawner->faction == UserData::Faction::Alliance;
        check.Require(spawner->forceStart, "nothing starts \"{}\"", spawner->object().name);
        // Both sides have to agree: the ally spawner must be of the Alliance, and the two enemy
        // spawners must not be.
        check.Require(isAllied == (spawner == allySpawner), "\"{}\" is on the wrong side", spawner->object().name);
    }
}

void Stage::OnCreate() {
    ins = this;
    // Actors take their multipliers from the index, and some of a scene's may start before the stage does.
    ReadIndexFromName();
    DataHooks::runningStageIdx.Subscribe(*this, [this] { return stageIdx; });
}

// Cuts the name at the first bracket, so "12(Clone)" gives 12. A name without a bracket is read
// whole, and one that is no number gives NoStage.
void Stage::ReadIndexFromName() {
    const std::string& name = object().name;
    stageIdx = ParseInt(name.substr(0, name.find('('))).value_or(Statics::NoStage);
}

void Stage::OnStart() {
    if (stageIdx < 0) return GM::ins->GiveUp(fmt::format("\"{}\" is not a stage's index", object().name));
    object().name = std::to_string(stageIdx);
    // Kept so that ActForFocus can put the step length back after its slow motion.
    fixedDT = Time::stepLength();
    if (stageIdx >= Statics::TimeAttackStageIdx) isAutoGen = true;
    flightSetup = World::Get().FindFirst<FlightSetup>();
    // Runs before SetUpForMode, so steps that are added there are not touched.
    HideLaterTargets();
    SetUpForMode();
    StageProgress::onTimeShown.Raise(false);
    StageProgress::onTargetsShown.Raise(false);
}

// Takes in the first step as well. Targets of other kinds of step, such as waypoints, stay as they
// are, and empty places in the list are skipped.
void Stage::HideLaterTargets() {
    for (const Step& each : steps) {
        if (each.type != StepType::Destroy && each.type != StepType::Activate && each.type != StepType::Boss) continue;
        for (const Ref<Actor>& target : each.targets) {
            if (target) target->object().SetActive(false);
        }
    }
}

// The order of the cases matters. The mode goes before the index, and the index before isAutoGen,
// because OnStart has set isAutoGen for these high indices too, and they would otherwise reach
// Generate. Stages that match none of the cases use their own stored weather.
void Stage::SetUpForMode() {
    const auto pickBackground = [this](int seeds) { SetupAutoBg(Random::game().Range(0, seeds)); };
    if (gameMode == GameMode::WaveCompetion) {
        pickBackground(Statics::TotalStageCnt);
        // The constructor also sets the spawners up for this wave, with waveIdx as the level.
        steps.emplace_back(*this, StepType::DestroyForWave, waveIdx);
    } else if (gameMode == GameMode::TimeAttack) {
        if (const Object* runner = Templates::Get().Find(kTimeAttackTemplate)) runner->Instantiate(&object());
        pickBackground(Statics::TimeAttackStageIdx);
    } else if (stageIdx >= Statics::TimeAttackStageIdx) {
        pickBackground(Statics::TimeAttackStageIdx);
    } else if (isAutoGen) {
        pickBackground(Statics::TotalStageCnt);
        Generate();
    } else {
        ApplyWeather();
    }
}

void Stage::ApplyWeather() const {
    if (!Atmosphere::ins) return;
    Atmosphere::ins->Set(time, cloud, fog, rain, snow, lightning);
    // A stored stage starts after the atmosphere has looked at what is to fall.
    if (rain > 0) Atmosphere::ins->setRain(true);
    // With no snow the object is left as it is, not switched off.
    if (snow > 0) Atmosphere::ins->snowPtcTr->SetActive(true);
}

Stage::Step* Stage::step() {
    // Past the end the index is held at the last step: with 3 steps, a stepIdx of 3 gives step 2.
    // The empty case has to come first, as size() - 1 would wrap around.
    return steps.empty() ? nullptr : &steps[std::min<size_t>(stepIdx, steps.size() - 1)];
}

bool Stage::hasEnded() const {
    return GM::ins && GM::ins->hasEnded();
}

void Stage::OnEnded() {
    endTime = Time::time();
}

float Stage::playTime() const {
    // The difference is taken in double and narrowed afterwards, so a long session does not cost
    // precision. Once OnEnded has stored a time, the result stands still: a start at 12.5 and an
    // end at 92.5 give 80.
    return static_cast<float>(endTime.value_or(Time::time()) - startTime);
}

void Stage::AddTime(float seconds) {
    if (Step* current = step()) current->AddDuration(seconds);
}

// Unlike AddTime, this raises the limit too, so a later InitDuration starts from the longer time.
// With a limit of 60 and 20 seconds left, UpTime(10) gives 70 and 30, where AddTime(10) gives 60
// and 30.
void Stage::UpTime(float seconds) {
    Step* current = step();
    if (!current) return;
    current->duration += seconds;
    current->AddDuration(seconds);
    StageProgress::onTimeAdded.Raise();
}

void Stage::Timeout() {
    GM::ins->OnTimeout();
}

void Stage::AddBonusReward(const Rewardable::Q& addRQ) {
    AddToTotals(bonusRewards, addRQ);
}

// The arguments make no difference: whoever asks gets a random place in the player's zone, which
// CheckAsset requires to be set.
PosRot Stage::GetSpawnPosRot(VehicleType, std::string_view, bool) const {
    return playerSpawnArea->GetRandomPosFwdRot();
}

// Keeps whoever dealt the last hit until OnDisable clears it, so a target that is used again does
// not start with an old name.
void StageStepTarget::OnActorKilled(const DmgInfo& lastHit) {
    from = lastHit.from;
}

}  // namespace vantoria
