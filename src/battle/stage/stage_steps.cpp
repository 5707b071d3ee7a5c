// Starting and completing the objectives.
#include "battle/director/gm.h"
#include "battle/stage/stage.h"
#include "battle/stage/stage_progress.h"
#include "battle/story/tutorial.h"
#include "battle/story/ui_character_dialogue.h"
#include "battle/story/ui_dialogue.h"
#include "combat/actors/side.h"
#include "combat/battle_link.h"
#include "combat/metres.h"
#include "combat/units/roamer.h"
#include "combat/vehicles/vehicle.h"
#include "data/user.h"
#include "data/widgets/ui_loading.h"
#include "engine/assets/localization.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

constexpr float kWaypointCheckSeconds = 0.05F;
constexpr int kRoamingRange = 100;
constexpr int kGoldPerWave = 30;

void ShowCounter(bool isShown) {
    StageProgress::onCounterShown.Raise(isShown);
}

void ShowCounter(int done, int total) {
    ShowCounter(true);
    StageProgress::onCounter.Raise(done, total);
}

void MarkAsObjective(Actor& target) {
    BattleLink::Get().AddMark({.type = MarkType::Objective, .tr = &target.tr(), .actor = &target});
}

// A waypoint, or an actor that has yet to start, has no hit points.
bool IsGone(const Ref<Actor>& actor) {
    // An empty reference counts as gone, which is what ForgetTarget leaves in place of a dead
    // target.
    return !actor || (actor->hpS && actor->hpS->c <= 0);
}

bool IsPlayerAt(const Actor& waypoint) {
    const GM& gm = *GM::ins;
    // Without a plane the player is nowhere, so the waypoint stays open until there is one.
    if (!gm.lVehicle) return false;
    return kMetresPerUnit * distance(gm.lVehicle->tr().position(), waypoint.tr().position()) < gm.moveToDistance;
}

}  // namespace

std::string Stage::Step::Title() const {
    switch (type) {
        case Type::MoveTo: return Translate("StepMoveTo");
        case Type::Destroy:
        case Type::DestroyCnt:
        case Type::DestroyForAutoStage:
        case Type::DestroyForWave: return Translate("StepDestroy");
        case Type::Survive: return Translate("StepSurvive");
        case Type::Exploit: return Translate("StepExploit");
        case Type::Boss: return Translate("StepBoss");
        default: return {};
    }
}

void Stage::Init(int) {
    // Steps that BuildSteps made know neither their stage nor their place. OnAcomplished goes
    // through `stage`, so this has to happen before the first step starts.
    for (int i = 0; i < std::ssize(steps); ++i) {
        steps[i].stage = this;
        steps[i].idx = i;
    }
    stepIdx = 0;
    startTime = Time::time();
    // Until this is set, OnActorDestroyed counts no kills and only forgets the dead.
    hasBegun = true;
    GM::ins->uiLoading->Hide();
    OnStepStart(nullptr);
}

void Stage::OnStepStart(Actor* destroyed) {
    if (steps.empty() || hasEnded()) return;
    if (isPastLastStep()) {
        ShowDialogue(stageIdx, stepIdx);
        // While a sequence is playing the stage is not reported as cleared from here.
        if (!SequncePlaying) GM::ins->OnStageClear(this, destroyed);
        return;
    }

    Step& current = *step();
    const bool isPause = current.type == StepType::Pause;
    // A wave needs no start, as its spawners are at work already.
    if (current.type == StepType::DestroyForWave) StageProgress::onTargetsShown.Raise(true);
    if (!isPause && gameMode != GameMode::Scenario && gameMode != GameMode::TimeAttack) return;
    // The exchange marks the step as started and gives what was there before. A step with several
    // waypoints comes through here again for each further one, and this keeps onTimeAttackStart
    // from being raised again.
    const bool isFirstStart = !std::exchange(current.isStarted, true) && stepIdx == 0;
    if (isPause || gameMode == GameMode::Scenario) return ShowDescription(current);

    StageProgress::onKillsShown.Raise(true);
    if (isFirstStart) onTimeAttackStart.Raise();
    OnStepStart0();
}

void Stage::ShowDescription(const Step& current) {
    // With no caption to show, or nothing to show it, the step starts directly instead of waiting
    // for a callback that would not come.
    if (current.descriptions.empty() || !UiDialogue::ins) return OnStepStart0();
    std::vector<std::string> lines;
    for (const std::string& line : current.descriptions) {
        // A description may be a key of the localization or plain text, which is shown as it is.
        lines.push_back(Localization::Get().HasTerm(line) ? Translate(line) : line);
    }
    // Kills count while the caption is up, so the step may be over before it is.
    UiDialogue::ins->Show(std::move(lines), [stage = Ref(this), described = stepIdx] {
        if (stage && stage->stepIdx == described) stage->OnStepStartAfterPause();
    });
}

