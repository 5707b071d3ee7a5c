/*
 * Files actors at sign-in into one list of enemies per side, so that a search walks only the list
 * of the searcher's own side. The side is read from the tag at that moment; a later change of tag
 * moves nobody. Entries can become empty when their object is destroyed, which is why the loops
 * test them before use.
 */
#include "battle/director/battle_roster.h"

#include "battle/stage/stage.h"
#include "combat/actors/collectable_item.h"
#include "combat/actors/side.h"
#include "combat/vehicles/vehicle.h"

namespace vantoria {
namespace {

// The position here is also the index into enemyActors, so the two must keep the same order and
// length.
constexpr std::array<std::string_view, 3> kSides = {kPlayerSide, kEnemySide, kHostileSide};
// The elite airship is fought as one target.
constexpr std::string_view kEliteAirship = "BlackZepplin_R_1_B";

bool IsEliteAirshipTurret(MarkType type, const Actor* actor) {
    const Object* parent = actor ? actor->object().parent() : nullptr;
    return type == MarkType::Turret && parent && parent->name == kEliteAirship;
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

// Whatever has been destroyed meanwhile goes too.
template <class T>
void Drop(std::vector<Ref<T>>& list, const std::type_identity_t<T>* item) {
    // With a null item only the destroyed entries go.
    std::erase_if(list, [item](const Ref<T>& each) { return !each || each == item; });
}

}  // namespace

// A turret counts even when it is not Destroyable; a collectable never does.
bool BattleRoster::CanFight(MarkType type, const Actor* actor) {
    return type != MarkType::Objective && actor && !dynamic_cast<const CollectableItem*>(actor) &&
           (dynamic_cast<const Destroyable*>(actor) || type == MarkType::Turret);
}

bool BattleRoster::SignIn(MarkType type, const Object& tr, Actor* actor, bool hasMark) {
    if (IsEliteAirshipTurret(type, actor)) return false;
    // Vehicles and items are listed before the test for a mark, so unmarked ones are still found
    // in these public lists.
    AddOnce(allVehicles, dynamic_cast<Vehicle*>(actor));
    if (dynamic_cast<CollectableItem*>(actor)) AddOnce(collectableItems, actor);
    // A kind that has no mark, such as a hidden gun's, is neither targeted nor taken for the one who fired a shot.
    if (!hasMark) return true;
    AddOnce(actors, actor);
    if (CanFight(type, actor)) Enlist(*actor, tr.tag);
    return true;
}

// An "A" actor enters the lists of "R" and "H", but an "H" actor enters all three, so hostiles are
// enemies of each other too. Any other tag enters none.
void BattleRoster::Enlist(Actor& actor, std::string_view side) {
    if (std::ranges::find(kSides, side) == kSides.end()) return;
    for (size_t i = 0; i < kSides.size(); ++i) {
        if (side != kSides[i] || side == kHostileSide) AddOnce(enemyActors[i], &actor);
    }
}

void BattleRoster::SignOut(const Actor& actor) {
    Drop(actors, &actor);
    Drop(collectableItems, &actor);
    // Only sweeps out destroyed vehicles; one that still exists stays listed.
    Drop(allVehicles, nullptr);
    for (auto& enemies : enemyActors) Drop(enemies, &actor);
}

// Who has a mark stays known, as the display's marks stay too.
void BattleRoster::Clear() {
    enemyActors = {};
    allVehicles.clear();
    collectableItems.clear();
}

Actor* BattleRoster::FindActor(int viewId) const {
    for (const Ref<Actor>& actor : actors) {
        if (actor && actor->viewId == viewId) return actor.get();
    }
    return nullptr;
}

// The limit shrinks with each find: with 500 to start and an enemy at 300, one at 400 no longer
// counts. At equal distance the earlier entry wins.
Actor* BattleRoster::GetClosetEnemy(const Object& searcher, float dist, MarkType markType) const {
    const auto side = std::ranges::find(kSides, searcher.tag);
    if (side == kSides.end()) return nullptr;
    Actor* closest = nullptr;
    for (const Ref<Actor>& enemy : enemyActors[side - kSides.begin()]) {
        // A hostile searcher stands in its own list of enemies and would otherwise find itself at
        // distance 0.
        if (!enemy || &enemy->object() == &searcher) continue;
        if (markType != MarkType::None && enemy->markType != markType) continue;
        if (const float away = distance(searcher.position(), enemy->object().position()); away < dist) {
            dist = away;
            closest = enemy.get();
        }
    }
    return closest;
}

void BattleRoster::OnActorDestoyed(Actor& actor, const DmgInfo* d) {
    if (Stage::ins) Stage::ins->OnActorDestroyed(actor, d);
    onActorDestroyed.Raise(actor);
}

}  // namespace vantoria
