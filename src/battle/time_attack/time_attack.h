#pragma once

#include "battle/time_attack/wave.h"
#include "engine/scene/binding.h"

namespace vantoria {

class Flight;

// Runs the waves of time attack, pays for their enemies in seconds and rewards, and sends the crew up.
class TimeAttack : public Component {
public:
    static constexpr const char* kEliteTemplate = "Bosses/006_BLACKZEPPLIN";

    std::optional<Wave> wave;  // From the end of the count-down.
    std::vector<Ref<Object>> spawnPos;
    Ref<Actor> blackZepplin;
    // For the kill marks.
    Binding onFirstWave, onPlaneDown;

    static void Describe(Type<TimeAttack>& type);

    void StartTimeAttack();
    void HandlerEndCount();
    void HandlerActorDestroy(Actor& actor);
    // None when the save names a plane that the tables do not list.
    Flight* HandlerSpawnCrew(int idx);
    static Vec3 SpawnPos(int idx);

    void StartWave() { Restart(opening, IStartWave()); }
    void EndWave();
    void NextStep();
    void SpawnEnemy(const Wave::Step::Spawn& spawn);
    void SpawnCrew();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void CheckAsset(AssetCheck& check) const;

    Routine IStartWave();
    Actor* SpawnElite(const Wave::Step::Spawn& spawn, Pose pose) const;

    RoutineHandle opening;
};

}  // namespace vantoria