void Stage::OnStepStart0() {
    if (hasEnded()) return;
    const auto& rows = Balance::ins->tutorialBalances;
    const auto row = std::ranges::find_if(rows, [this](const Balance::TutorialBalance& each) {
        return each.stageIdx == stageIdx && each.stepIdx == stepIdx;
    });
    // Without a tutorial that is still to be seen, the step starts at once.
    if (row == rows.end() || User::ins->HasEndedTutorial(row->id) || !TutorialManager::ins) return OnStepStart1();
    // The handler is set before the tutorial is shown, as the step goes on only through it.
    Tutorial::OnEndTutorial = {this, [this] { OnStepStart1(); }};
    TutorialManager::ins->Show(row->id);
}

void Stage::OnStepStart1() {
    if (isPastLastStep() || hasEnded()) return;
    // A MoveTo step passes here once for every waypoint, so the timer and marker of the last round
    // have to go before new ones are made.
    StopStepRoutines();
    Step& current = *step();
    // Targets may have died before their step began, and no further kill would then complete it.
    // The Start methods also rely on this, since they dereference targets without a check.
    if (DropDeadTargets(current)) return current.OnAcomplished(nullptr);

    if (current.duration > 0) {
        timerRoutine = Run(CountTimeDown());
    } else {
        StageProgress::onTimeShown.Raise(false);
    }
    StageProgress::onTargetsShown.Raise(false);
    StageProgress::onObjective.Raise(current.Title());
    StartByKind(current);
}

// True when that leaves the step with nothing to do.
bool Stage::DropDeadTargets(Step& current) {
    if (current.type == StepType::MoveTo) {
        // They keep their places, as the step counts its way through them.
        const int total = static_cast<int>(current.targets.size());
        while (stepTargetIdx < total && IsGone(current.targets[stepTargetIdx])) ++stepTargetIdx;
        // Also true for a step without any targets, which is then over at once.
        return stepTargetIdx >= total;
    }
    const int dropped = static_cast<int>(std::erase_if(current.targets, IsGone));
    switch (current.type) {
        // The dropped targets are part of targetCnt, so they count as destroyed: with two of five
        // already dead the counter starts at 2 / 5.
        case StepType::Destroy: current.destroyedTargetCnt += dropped; return current.targets.empty();
        // Having no targets is not enough here, as a generated boss joins the step later; one must
        // have been dropped.
        case StepType::Boss: return dropped > 0 && current.targets.empty();
        default: return false;
    }
}

void Stage::StartByKind(Step& current) {
    // A boss step speaks later, through the callback that StartBoss hands over. Pause, Exploit and
    // DestroyForAutoStage show no dialogue at their start.
    const bool speaksAtOnce = current.type != StepType::Boss && current.type != StepType::Pause &&
                              current.type != StepType::Exploit && current.type != StepType::DestroyForAutoStage;
    if (speaksAtOnce) ShowDialogue(stageIdx, stepIdx);

    switch (current.type) {
        case StepType::MoveTo: return StartMoveTo(current);
        case StepType::Destroy: return StartDestroy(current);
        case StepType::DestroyCnt: return ShowCounter(current.destroyedTargetCnt, current.targetCnt);
        case StepType::Survive: return ShowCounter(false);
        case StepType::Exploit:
            ShowCounter(true);
            return StageProgress::onScore.Raise(static_cast<int>(exploitCurr), &current);
        case StepType::Activate:
        case StepType::SpawnEnemy: return StartActivate(current);
        case StepType::Boss: return StartBoss(current);
        case StepType::DestroyForWave: ShowCounter(true); return StageProgress::onTargetsShown.Raise(true);
        default: return;
    }
}

void Stage::StartMoveTo(Step& current) {
    // The index is in range and its target alive, because DropDeadTargets has just moved it past
    // those that are gone.
    MarkAsObjective(*current.targets[stepTargetIdx]);
    ShowCounter(stepTargetIdx, static_cast<int>(current.targets.size()));
    waypointRoutine = Run(FlyToWaypoint());
}

void Stage::StartDestroy(Step& current) {
    for (const Ref<Actor>& target : current.targets) {
        StageProgress::onTargetShown.Raise(*target);
        target->object().SetActive(true);
        MarkAsObjective(*target);
    }
    ShowCounter(current.destroyedTargetCnt, current.targetCnt);
}

