#pragma once

#include "combat/actors/destroyable.h"
#include "data/user_data.h"

namespace vantoria {

class CollectableItem;
class ShotMissile;

// Told by a guided missile when it starts to chase this object, and when it stops.
class MissileTarget {
public:
    virtual void OnMissileFiredToThis(ShotMissile& missile) = 0;
    virtual void OnMissileLostThis(ShotMissile& missile) = 0;

protected:
    ~MissileTarget() = default;
};

// An actor that is steered, by the player or by a pilot of its own.
class Controllable : public Destroyable, public MissileTarget {
public:
    UserData userData;
    std::string userName;
    int rankIdx = 0;
    int kills = 0;
    int deaths = 0;
    float survivalTime = 0;
    Ref<Actor> enemy;
    Ref<Controllable> leader;
    std::vector<Ref<Controllable>> subs;  // Its wingmen.
    Vec3 offsetFromLeader;

    static void Describe(Type<Controllable>& type);

    virtual void OnInputUpdate(Vec2 /*move*/, float /*dt*/) {}
    void OnMissileFiredToThis(ShotMissile&) override {}
    void OnMissileLostThis(ShotMissile&) override {}
    virtual void OnCollectItem(CollectableItem&) {}
    // Gives the wingman the next place in the formation, to the left and to the right in turn.
    virtual void AddSubs(Controllable& subCtrl);
    virtual void ForceStart(Mode startMode, bool isExistAlready, bool addMark);
    virtual void ForceEnd() {}

    void Rpc_syncInfo(int rank, int killCount, int deathCount, float secondsSurvived);
};

}  // namespace vantoria
