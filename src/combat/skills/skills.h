#pragma once

// The smaller skills of enemy planes. Each is an object under its plane that an ActiveTimer switches on.
#include <vector>

#include "combat/actors/damage.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace vantoria {

class Destroyable;
class Drawable;

// Multiplies its plane's speed for as long as it is on.
class SkillSpeeder : public Component {
public:
    Ref<Object> myPlane;
    Ref<Destroyable> destroyable;
    float originSpeed = 0;
    float fastRatio = 2;

    static void Describe(Type<SkillSpeeder>& type);

private:
    void OnCreate() override;
    void OnEnable() override { SetSpeed(fastRatio * originSpeed); }
    void OnDisable() override { SetSpeed(originSpeed); }
    void SetSpeed(float speed);
    void CheckAsset(AssetCheck& check) const;
};

class LevelReceiver {
public:
    virtual void LvUp() = 0;

protected:
    ~LevelReceiver() = default;
};

// Takes its target up a level each time that it is switched on.
class SkillLvChecker : public Component {
public:
    int lv = 0;
    float delayTime = 2;
    Ref<Object> target;

    static void Describe(Type<SkillLvChecker>& type);

private:
    void OnEnable() override;
    Routine SwitchOffLater();
};

// Shows the one of its objects that belongs to the checker's level.
class SkillRollingFire : public Component, public LevelReceiver {
public:
    Ref<SkillLvChecker> lvChecker;
    std::vector<Ref<Object>> skillObjs;

    static void Describe(Type<SkillRollingFire>& type);
    void LvUp() override;

private:
    void OnCreate() override { lvChecker->lv = 0; }
};

// A bubble that only shows when it stops a shot. Its collider is what stops it.
class EnergyShield : public Component, public HitReceiver {
public:
    Curve curve_onHit;

    static void Describe(Type<EnergyShield>& type);
    void OnHit(const DmgInfo& d) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine IEnum_onHit();

    Ref<Drawable> look;
    RoutineHandle flaring;
};

// Tells the player what an enemy is up to, each time that its object is switched on.
class SkillNotice : public Component {
public:
    std::string term;

    static void Describe(Type<SkillNotice>& type);

private:
    void OnEnable() override;
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
