/*
 * Fills a stage with turrets, spawners, planes, collectables and weather. The classes work
 * independently of one another. In StageSetterSimple, Setup scatters placeholders and writes side
 * and level into their names, and ReplacePlaceholders later reads those names to put real planes
 * in their place.
 */
#include "battle/stage/fillers.h"

#include "battle/director/game_info.h"
#include "battle/stage/spawner.h"
#include "battle/stage/stage.h"
#include "combat/actors/area.h"
#include "combat/actors/controllable.h"
#include "combat/actors/side.h"
#include "engine/assets/templates.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace vantoria {

void AirTurretSpawner::Describe(Type<AirTurretSpawner>& type) {
    type.Field("turrets", &AirTurretSpawner::turrets);
    type.Field("spawnDelayTime", &AirTurretSpawner::spawnDelayTime);
}

// Each turret is switched on while still attached to its parent, and let go 0.05 seconds later to
// stay in the world by itself. With a delay of 1, three turrets take 3.15 seconds.
Routine AirTurretSpawner::Release() {
    constexpr float kCarriedSeconds = 0.05F;
    for (const Ref<Object>& turret : turrets) {
        if (turret) turret->SetActive(true);
        co_await Seconds{kCarriedSeconds};
        // Tested again, as the turret may have been destroyed during the wait.
        if (turret) turret->SetParent(nullptr);
        co_await Seconds{spawnDelayTime};
    }
}

void SpawnPosPickUp::Describe(Type<SpawnPosPickUp>& type) {
    type.Field("isSpawnerMonet", &SpawnPosPickUp::isSpawnerMonet);
    type.Field("offSetY", &SpawnPosPickUp::offSetY);
}

// Gathers the spawners that exist after one second; later ones are not picked up.
Routine SpawnPosPickUp::PickUp() {
    constexpr size_t kMostSpawners = 5;
    co_await Seconds{1};
    std::vector<Spawner*> spawners = World::Get().FindAll<Spawner>();
    // The minimum means the list can only shrink, so no null pointers are added. Of seven
    // spawners, five are kept with isSpawnerMonet and one without; of none, none.
    spawners.resize(std::min(spawners.size(), isSpawnerMonet ? kMostSpawners : 1));
    for (const Spawner* spawner : spawners) {
        spawner->object().SetParent(&object());
        spawner->object().SetPosition(object().position() + kUp * offSetY);
    }
}

void StageSetterSimple::Describe(Type<StageSetterSimple>& type) {
    type.Field("mode", &StageSetterSimple::mode);
    type.Field("ctrls", &StageSetterSimple::ctrls);
    type.Field("area", &StageSetterSimple::area);
    type.Field("minLv", &StageSetterSimple::minLv);
    type.Field("maxLv", &StageSetterSimple::maxLv);
    type.Field("allyCnt", &StageSetterSimple::allyCnt);
    type.Field("enemyCnt", &StageSetterSimple::enemyCnt);
    type.Field("collectableCnt", &StageSetterSimple::collectableCnt);
    type.Field("ctrlPs", &StageSetterSimple::ctrlPs);
    type.Field("collectablePs", &StageSetterSimple::collectablePs);
    type.Action("Setup", &StageSetterSimple::Setup);
}

Routine StageSetterSimple::ReplacePlaceholders() {
    co_await NextFrame{};
    for (const Ref<Object>& placeholder : ctrls) {
        if (!placeholder) continue;
        // The part before the first underscore names the template, so "Jet_x" loads "Flights/Jet",
        // and a name without an underscore is used whole. A template's own name must therefore
        // contain no underscore.
        const std::string& name = placeholder->name;
        Object& plane =
            Templates::Get().Load("Flights/" + name.substr(0, name.find('_'))).Instantiate(placeholder->pose());
        plane.name = name;
        plane.Get<Controllable>()->ForceStart(mode, true, true);
        // Destroyed last, because the name is a reference into the placeholder and its pose is
        // needed for the new plane.
        placeholder->Destroy();
    }
}

// Can be run again: what the last run made is destroyed first. Entries may be empty by then, since
// ReplacePlaceholders destroys the placeholders it has swapped.
void StageSetterSimple::Setup() {
    for (auto* made : {&ctrlInss_ally, &ctrlInss_enemy, &collectableInss}) {
        for (const Ref<Object>& each : std::exchange(*made, {})) {
            if (each) each->Destroy();
        }
    }
    // Otherwise the list would keep references to the placeholders destroyed above.
    ctrls.clear();
    ScatterPlanes(allyCnt, kPlayerSide, ctrlInss_ally);
    ScatterPlanes(enemyCnt, kEnemySide, ctrlInss_enemy);
    for (int i = 0; i < collectableCnt && !collectablePs.empty(); ++i) {
        collectableInss.emplace_back(Scatter(collectablePs));
    }
}

void StageSetterSimple::ScatterPlanes(int count, std::string_view side, std::vector<Ref<Object>>& made) {
    for (int i = 0; i < count && !ctrlPs.empty(); ++i) {
        Object& placeholder = Scatter(ctrlPs);
        placeholder.name =
            SpawnName{std::string(side), Random::game().Range(minLv, maxLv)}.AppendedTo(placeholder.name);
        made.emplace_back(placeholder);
        // Listed twice on purpose: made lets the next Setup remove it, and ctrls lets
        // ReplacePlaceholders find it.
        ctrls.emplace_back(placeholder);
    }
}

// The list must not be empty, which both callers check in their loop conditions. The copy becomes
// a child of this object, at a random place in the area and with a random turn.
Object& StageSetterSimple::Scatter(const std::vector<Ref<Object>>& originals) {
    const Object& original = *Random::game().Pick(originals);
    const Pose pose{area->GetRandomPos(), Euler(Random::game().InsideUnitSphere() * 360.0F)};
    return original.Instantiate(pose, &object());
}

void AreaScenery::Look::Describe(Type<Look>& type) {
    type.Field("bgNames", &Look::bgNames);
    type.Field("rain", &Look::rain);
    type.Field("snow", &Look::snow);
    type.Field("lightning", &Look::lightning);
}

void AreaScenery::Describe(Type<AreaScenery>& type) {
    type.Field("areas", &AreaScenery::areas);
}

// Areas count from 0 here: with 10 stages an area, index 23 uses entry 2. A stage beyond the list
// keeps the scenery it already has. The Stage must sit on the same object.
void AreaScenery::OnCreate() {
    const int area = Statics::StageIdx / Statics::StagesPerArea;
    if (area < 0 || area >= std::ssize(areas)) return;
    const Look& look = areas[area];
    GameInfo::ins->bgNames = look.bgNames;
    Stage& stage = *object().Get<Stage>();
    stage.rain = look.rain;
    stage.snow = look.snow;
    stage.lightning = look.lightning;
}

}  // namespace vantoria
