/*
 * Draws plane templates at random and brings them out of the pool one per tick, while the cap and
 * the allowance leave room. ForceStart and Spawn restart the same routine through one handle, and
 * switching the component off stops it. The routine, the death callback and OnDisable share ctrls,
 * whose length counts against maxCnt, so a lost plane has to leave it before another can take its
 * place. totalCnt drops with each plane brought out and is not given back when one dies.
 */
#include "battle/stage/spawner.h"

#include "battle/stage/stage_progress.h"
#include "combat/actors/area.h"
#include "combat/battle_link.h"
#include "combat/flight/flight.h"
#include "engine/assets/localization.h"
#include "engine/assets/templates.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

constexpr float kFirstDelaySeconds = 0.1F;
constexpr float kFillTickSeconds = 0.02F;
constexpr float kReplaceTickSeconds = 5;

std::string PilotName(UserData::Faction faction) {
    switch (faction) {
        case UserData::Faction::Hostile: return JLang::Get("무소속 조종사", "Outlaw pilot");
        case UserData::Faction::Resistance: return JLang::Get("저항군 조종사", "Resistant pilot");
        default: return JLang::Get("연합군 조종사", "Alliance pilot");
    }
}

// The reference has to be tested first, as the other two questions go to the plane behind it.
bool IsLost(const Ref<Flight>& plane) {
    return !plane || !plane->object().isActive() || !plane->IsAlive();
}

}  // namespace

void Spawner::Describe(Type<Spawner>& type) {
    type.Field("mode", &Spawner::mode);
    type.Field("faction", &Spawner::faction);
    type.Field("forceStart", &Spawner::forceStart);
    type.Field("prefabs", &Spawner::prefabs);
    type.Field("lv", &Spawner::lv);
    type.Field("maxCnt", &Spawner::maxCnt);
    type.Field("totalCnt", &Spawner::totalCnt);
    type.Field("area", &Spawner::area);
    type.Field("markPrefabs", &Spawner::markPrefabs);
    type.Field("markTypePrefabs", &Spawner::markTypePrefabs);
    type.Action("ForceStart", &Spawner::ForceStart);
    type.Check(&Spawner::CheckAsset);
}

void Spawner::CheckAsset(AssetCheck& check) const {
    check.Require(bool(area), "a spawner needs its zone");
    // Stage data does not say whose spawner it is.
    const bool isAllied = faction == UserData::Faction::Alliance;
    // The prefix covers "spawn_enemy2" and "spawn_enemy3" too, while the allies' zone has to match
    // exactly.
    check.Require(!object().name.starts_with("spawn_enemy") || !isAllied, "an enemy's zone spawns allies");
    check.Require(object().name != "spawn_ally" || isAllied, "the allies' zone spawns enemies");
}

void Spawner::SetPrefabs(std::span<const std::string> planeIds) {
    prefabs.clear();
    for (const std::string& id : planeIds) {
        prefabs.emplace_back(Templates::Get().Find<Flight>(Statics::vehiclePath + id));
    }
}

void Spawner::OnStart() {
    if (forceStart) ForceStart();
}

void Spawner::ForceStart() {
    Restart(spawning, StartNextFrame());
}

void Spawner::Spawn(int level, int aliveAtOnce, int total) {
    lv = level;
    maxCnt = aliveAtOnce;
    totalCnt = total;
    Restart(spawning, KeepFilled());
}

void Spawner::OnDisable() {
    spawning.Stop();
    // The list is emptied before the loop, so a death callback that erases from ctrls cannot
    // disturb the iteration.
    for (const Ref<Flight>& plane : std::exchange(ctrls, {})) {
        if (IsLost(plane)) continue;
        BattleLink::Get().RemoveMark(*plane);
        plane->object().Destroy();
    }
}

Routine Spawner::StartNextFrame() {
    co_await NextFrame{};
    co_await KeepFilled();
}

Routine Spawner::KeepFilled() {
    co_await Seconds{kFirstDelaySeconds};
    // A list that grows later is drawn from only up to this size until a restart, and one that
    // shrinks is covered by the smaller of the two sizes below.
    const size_t kindsAtStart = prefabs.size();
    for (float tick = kFillTickSeconds;;) {
        std::erase_if(ctrls, IsLost);
        const int kinds = static_cast<int>(std::min(kindsAtStart, prefabs.size()));
        if (kinds > 0 && !isFull() && totalCnt > 0) {
            if (const Ref<Flight>& original = prefabs[Random::game().Range(0, kinds)]) SpawnOne(*original);
        }
        co_await Seconds{tick};
        // With maxCnt 3, planes come at about 0.1, 0.12 and 0.14 seconds. The check at 0.16 finds
        // the list full, and from then on losses are replaced one every 5 seconds.
        if (isFull()) tick = kReplaceTickSeconds;
    }
}

void Spawner::SpawnOne(const Flight& original) {
    Object& taken = PoolManager::ins->GetObjectFromPool(original.object(), area->GetRandomPos(), object().rotation());
    Flight& plane = *taken.Get<Flight>();
    // Set before StartAs, which hands this tag on to the plane.
    object().tag = SideOf(faction);

    plane.userData = {.type = UserData::Type::Ai, .faction = faction, .name = PilotName(faction)};
    plane.s->userType = UserData::Type::Ai;
    plane.SetRandomWeapons();
    plane.StartAs({object().tag, lv});
    AddExtraMark(plane);
    Enlist(plane);
    --totalCnt;
}

void Spawner::AddExtraMark(Flight& plane) const {
    const size_t place = std::ranges::find(markPrefabs, plane.s->id) - markPrefabs.begin();
    // An unlisted id gives the size of markPrefabs, so this one test covers both a missing match
    // and a missing number. With three names and two numbers, a match at place 2 gets no mark.
    if (place >= std::min(markPrefabs.size(), markTypePrefabs.size())) return;
    StageProgress::onTargetShown.Raise(plane);
    BattleLink::Get().AddMark(
        {.type = static_cast<MarkType>(markTypePrefabs[place]), .tr = &plane.tr(), .actor = &plane});
}

// Between two ticks a plane can die and come back from the pool as somebody else's.
void Spawner::Enlist(Flight& plane) {
    ctrls.emplace_back(plane);
    plane.onDestory.Subscribe(*this, [this](Actor& dead) {
        std::erase_if(ctrls, [&dead](const Ref<Flight>& each) { return each.get() == &dead; });
        dead.onDestory.Unsubscribe(*this);
    });
}

}  // namespace vantoria
