#pragma once

#include <span>

#include "data/user_data.h"
#include "engine/scene/component.h"

namespace vantoria {

class Area;
class Flight;

// Keeps a number of automatic planes flying, from its zone, until its allowance is used up. Switching it off takes
// its planes away.
class Spawner : public Component {
public:
    enum class Mode { Wave = 0, RemoteUserVehicles = 1, MyStation = 4, EnemyStation = 5, Survive = 6 };

    static inline Ref<Spawner> ins;

    Mode mode = Mode::Wave;
    UserData::Faction faction = UserData::Faction::Alliance;
    bool forceStart = false;
    std::vector<Ref<Flight>> prefabs;
    int lv = 1;
    int maxCnt = 3;    // Alive at once.
    int totalCnt = 3;  // Still to come.
    Ref<Area> area;
    // Planes of these templates carry a second mark, of the kind with that number.
    std::vector<std::string> markPrefabs;
    std::vector<int> markTypePrefabs;
    std::vector<Ref<Flight>> ctrls;  // Its living planes.

    static void Describe(Type<Spawner>& type);

    // An id without a template leaves an empty place, which spawns nothing when it is drawn.
    void SetPrefabs(std::span<const std::string> planeIds);
    // These start it, also after it was switched off and on again.
    void ForceStart();
    void Spawn(int lv, int maxCnt, int totalCnt);

private:
    void OnCreate() override { ins = this; }
    void OnStart() override;
    void OnDisable() override;
    void CheckAsset(AssetCheck& check) const;

    Routine StartNextFrame();
    Routine KeepFilled();
    bool isFull() const { return std::ssize(ctrls) >= maxCnt; }
    void SpawnOne(const Flight& original);
    void Enlist(Flight& plane);
    void AddExtraMark(Flight& plane) const;

    RoutineHandle spawning;
};

}  // namespace vantoria
