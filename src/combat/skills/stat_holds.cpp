/*
 * Every change starts by putting the true values back and then takes the minimum over the holds
 * that remain, so holds may start and end in any order.
 */
#include "combat/skills/stat_holds.h"

#include "engine/scene/type.h"

namespace vantoria {

StatHolds& StatHolds::On(Object& actor) {
    StatHolds* existing = actor.Get<StatHolds>();
    return existing ? *existing : actor.Add<StatHolds>();
}

void StatHolds::Hold(const std::shared_ptr<Stat::S>& stat, float value, float seconds) {
    const auto earlier = std::ranges::find(holds, stat, &Entry::stat);
    // Under a hold c is the forced value, so a later hold copies the true one from an earlier
    // entry.
    const float realValue = earlier == holds.end() ? stat->c : earlier->realValue;
    holds.push_back({stat, realValue, value, seconds});
    Settle();
}

void StatHolds::OnUpdate() {
    for (Entry& hold : holds) hold.secondsLeft -= Time::deltaTime();
    Settle();
}

void StatHolds::OnDisable() {
    for (Entry& hold : holds) hold.secondsLeft = 0;
    Settle();
}

void StatHolds::Settle() {
    for (const Entry& hold : holds) hold.stat->c = hold.realValue;
    std::erase_if(holds, [](const Entry& hold) { return hold.secondsLeft <= 0; });
    for (const Entry& hold : holds) hold.stat->c = std::min(hold.stat->c, hold.value);
}

}  // namespace vantoria
