#pragma once

#include "combat/actors/side.h"
#include "combat/flight/chase_camera.h"
#include "combat/vehicles/vehicle.h"
#include "engine/physics/contact.h"

namespace vantoria {

class Animator;
class Boost;
class SpeedFx;
class SphereCollider;
class TrailRenderer;

// A plane: the player's, the crew's or an enemy's. All are flown through OnInputUpdate and the same buttons.
class Flight : public Vehicle, public ContactReceiver {
public:
    // The lobby's controller. While there is one, every plane is the player's own.
    static inline Ref<Component> lobby;

    std::vector<Ref<Object>> propellers;
    std::vector<Ref<TrailRenderer>> trails;
    std::vector<Ref<vantoria::Boost>> boostFxs;
    Ref<SpeedFx> speedFx;
    Ref<Object> landingGears;
    Ref<Animator> animPropeller;
    AudioClip ac_evade;
    Ref<SphereCollider> sCol;
    bool useCam = false;       // It moves the battle camera. Whoever borrows the camera clears this.
    bool isSheltered = false;  // A cut scene has taken the controls, so nothing hurts it.
    bool isOnSkill = false;    // In a roll or a spiral.
    // The actor, the current value and the maximum; for hit points also the change.
    Event<Actor&, float, float, float> OnHpChanged;
    Event<Actor&, float, float> OnBoostChanged;

    float addSpeed = 0;  // The sum of the three below.
    float addSpeedByGravity = 0;
    float addSpeedByBoost = 0;
    float addSpeedByBreak = 0;
    float controllabilty = 1;  // At 0 there is no thrust, steering, drag or lift.

    static void Describe(Type<Flight>& type);

    // Makes it the player's plane when isLocal is set; any other reads side, level and boss mark from its name.
    void Start() override;
    // Names a plane just taken from the pool, new or used, and starts it at once. Set its record's parts first.
    void StartAs(const SpawnName& spawn);
    void ForceStart(Mode startMode, bool isExistAlready, bool addMark) override;
    using Vehicle::Init;
    void Init(std::shared_ptr<S> record, Mode startMode);
    // Builds the stats and the parts anew from the record.
    void UpdatePart();

    void OnInputUpdate(Vec2 move, float dt) override;
    void Boost(bool isOn) override;
    void Evade() override;
    void UseWeapon0(bool isOn) override;
    void UseWeapon1(bool isOn) override;
    // Rears up and surges. The caller pays for it from the boost gauge.
    void flapBreak();
    // A corkscrew at half control.
    void Skill();

    void OnHit(const DmgInfo& d) override;
    void Rpc_onHit(float hp, float dmg);
    void Rpc_onHit(int fromPVid, float hp, float dmg);
    void OnContact(const Contact& contact) override;
    void OnMissileFiredToThis(ShotMissile& missile) override;
    void OnMissileLostThis(ShotMissile& missile) override;
    void OnCollectItem(CollectableItem& item) override;

    void UpdateUIHp(float delta);
    void UpdateUIBoost();
    // Kept from the last rebuild of the stats, as every step of every plane reads it.
    Stat::S& boostGauge() const { return boostS ? *boostS : *statSd.at(Stat::Type::Boost); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnHealed(float amount) override;

    void StartAsPlayer();
    bool StartAsSpawned();
    void ForgetLastFlight();
    void EndManoeuvres();
    void DressForMode();
    void TakeControls();
    void RebuildStats();

    void UpdateDiveSpeed(const Pose& pose, float dt);
    void UpdateBoostGauge(float dt);
    void UpdateBrake(float dt);
    void Steer(const Pose& pose, Vec2 stick, float dt);
    void ApplyThrust(const Pose& pose, float dt);
    void UpdatePlayerEffects(const Pose& pose, Vec2 stick, float dt);
    void AnimateModel(Vec2 stick, float dt);
    float throttle() const;

    Routine Roll();
    Routine Spiral();
    Routine Flap();
    void ShakeOffMissiles();
    void ShakeOffShots(float range);

    void TakeDamage(float dmg, Actor* attacker);
    Routine Recover();
    Routine GoDown(DmgInfo d);
    void ReportDeath(const DmgInfo& d);
    void Retire();
    void CutTies();

    void CheckAsset(AssetCheck& check) const;

    ChaseCamera chaseCamera;
    float sColRadiusI = 0;
    Vec3 restScale{1};
    bool wasStartedAhead = false;
    float moveXBySkill = 0;  // Added to the stick during a spiral.
    float moveYBySkill = 0;
    float inputXL_mesh = 0;  // The stick, eased, for the bank and the control surfaces.
    float inputYL_mesh = 0;
    float meshAngZAddByHit = 0;
    float meshAngZAddBySkill = 0;
    float meshAngXAddBySkill = 0;
    float fwdForce = 0;
    float t_boostDepletion = 0;  // Above 0 the boost is locked out.
    std::shared_ptr<Stat::S> boostS;
    RoutineHandle reacting;
};

}  // namespace vantoria