void Stage::StartActivate(Step& current) {
    for (const Ref<Actor>& target : current.targets) {
        target->object().SetActive(true);
        // The cast gives null for an actor that is no Destroyable, and such a target is merely
        // switched on.
        if (auto* unit = dynamic_cast<Destroyable*>(target.get())) unit->Start();
        if (auto* roamer = target->object().Get<Roamer>()) {
            const int x = Random::game().Range(-kRoamingRange, kRoamingRange);
            const int z = Random::game().Range(-kRoamingRange, kRoamingRange);
            roamer->HeadFor({x, z, z});
        }
    }
    ShowCounter(true);
    // Switching the targets on is the whole objective, so the step completes as soon as it has
    // begun.
    current.OnAcomplished(nullptr);
}

void Stage::StartBoss(Step& current) {
    ShowCounter(false);
    // The boss of a generated stage may not be there yet; SpawnGeneratedBoss then reports it
    // itself.
    if (current.targets.empty()) return;
    Actor& boss = *current.targets.front();
    boss.object().SetActive(true);
    GM::ins->OnSpawnBoss(boss, [stage = Ref(this)] {
        if (stage) stage->ShowDialogue(stage->stageIdx, stage->stepIdx);
    });
}

void Stage::ShowDialogue(int forStage, int forStep) const {
    const auto& rows = Balance::ins->gameDialogueDatas;
    const auto row = std::ranges::find(rows, forStage, &Balance::GameDialogueData::stageIdx);
    // After the last step OnStepStart asks for the index just past it, so a row with one more
    // entry than the stage has steps gives a closing dialogue. Beyond its entries nothing is
    // shown.
    if (row == rows.end() || forStep >= std::ssize(row->gameSteps) || !UiCharacterDialogue::ins) return;
    UiCharacterDialogue::ins->Show(row->gameSteps[forStep]);
}

void Stage::StopStepRoutines() {
    waypointRoutine.Stop();
    timerRoutine.Stop();
    PutMarkerAway();
}

void Stage::PutMarkerAway() {
    // The exchange clears the pointer as the marker is handed back, so further calls do nothing
    // and the pool never gets it twice.
    if (waypointMarker) PoolManager::ins->ReturnObjToPool(*std::exchange(waypointMarker, nullptr));
}

Routine Stage::FlyToWaypoint() {
    const GM& gm = *GM::ins;
    // Held as a copy, because the target in the step can be emptied while this routine waits.
    const Ref<Actor> waypoint = step()->targets[stepTargetIdx];
    const Vec3 goal = waypoint->tr().position();
    waypointMarker = PoolManager::ins->GetObjectFromPool(*gm.moveToAreaP, goal, Quat{});
    waypointMarker->SetLocalScale(gm.moveToAreaScale);

    // An ended battle only keeps the loop waiting. After that, a waypoint that is gone counts as
    // reached, and testing this first keeps IsPlayerAt from dereferencing an empty reference.
    do {
        co_await Seconds{kWaypointCheckSeconds};
    } while (hasEnded() || !(IsGone(waypoint) || IsPlayerAt(*waypoint)));

    PutMarkerAway();
    if (waypoint) BattleLink::Get().RemoveMark(*waypoint);
    const int total = static_cast<int>(step()->targets.size());
    ShowCounter(++stepTargetIdx, total);
    if (stepTargetIdx < total) {
        // The next waypoint starts the same step again, with stepTargetIdx already moved on.
        OnStepStart(nullptr);
    } else {
        step()->OnAcomplished(nullptr);
    }
}

Routine Stage::CountTimeDown() {
    StageProgress::onTimeShown.Raise(true);
    // Zero still passes the test, so the display gets to show 0 before the time is up.
    for (step()->InitDuration(); step()->timer >= 0; step()->AddDuration(-1)) {
        StageProgress::onTimeLeft.Raise(step()->timer);
        co_await Seconds{1};
        // It only stands still, as a respawn takes the battle up again.
        while (hasEnded()) co_await NextFrame{};
    }
    StageProgress::onTimeShown.Raise(false);
    // For a Survive step the end of the time is the goal, while for the others it is the failure.
    if (step()->type == StepType::Survive) {
        step()->OnAcomplished(nullptr);
    } else {
        Timeout();
    }
}

void Stage::Step::OnAcomplished(Actor* destroyed) {
    LogInfo("{}", EnumName(type));
    // A completion that comes during a sequence or after the end is dropped without setting
    // isDone, so a later one can still count. Once isDone is set, a second report cannot skip a
    // step.
    if (isDone || stage->SequncePlaying || stage->hasEnded()) return;
    isDone = true;
    if (type == Type::DestroyForWave) {
        stage->OfferNextWave();
    } else {
        stage->GoToNextStep(destroyed);
    }
}

