/*
 * Init makes a vehicle ready from its record and pilot: first the mode, then the stats, then side
 * and name, and last the parts, which rely on what came before. Afterwards the weapon calls reach
 * the parts through btns, by way of PartsOn. The rest keeps the boost, the smoke of a damaged
 * vehicle and its turning into the direction of flight.
 */
#include "combat/vehicles/vehicle.h"

#include "combat/actors/hit_effect.h"
#include "combat/actors/side.h"
#include "combat/battle_link.h"
#include "combat/vehicles/vehicle_part.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "foundation/jmethod.h"

namespace vantoria {
namespace {

constexpr float kLeastBoost = 0.01F;
constexpr float kSmokeBelowShare = 0.5F;
constexpr float kWeathervaneStrength = 10;

HudButton WeaponButtonAt(int btnIdx) {
    return btnIdx == 0 ? HudButton::Weapon0 : HudButton::Weapon1;
}

}  // namespace

void Vehicle::Describe(Type<Vehicle>& type) {
    type.Inherit<Controllable>();
    type.Field("meshRoot", &Vehicle::meshRoot);
    type.Field("col", &Vehicle::col);
    type.Field("aSource_engine", &Vehicle::aSource_engine);
    type.Field("ac_boost", &Vehicle::ac_boost);
    type.Field("slots", &Vehicle::slots);
    type.Field("mParts", &Vehicle::mParts);
    type.Field("btns", &Vehicle::btns);
    type.Field("s", &Vehicle::s);
    type.Field("lv", &Vehicle::lv);
    type.Field("priorTarget", &Vehicle::priorTarget);
    type.Field("priorProtect", &Vehicle::priorProtect);
}

const Stat::List& Vehicle::recordStats() const {
    return s->statSs;
}

void Vehicle::Init(std::shared_ptr<S> record, const UserData& pilot, Mode startMode) {
    using Pilot = UserData::Type;
    s = std::move(record);
    s->ins = this;
    userData = pilot;
    // Read now, as the end of Init takes a vehicle with a body away from its parent.
    poolTr = object().parent();
    isLocal = pilot.type == Pilot::DirectControl;
    isAi = pilot.type == Pilot::AutoPilot || pilot.type == Pilot::Remote || pilot.type == Pilot::Ai;
    // A plane on autopilot counts as the player's and as AI at once, but not as local.
    isOwnedByPlayer = isLocal || pilot.type == Pilot::AutoPilot;
    mode = startMode;
    ApplyMode();
    if (aSource_engine) aSource_engine->SetEnabled(mode != Mode::Show);

    const Stat::List& templateStats = TemplateStats();
    // Duplicated, so that the record gets stats of its own and does not share the template's.
    if (s->statSs.empty()) s->statSs = StatStatic::Duplicate(templateStats);
    statSd = StatStatic::ToDicAndApplyLv(s->statSs, templateStats, s->lv, false, false, 1);
    hpS = StatStatic::Find(s->statSs, Stat::Type::Hp);

    // Before the parts, as a weapon picks its muzzle flash by its side.
    const SpawnName spawn{std::string(SideOf(pilot.faction)), lv};
    JMethod::ChangeTagsRecursively(object(), spawn.side);
    object().name = spawn.AppendedTo(s->id);
    ClearButtons();
    EquipRecordedParts();
    if (rg) object().SetParent(nullptr);
}

const Stat::List& Vehicle::TemplateStats() const {
    const Vehicle* original = s->p();
    // Without a template the record's own stats serve as the base.
    return original ? original->recordStats() : recordStats();
}

void Vehicle::ApplyMode() {
    if (col) col->SetEnabled(true);
    if (meshRoot) meshRoot->SetActive(true);
    // A vehicle on show is visible but disabled, and physics does not move it.
    SetEnabled(mode != Mode::Show);
    if (rg) rg->SetKinematic(mode == Mode::Show);
}

bool Vehicle::HasBoostLeft() const {
    const auto gauge = statSd.find(Stat::Type::Boost);
    // A vehicle without a Boost stat never has any left, and neither does one whose gauge is down
    // to 0.01.
    return gauge != statSd.end() && gauge->second->c > kLeastBoost;
}

void Vehicle::TurnBoostOn() {
    if (!isBoostOn && aSource_engine) aSource_engine->PlayOneShot(ac_boost);
    isBoostOn = true;
}

void Vehicle::Boost(bool isOn) {
    if (isOn && HasBoostLeft() && !isBoostOn) {
        TurnBoostOn();
    } else {
        isBoostOn = false;
    }
}

std::span<const Ref<VehiclePart>> Vehicle::PartsOn(HudButton button) const {
    const auto found = btns.find(button);
    // An unknown button gives an empty span, so callers need no check. The span points into btns
    // and must not outlive a change there.
    if (found == btns.end()) return {};
    return found->second;
}

void Vehicle::UseParts(HudButton button, bool isOn) {
    for (const Ref<VehiclePart>& part : PartsOn(button)) {
        if (part) part->Use(isOn);
    }
}

void Vehicle::Rpc_useWeapon(int btnIdx, bool isOn, int toPid) {
    // View id 0 means no target, though pick-ups have that id too.
    if (btnIdx != 0 && isOn && toPid != 0) {
        // An id that is no longer marked leaves the present enemy as it is.
        if (Actor* target = BattleLink::Get().FindMarkedActor(toPid)) enemy = target;
    }
    UseParts(WeaponButtonAt(btnIdx), isOn);
}

void Vehicle::Rpc_toggleWeapon(int btnIdx, int i, bool isOn) {
    const auto parts = PartsOn(WeaponButtonAt(btnIdx));
    if (i < 0 || i >= std::ssize(parts) || !parts[i]) return;
    parts[i]->canUse = isOn;
    // Switching a part off also lets go of its trigger, while switching it on does not press it.
    if (!isOn) parts[i]->Use(false);
}

void Vehicle::UpdateHitTrail() {
    // Half health gives 0, a quarter 0.5 and none 1. Above half the value is negative, down to -1
    // at full health.
    if (hitEffect && hpS) hitEffect->Set_smokeTrail((kSmokeBelowShare - hpS->c / hpS->m) / kSmokeBelowShare);
}

Routine Vehicle::IEnum_lookVelDir() {
    while (rg) {
        // The cross product is the axis from nose to flight direction, as long as the sine of the
        // angle between them. At 30 degrees the turn grows by 0.5 * 10 = 5 per second, and in line
        // by nothing.
        const Vec3 turn = cross(object().forward(), Normalized(rg->velocity()));
        rg->AddAngularVelocityChange(turn * Time::deltaTime() * kWeathervaneStrength);
        co_await NextFrame{};
    }
}

}  // namespace vantoria
