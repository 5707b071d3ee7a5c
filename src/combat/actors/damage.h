#pragma once

#include <memory>
#include <string>

#include "engine/physics/physics.h"

namespace vantoria {

class Actor;
class Shot;
template <class T>
class Type;

enum class DmgType { Default, Explosion, SaftyZone, DeadZone, Critical, Debuff, Melee, InstantDestroy };

// A status effect that a hit carries.
struct BuffRecord {
    std::string id;
    float l = 0;  // The level.

    static void Describe(Type<BuffRecord>& type);
};

// One hit, from the weapon that makes it to whatever takes it. Every shot carries a copy of its own.
struct DmgInfo {
    float lv = 1;
    float dmg = 0;
    float forceMag = 0;
    RayHit hit;
    Ref<Actor> from, to;
    // The shooter's side when it fired. By the time of the hit the shooter may be gone, or reused for the other side.
    std::string side;
    Ref<Object> fireRoot;
    Vec3 force;
    Vec3 hitPoint;
    Ref<Shot> p, ins;  // The shot's template, and the instance that hit.
    float speed = 0;
    float maxSpeed = 0;  // Of a missile.
    DmgType dmgType = DmgType::Default;
    std::optional<BuffRecord> buffS;
    int subShotQuantity = 0;  // How many shots a hit breaks into,
    int leftSubShotCnt = 0;   // and how many more times.
    bool isDirectHit = true;
    bool cri = false;

    // Sets `from` and `side`.
    void SetShooter(Actor& shooter);
    // Empty when nobody fired, as in a crash.
    std::string_view shooterSide() const;
    bool IsFriendlyTo(const Object& object) const;
    bool isFromPlayer() const;
    DmgInfo Clone() const { return *this; }
};

// `object.Send(&HitReceiver::OnHit, d)`
class HitReceiver {
public:
    virtual void OnHit(const DmgInfo& d) = 0;

protected:
    ~HitReceiver() = default;
};

// What a shot leaves where it lands and hands its packet on to, such as an explosion.
class ImpactReceiver {
public:
    virtual void Init(const DmgInfo& d) = 0;

protected:
    ~ImpactReceiver() = default;
};

}  // namespace vantoria