void Stage::GoToNextStep(Actor* destroyed) {
    // The routines read the current step through step(), so they have to stop before the index
    // moves.
    StopStepRoutines();
    ++stepIdx;
    stepTargetIdx = 0;
    if (isPastLastStep()) {
        OnStepStart(destroyed);
    } else {
        // Enters after the mode check and the caption of OnStepStart, so a following step starts
        // in any game mode and without its description.
        OnStepStart0();
    }
}

void Stage::OfferNextWave() {
    // The gold grows with the wave: index 0 pays 30 and index 2 pays 90.
    GM::ins->OnWaveSuccess(waveIdx, {{Balance::ID_GOLD, (waveIdx + 1) * kGoldPerWave}}, [this] {
        // Replaces the whole list, so references to the old step die here. The step's constructor
        // sets the spawners up for the new wave: index 1 asks for 2 kills.
        steps = {Step(*this, StepType::DestroyForWave, ++waveIdx)};
        stepIdx = 0;
        OnStepStart(nullptr);
    });
}

void Stage::OnActorDestroyed(Actor& actor, const DmgInfo* d) {
    const Ref<Vehicle>& player = GM::ins->lVehicle;
    // A removal without damage, before the start or without a player's plane earns nothing, but
    // the steps must still let go of the actor.
    if (!d || !hasBegun || !player) return ForgetTarget(actor);

    const bool isEnemy = !actor.isLocal && actor.object().tag != player->object().tag;
    if (isEnemy) {
        VantoriaEvent::ActorDestroy(actor);
        const int score = Balance::ExploitPoint(actor.hpS ? actor.hpS->m : 0);
        exploitCurr += static_cast<float>(score);
        StageProgress::onScored.Raise(score);
        // Kills after the last step still score but no longer advance anything. A stage without
        // steps goes on instead, as it has no last step to be past.
        if (isPastLastStep() && !steps.empty()) return;
        if (!steps.empty()) CountKill(actor);
    }
    // Comes after CountKill, which has to find the actor among the targets to recognise it.
    ForgetTarget(actor);
    if (actor.isLocal || actor.isImportant) GM::ins->OnStageClear(this, &actor);
}

void Stage::CountKill(Actor& actor) {
    Step& current = *step();
    const bool isTarget = std::ranges::count(current.targets, Ref(actor)) > 0;
    // In a Destroy step only its own targets count; in the others each enemy does.
    if (current.type != StepType::Destroy || isTarget) ++current.destroyedTargetCnt;
    StageProgress::onKills.Raise(current.destroyedTargetCnt);

    bool isMet = false;
    switch (current.type) {
        case StepType::Destroy:
            if (!isTarget) break;
            std::erase(current.targets, Ref(actor));
            StageProgress::onTargets.Raise(current.destroyedTargetCnt, current.targetCnt);
            // Targets still listed may be dead or emptied, so they are tested rather than counted.
            // An empty list is met as well.
            isMet = std::ranges::all_of(current.targets, IsGone);
            break;
        case StepType::DestroyCnt:
        case StepType::DestroyForAutoStage:
        case StepType::DestroyForWave:
            // The display is capped at the goal, so a fifth kill out of four still reads 4 / 4.
            StageProgress::onTargets.Raise(std::min(current.destroyedTargetCnt, current.targetCnt), current.targetCnt);
            isMet = current.destroyedTargetCnt >= current.targetCnt;
            break;
        case StepType::Exploit:
            LogInfo("{} / {}", exploitCurr, current.targetCnt);
            // GoToNextStep leaves exploitCurr alone, so points from earlier steps count towards
            // this goal too.
            isMet = exploitCurr >= static_cast<float>(current.targetCnt);
            if (isMet) LogInfo("OnStepAcomplished : exploit");
            break;
        case StepType::Boss: isMet = current.targets.empty() || current.targets.front() == &actor; break;
        default: break;
    }
    // Has to stay the last use of `current`, since completing a wave can replace `steps` and the
    // step with it.
    if (isMet) current.OnAcomplished(&actor);
}

// A dead plane goes back to the pool, and a later step must not take its next life for the target.
void Stage::ForgetTarget(const Actor& dead) {
    // Goes through all steps, not just the current one. The entries are emptied rather than
    // erased, so the places that a MoveTo step counts by do not shift, and DropDeadTargets deals
    // with them when the step starts.
    for (Step& each : steps) {
        for (Ref<Actor>& target : each.targets) {
            if (target == &dead) target = nullptr;
        }
    }
}

}  // namespace vantoria
