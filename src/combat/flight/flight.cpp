// Setting a plane up for the lobby or for a battle.
#include "combat/flight/flight.h"

#include "combat/actors/collectable_item.h"
#include "combat/actors/hit_effect.h"
#include "combat/actors/side.h"
#include "combat/battle_link.h"
#include "combat/flight/cam_effect.h"
#include "combat/flight/engine_effects.h"
#include "combat/flight/first_area_arms.h"
#include "combat/flight/flight_ai.h"
#include "combat/flight/livery.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "data/db.h"
#include "data/user.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/type.h"
#include "foundation/jmethod.h"

namespace vantoria {
namespace {

constexpr float kBossScale = 1.5F;
constexpr float kPlayerRadiusShare = 0.5F;
constexpr float kStillFlying = 99999;  // The survival time of a plane that has not been shot down.

}  // namespace

void Flight::Describe(Type<Flight>& type) {
    type.Inherit<Vehicle>();
    type.Field("propellers", &Flight::propellers);
    type.Field("trails", &Flight::trails);
    type.Field("boostFxs", &Flight::boostFxs);
    type.Field("speedFx", &Flight::speedFx);
    type.Field("landingGears", &Flight::landingGears);
    type.Field("animPropeller", &Flight::animPropeller);
    type.Field("ac_evade", &Flight::ac_evade);
    type.Check(&Flight::CheckAsset);
}

void Flight::OnCreate() {
    Vehicle::OnCreate();
    sCol = object().Get<SphereCollider>();
    // The original radius is kept so that TakeControls can halve it for the player without halving
    // it again on a later Init.
    sColRadiusI = sCol->radius();
    if (!col) col = sCol;
    // A boss is set to a scale of 1.5, so a plane reused after that needs its own scale back.
    restScale = object().localScale();
    for (MovablePart& part : mParts) part.Init();
    viewId = BattleLink::Get().MakeViewId();
}

// A cinematic switches the player's plane off, which cuts a roll or the recovery from a hit short.
void Flight::OnEnable() {
    if (IsAlive()) EndManoeuvres();
}

// StartAs has already started a plane from the pool, and a second start would set it up twice.
void Flight::OnStart() {
    if (!wasStartedAhead) Start();
}

void Flight::OnDestroy() {
    if (!isApplicationQuitting()) BattleLink::Get().ForgetVehicle(*this);
}

void Flight::Start() {
    isBoss = false;
    if (lobby || isLocal) {
        StartAsPlayer();
    } else if (!StartAsSpawned()) {
        // A name that holds no spawn data ends the start here, before the sync below.
        return RefuseName();
    }
    Rpc_syncInfo(rankIdx, 0, 0, kStillFlying);
}

void Flight::StartAs(const SpawnName& spawn) {
    // StartAsSpawned reads side, level and boss mark back from this name, so it must be set before
    // Start.
    object().name = spawn.AppendedTo(s->id);
    wasStartedAhead = true;
    Start();
}

void Flight::StartAsPlayer() {
    isAi = false;
    isOwnedByPlayer = true;
    if (User::ins && !User::ins->s.vehicleSs.empty()) {
        // The list is copied, but its entries are shared pointers, so the plane and the user hold
        // the same part records.
        s->partSs = User::ins->s.vehicleSs.front()->partSs;
        rankIdx = Rank::LvToRank(User::ins->GetLv());
    }
    JMethod::ChangeTagsRecursively(object(), kPlayerSide);
    userName = object().name = "Local";
    ForceStart(Mode::Playable, true, false);
}

bool Flight::StartAsSpawned() {
    const std::optional<SpawnName> spawn = SpawnName::OfPlane(object().name);
    if (!spawn) return false;
    rankIdx = 0;
    isAi = true;
    isBoss = spawn->isBoss;
    userName = "AI player";
    lv = s->lv = spawn->level;
    JMethod::ChangeTagsRecursively(object(), spawn->side);
    object().SetLocalScale(isBoss ? Vec3{kBossScale} : restScale);
    // Arm has to come before ForceStart, as Init there equips the parts that the record lists. The
    // side is tested first, so planes on the player's side keep their weapons.
    const bool isArmedForNewcomers = spawn->side != kPlayerSide && FirstAreaArms::Arm(*s);
    ForceStart(Mode::Playable, true, true);
    // The pilot may only come into being during ForceStart, when TakeControls adds one, so it is
    // briefed afterwards.
    if (FlightAI* pilot = object().Get<FlightAI>(); pilot && isArmedForNewcomers) FirstAreaArms::Brief(*pilot);
    return true;
}

void Flight::ForceStart(Mode startMode, bool, bool addMark) {
    s->ins = this;
    Init(s, startMode);
    BattleLink::Get().AddMark({markType, &object(), this, object().tag != kPlayerSide, isBoss, addMark, userName});
}

void Flight::Init(std::shared_ptr<S> record, Mode startMode) {
    s = std::move(record);
    mode = startMode;
    if (lobby) {
        isLocal = true;
        isAi = false;
    }
    // A plane placed in a scene may be created before the director is.
    if (viewId == 0) viewId = BattleLink::Get().MakeViewId();
    ForgetLastFlight();
    ApplyMode();
    DressForMode();

    // RebuildStats also clears the parts, so it has to run before the recorded ones are equipped.
    RebuildStats();
    ClearButtons();
    // A record without parts falls back on the prefab's.
    if (s->partSs.empty()) s->CopyFromPrefab();
    EquipRecordedParts();
    UpdateHitTrail();
    object().SetParent(nullptr);

    if (mode != Mode::Show) TakeControls();
    if (isLocal) {
        if (PartsOn(HudButton::Weapon1).empty()) LogInfo("wtf???");
        BattleLink::Get().OnCreateLocalFlight(*this);
    }
}

void Flight::DressForMode() {
    const bool isFlying = mode != Mode::Show;
    if (aSource_engine) aSource_engine->SetEnabled(isFlying && !isAi);
    if (speedFx) speedFx->object().SetActive(isFlying && isLocal);
    if (const Livery* livery = object().Get<Livery>(); livery && isAi) livery->Dress(*this);
    if (landingGears) landingGears->SetActive(!isFlying);
    for (const Ref<TrailRenderer>& trail : trails) trail->object().SetActive(isFlying);
    if (!isBoss) {
        for (const Ref<vantoria::Boost>& flame : boostFxs) flame->object().SetActive(isFlying);
    }
    if (animPropeller) {
        animPropeller->SetEnabled(isFlying);
        if (isFlying) animPropeller->Play("IDLE");
    }
}

void Flight::TakeControls() {
    // Worked from the kept radius: 6 gives the player's plane 3 on every Init, and other planes 6.
    sCol->SetRadius(isLocal ? sColRadiusI * kPlayerRadiusShare : sColRadiusI);
    if (isLocal) {
        useCam = true;
        // This is null where there is no battle, and ChaseCamera then does nothing.
        camTr = BattleLink::Get().camera();
        camEffect = CamEffect::ins;
    } else if (isAi) {
        // A pilot already on the plane is reused, and one is added otherwise.
        FlightAI* pilot = object().Get<FlightAI>();
        (pilot ? *pilot : object().Add<FlightAI>()).Init(*this);
    }
}

void Flight::RebuildStats() {
    ClearPart();
    const Stat::List templateStats = TemplateStats();
    // The plane works on copies, so its level and damage leave the template as it is.
    s->statSs = StatStatic::Duplicate(templateStats);
    statSd = StatStatic::ToDicAndApplyLv(s->statSs, templateStats, s->lv, isAi, isBoss, 1);
    // These pointers come from the map just built and must be fetched again after each rebuild, or
    // they would read the old stats. The call to at throws for a stat that the map lacks;
    // CheckAsset looks for these in the record.
    hpS = statSd.at(Stat::Type::Hp);
    moV = statSd.at(Stat::Type::Maneuver);
    spD = statSd.at(Stat::Type::Speed);
    AcL = statSd.at(Stat::Type::Accel);
    const auto boost = statSd.find(Stat::Type::Boost);
    // Boost may be absent here, which leaves boostS null and sends boostGauge to the map instead.
    boostS = boost != statSd.end() ? boost->second : nullptr;
}

void Flight::UpdatePart() {
    RebuildStats();
    EquipRecordedParts();
}

void Flight::UseWeapon0(bool isOn) {
    // Letting go passes even for a dead plane, so that a weapon held down at the moment of death
    // can still be released. With no enemy the id sent is 0.
    if (IsAlive() || !isOn) Rpc_useWeapon(0, isOn, enemy ? enemy->viewId : 0);
}

void Flight::UseWeapon1(bool isOn) {
    if (IsAlive() || !isOn) Rpc_useWeapon(1, isOn, enemy ? enemy->viewId : 0);
}

void Flight::OnCollectItem(CollectableItem& item) {
    if (item.type != CollectableItem::Type::SecondaryRefill) return;
    for (const Ref<VehiclePart>& part : PartsOn(HudButton::Weapon1)) {
        // The cast passes over parts on that button that are not weapons.
        if (auto* weapon = dynamic_cast<VehiclePartWeapon*>(part.get())) weapon->RefillAmmo();
    }
}

void Flight::CheckAsset(AssetCheck& check) const {
    check.Require(object().Get<SphereCollider>() && object().Get<Rigidbody>(),
                  "it needs a SphereCollider and a Rigidbody");
    check.Require(markType == MarkType::Flight, "pilots only find a plane whose markType is Flight");
    using Kind = Stat::Type;
    for (const Kind kind : {Kind::Hp, Kind::Accel, Kind::Speed, Kind::Maneuver, Kind::Boost}) {
        check.Require(StatStatic::Find(s->statSs, kind) != nullptr, "its record has no {} stat", EnumName(kind));
    }
}

}  // namespace vantoria
