#pragma once

#include <functional>

#include "combat/actors/destroyable.h"
#include "data/save_records.h"
#include "data/stage_reward.h"
#include "foundation/statics.h"

namespace vantoria {

class Area;
class Flight;
class FlightSetup;
class Spawner;

// Runs one battle's objectives: starts its steps in turn, counts kills, score and time, and tells the director when
// it is over. Its object is named by its index.
class Stage : public Component {
public:
    using S = StageRecord;
    using Reward = StageReward;
    enum class VehicleType { Arial, Ship };

    // One objective.
    struct Step {
        using Type = StepType;

        Type type = Type::Pause;
        float duration = 0;  // Seconds; 0 for no limit.
        int targetCnt = 0;
        int destroyedTargetCnt = 0;
        std::vector<std::string> descriptions;  // Terms, or the texts themselves.
        std::vector<Ref<Actor>> targets;
        Ref<Stage> stage;
        int idx = 0;
        bool isStarted = false;
        bool isDone = false;
        float timer = 0;  // Seconds left.

        Step() = default;
        // The generated step of that kind and level, for which it also sets the stage's spawners up.
        Step(Stage& stage, Type type, int lv);
        static void Describe(vantoria::Type<Step>& type);

        std::string Title() const;
        void OnAcomplished(Actor* destroyed);
        void AddDuration(float seconds) { timer += seconds; }
        void InitDuration() { timer = duration; }
    };

    static inline Ref<Stage> ins;

    GameMode gameMode = GameMode::Scenario;
    Ref<Object> TempCanva;  // A count-down overlay: its child 1 shows the number, and child 3 the signal to go.
    float WaitingTime = 0;
    bool isAutoGen = false;
    float exploitCurr = 0;  // The score.
    std::vector<Step> steps;
    std::vector<Reward> rewards;
    std::vector<Rewardable::Q> bonusRewards;  // Collected in time attack, one entry an id.
    float time = 0, cloud = 0.15F, fog = 0.15F, rain = 0, snow = 0, lightning = 0;
    int EnemyKillNum = 0, BossKillNum = 0, ItemGetNum = 0, EnemyKillScore = 0, BossKillScore = 0;
    Ref<Area> playerSpawnArea;
    Ref<Object> areasRoot;
    Ref<Spawner> allySpawner, enemySpawner, enemySpanwer2;
    double startTime = 0;
    float fixedDT = 0;
    int stepIdx = 0;
    int stepTargetIdx = 0;  // The waypoint that a MoveTo step is heading for.
    int stageIdx = 0;
    int waveIdx = 0;
    Ref<FlightSetup> flightSetup;
    bool SequncePlaying = false;  // Holds every step, and the end, until a cinematic has played.
    Ref<Object> _Cinema;

    // Time attack's runner begins on this. It is raised when the first step starts, in that mode only.
    Event<> onTimeAttackStart;

    static void Describe(Type<Stage>& type);

    // The current step, which stays the last one once all are done. A stage without steps has none.
    Step* step();
    bool hasEnded() const;
    // Game time from the start of the first step until now, or until the stage ended.
    float playTime() const;

    void Init(int idx);
    void OnStepStart(Actor* destroyed);
    // Shows the step's tutorial first when the player has not seen it.
    void OnStepStart0();
    void OnStepStartAfterPause() { OnStepStart0(); }
    void StepStart() { OnStepStart0(); }
    void OnStepStart1();
    // A death without a packet counts for nothing.
    void OnActorDestroyed(Actor& actor, const DmgInfo* d);
    // For the director, at the moment when the outcome is settled.
    void OnEnded();

    void AddTime(float seconds);
    void UpTime(float seconds);
    void Timeout();
    void AddBonusReward(const Rewardable::Q& addRQ);
    std::string GetConditionStr(int idx) const { return GetConditionStr(rewards.at(idx)); }
    static std::string GetConditionStr(const Reward& reward) { return reward.conditionText(); }
    PosRot GetSpawnPosRot(VehicleType type, std::string_view tag, bool isAi) const;
    void ShowDialogue(int stageIdx, int stepIdx) const;

    float GetCurrentScore() const { return exploitCurr; }
    int GetEnemyKill() const { return EnemyKillNum; }
    int GetBossKill() const { return BossKillNum; }
    int GetItemNum() const { return ItemGetNum; }
    int GetEnemyKillScore() const { return EnemyKillScore; }
    int GetBossKillSocre() const { return BossKillScore; }
    void AddCurrentScore(float score) { exploitCurr += score; }
    void AddEnemyKill(int count) { EnemyKillNum += count; }
    void AddBossKill(int count) { BossKillNum += count; }
    void AddItemGet(int count) { ItemGetNum += count; }
    void AddBossKillSCore(int score) { BossKillScore += score; }
    void AddEnemyKillScore(int score) { EnemyKillScore += score; }

    // Gives the number of planes that the enemy's spawner has left.
    int SetupSpawners(const Step& step, bool useSpawner, bool forceUseAllySpawner, bool forceUseEnemySpawner, int lv);
    // How many of the first plane names a generated step of this level fields.
    static size_t GeneratedPlaneCnt(int lv, size_t nameCnt);
    void SetupAutoBg(int seed);

    // Plays "Cinematics/Cinematic<index>[_<step>]", whose end completes the current step. With `playAfter` the player
    // gets the plane back.
    void StartCinematic(int index, bool playAfter, int _stepidx, bool needFade, std::function<void()> action,
                        Actor* _actor);
    // Five seconds of slow motion with the camera on the actor.
    Routine ActForFocus(Ref<Actor> TargetActor, std::function<void()> Dosomething);
    // For the tweens of TempCanva.
    void OnCompleteSecond();
    void OnCompleteTotal();
    void OnCompelete02();

private:
    void OnCreate() override;
    void OnStart() override;
    void CheckAsset(AssetCheck& check) const;
    void ReadIndexFromName();
    void HideLaterTargets();
    void SetUpForMode();
    void Generate();
    void ApplyWeather() const;
    void SpawnGeneratedBoss(int lv);

    void ShowDescription(const Step& current);
    bool DropDeadTargets(Step& current);
    void StartByKind(Step& current);
    void StartMoveTo(Step& current);
    void StartDestroy(Step& current);
    void StartActivate(Step& current);
    void StartBoss(Step& current);
    bool isPastLastStep() const { return stepIdx >= std::ssize(steps); }
    void GoToNextStep(Actor* destroyed);
    void OfferNextWave();
    void CountKill(Actor& actor);
    void ForgetTarget(const Actor& dead);
    void StopStepRoutines();
    void PutMarkerAway();
    Routine FlyToWaypoint();
    Routine CountTimeDown();
    void ReturnFromCinematic(Flight* plane);

    RoutineHandle waypointRoutine, timerRoutine;
    Ref<Object> waypointMarker;
    std::optional<double> endTime;
    bool hasBegun = false;
};

// Marks an actor as the target of a step, and remembers who destroyed it.
class StageStepTarget : public Component, public ActorWatcher {
public:
    Ref<Actor> actor, from;
    int stepIdx = 0;

    void AddOnDeactivate(const Stage::Step& step) { stepIdx = step.idx; }
    void OnActorKilled(const DmgInfo& lastHit) override;

private:
    void OnCreate() override { actor = object().Get<Actor>(); }
    void OnDisable() override { from = nullptr; }
};

}  // namespace vantoria
