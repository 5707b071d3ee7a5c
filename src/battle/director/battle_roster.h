#pragma once

#include <array>

#include "data/actor.h"
#include "engine/core/event.h"

namespace vantoria {

class Vehicle;
struct DmgInfo;

// Who is in the battle, and on which side. Every actor signs in here when it takes its mark, so pilots, turrets and
// the stage's count of the dead work the same with or without a display.
class BattleRoster : public Component {
public:
    static inline Ref<BattleRoster> ins;

    // Files the actor by the side of what its mark follows, when the kind has a mark to show. False when it is not to
    // have a mark at all.
    bool SignIn(MarkType type, const Object& tr, Actor* actor, bool hasMark);
    void SignOut(const Actor& actor);
    void Clear();
    Actor* FindActor(int viewId) const;
    // The nearest enemy of the searcher's side that is nearer than `dist`. Kind None stands for any.
    Actor* GetClosetEnemy(const Object& searcher, float dist, MarkType markType) const;
    // The stage hears of a death first, then whoever listens here.
    void OnActorDestoyed(Actor& actor, const DmgInfo* d);

    // Only what can fight is found by a search, or counts as an enemy of the player.
    static bool CanFight(MarkType type, const Actor* actor);

    // Kept apart from any one roster, so that the display may listen whichever of the two the scene makes first.
    static inline Event<Actor&> onActorDestroyed;
    std::vector<Ref<Vehicle>> allVehicles;
    std::vector<Ref<Actor>> collectableItems;

private:
    void OnCreate() override { ins = this; }
    void Enlist(Actor& actor, std::string_view side);

    std::vector<Ref<Actor>> actors;
    // For each side, "A", "R" and "H", the actors that are its enemies.
    std::array<std::vector<Ref<Actor>>, 3> enemyActors;
};

}  // namespace vantoria
