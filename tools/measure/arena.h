#pragma once

#include <string>
#include <vector>

#include "combat/battle_link.h"
#include "combat/flight/flight.h"

namespace vantoria {

// A battle with no stage and no display: a pool, a zone over the sea and the least that combat needs around it.
class Arena : public Component, public BattleLink {
public:
    static constexpr Vec3 kCenter{0, 400, 0};

    int squadSize = 0;     // Each side is kept at this many planes, from one pool that both share.
    int hostileCount = 0;  // And this many of those that fight everyone, from the same pool.
    Vec2 stick;            // The player's.
    float lockOn = 1;
    float accuracy = 0;

    std::vector<Ref<Actor>> marked;
    std::vector<std::string> warnings;
    int deaths = 0;

    // On a running engine that has the application object.
    static Arena& Open();

    Flight& Launch(std::string_view plane, const SpawnName& spawn, Pose pose);
    // With the parts of the save's selected plane.
    Flight& LaunchPlayer(std::string_view plane = "pipit_a");
    int CountOf(std::string_view side) const;

    int MakeViewId() override { return ++lastViewId; }
    Object* camera() const override { return rig.get(); }
    const Object* BlastTemplate(DeathBlast kind) const override;
    void AddMark(const MarkRequest& mark) override;
    void RemoveMark(Actor& actor) override;
    Actor* FindMarkedActor(int viewId) const override;
    Actor* GetClosetEnemy(const Object& searcher, float range, MarkType kind) const override;
    void OnActorDestoyed(Actor&, const DmgInfo*) override { ++deaths; }
    float lockOnRatio() const override { return lockOn; }
    float accuracyFactor() const override { return accuracy; }
    void Warn(std::string_view term) override { warnings.emplace_back(term); }

private:
    void OnStep() override;
    void OnUpdate() override;
    void Reinforce(std::string_view side, int strength);

    Ref<Flight> player;
    Ref<Object> rig;  // The camera that the player's plane pulls along, with nothing to draw into.
    int lastViewId = 0;
};

}  // namespace vantoria
