/*
 * Answers the requests that combat code makes of the battle around it, by passing them to the
 * display, the director and a few other single instances. It keeps no battle state of its own,
 * only the UiHud found on the same object at creation.
 */
#include "battle/hud/hud_link.h"

#include "battle/controls/rewardable_btn.h"
#include "battle/controls/ui_weapon_select.h"
#include "battle/director/game_info.h"
#include "battle/director/gm.h"
#include "battle/hud/ui_hud.h"
#include "battle/hud/ui_sequential.h"
#include "battle/time_attack/behemoth.h"
#include "combat/flight/flight.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "engine/assets/localization.h"

namespace vantoria {

void HudLink::OnCreate() {
    hud = object().Get<UiHud>();
    // Comes after the display is found, because most calls that arrive through the link
    // dereference hud.
    Connect(*this);
}

int HudLink::MakeViewId() {
    return GM::ins->MakeViewId();
}

bool HudLink::isOver() const {
    return GM::ins->hasEnded();
}

float HudLink::playTime() const {
    return GM::ins->pT;
}

Object* HudLink::camera() const {
    return GM::ins->camTr.get();
}

bool HudLink::AllowsHitShake() const {
    // Without a Behemoth shaking is allowed. With one, its PlayBehemothAct decides.
    return !Behemoth::ins || Behemoth::ins->PlayBehemothAct;
}

const Object* HudLink::BlastTemplate(DeathBlast blast) const {
    // The enum's value is the index, so the list must keep the enum's order. A value past its end
    // throws.
    return GameInfo::ins->explosionPs.at(static_cast<size_t>(blast)).get();
}

void HudLink::AddMark(const MarkRequest& request) {
    hud->AddMark(request.type, *request.tr, request.actor, request.isEnemy, request.isBoss, request.showMark,
                 request.name);
}

void HudLink::RemoveMark(Actor& actor) {
    hud->RemoveMark(actor);
}

void HudLink::ForgetVehicle(Vehicle& vehicle) {
    std::erase(hud->allVehicles, &vehicle);
}

Actor* HudLink::FindMarkedActor(int viewId) const {
    for (const auto& mark : hud->marks) {
        // A mark may stand for an object without an actor, so that is checked first.
        if (mark->actor && mark->actor->viewId == viewId) return mark->actor.get();
    }
    return nullptr;
}

Actor* HudLink::GetClosetEnemy(const Object& searcher, float range, MarkType type) const {
    return hud->GetClosetEnemy(searcher, range, type);
}

void HudLink::OnEnemyHit(Actor& actor, const DmgInfo& d) {
    hud->OnEnemyHit(actor, d);
}

void HudLink::OnActorDestoyed(Actor& actor, const DmgInfo* d) {
    hud->OnActorDestoyed(actor, d);
}

void HudLink::OnCreateLocalFlight(Flight& flight) {
    hud->OnCreateLocalFlight(flight);
    UiWeaponSelect::ins->Init(flight);
}

void HudLink::AddPlayerWeapon(VehiclePartWeapon& weapon) {
    // Adding the same weapon again changes nothing.
    if (std::ranges::count(hud->weapons, Ref(weapon)) == 0) hud->weapons.emplace_back(weapon);
}

void HudLink::SetLockOnType(LockOnType type) {
    hud->lockOnType = type;
}

float HudLink::lockOnRatio() const {
    // Can end a little above 1, so test for a full lock with >= 1. From 0.99, a step of 0.02
    // seconds at full accuracy adds 0.03 and gives 1.02.
    return hud->lockOnRatio;
}

float HudLink::accuracyFactor() const {
    // UpdateTracking leaves the last value standing while no target is in sight.
    return hud->accuracyFactor;
}

void HudLink::SetAttackedActor(Actor* actor) {
    hud->attackedActor = actor;
}

void HudLink::ShowItemCooldown(Rewardable::S& item, float fill) {
    // An item that sits on no button has nothing to refresh.
    if (item.btn) item.btn->UpdateCool(fill);
}

void HudLink::ShowItemQuantity(Rewardable::S& item) {
    if (item.btn) item.btn->UpdateQuantityText();
}

void HudLink::Warn(std::string_view term) {
    UiSequential::ins->Add(UiSequential::Type::Warning, Translate(term));
}

}  // namespace vantoria
