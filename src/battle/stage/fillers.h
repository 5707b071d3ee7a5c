#pragma once

// Small helpers for stages that are laid out as templates.
#include "data/actor.h"

namespace vantoria {

class Area;

// Switches turrets on one after another, and sets each free of what carried it.
class AirTurretSpawner : public Component {
public:
    std::vector<Ref<Object>> turrets;
    float spawnDelayTime = 0;

    static void Describe(Type<AirTurretSpawner>& type);

private:
    void OnStart() override { Run(Release()); }
    Routine Release();
};

// Takes spawners along with it, a moment after it starts: up to five, or just the first.
class SpawnPosPickUp : public Component {
public:
    bool isSpawnerMonet = false;
    float offSetY = 0;

    static void Describe(Type<SpawnPosPickUp>& type);

private:
    void OnStart() override { Run(PickUp()); }
    Routine PickUp();
};

// Scatters allies, enemies and pick-ups over a zone. When the battle starts, a plane from "Flights/" takes the place of
// each ally and enemy.
class StageSetterSimple : public Component {
public:
    Actor::Mode mode = Actor::Mode::Playable;
    std::vector<Ref<Object>> ctrls;  // The placeholders.
    Ref<Area> area;
    int minLv = 0, maxLv = 0;
    int allyCnt = 0, enemyCnt = 0, collectableCnt = 0;
    std::vector<Ref<Object>> ctrlPs, collectablePs;
    std::vector<Ref<Object>> ctrlInss_ally, ctrlInss_enemy, collectableInss;

    static void Describe(Type<StageSetterSimple>& type);

    // Lays everything out anew.
    void Setup();

private:
    void OnStart() override { Run(ReplacePlaceholders()); }
    Routine ReplacePlaceholders();
    Object& Scatter(const std::vector<Ref<Object>>& originals);
    void ScatterPlanes(int count, std::string_view side, std::vector<Ref<Object>>& made);
};

// Makes a generated stage look like the area of the map that it lies in. Beyond the listed areas anything goes.
class AreaScenery : public Component {
public:
    struct Look {
        std::vector<std::string> bgNames;
        float rain = 0, snow = 0, lightning = 0;

        static void Describe(Type<Look>& type);
    };

    std::vector<Look> areas;

    static void Describe(Type<AreaScenery>& type);

private:
    void OnCreate() override;
};

}  // namespace vantoria
