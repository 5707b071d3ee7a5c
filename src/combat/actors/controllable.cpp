/*
 * Gives wingmen their places beside a leader, and stores the start mode and battle results that it
 * is handed.
 */
#include "combat/actors/controllable.h"

#include "engine/scene/type.h"

namespace vantoria {
namespace {

// In radii of the larger of the two.
constexpr float kWingmanSpacing = 5;
constexpr float kWingmanLead = 15;

}  // namespace

void Controllable::Describe(Type<Controllable>& type) {
    type.Inherit<Destroyable>();
    type.Field("leader", &Controllable::leader);
    type.Field("offsetFromLeader", &Controllable::offsetFromLeader);
}

// With radii of 4 the first wingman gets x -20, the second 20, the third -40 in the next row, all
// with z 60.
void Controllable::AddSubs(Controllable& subCtrl) {
    const int place = static_cast<int>(subs.size());
    subs.emplace_back(subCtrl);
    subCtrl.leader = this;

    const float reach = std::max(radius, subCtrl.radius);
    const float side = place % 2 == 0 ? -1 : 1;
    const int row = place / 2 + 1;
    subCtrl.offsetFromLeader = {reach * kWingmanSpacing * side * row, 0, reach * kWingmanLead};
}

// The base keeps the mode and ignores both flags.
void Controllable::ForceStart(Mode startMode, bool, bool) {
    mode = startMode;
}

void Controllable::Rpc_syncInfo(int rank, int killCount, int deathCount, float secondsSurvived) {
    rankIdx = rank;
    kills = killCount;
    deaths = deathCount;
    survivalTime = secondsSurvived;
}

}  // namespace vantoria
