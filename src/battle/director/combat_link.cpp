/*
 * Passes combat's calls on to the director, the roster or the display. Calls meant for the display
 * do nothing, or answer zero, when there is none, so combat need not know whether one exists.
 * Marks take one of two ways: through the display if it is there, otherwise straight to the
 * roster. The director is used without a test and must exist before combat asks anything of it.
 */
#include "battle/director/combat_link.h"

#include "battle/controls/rewardable_btn.h"
#include "battle/controls/ui_weapon_select.h"
#include "battle/director/battle_roster.h"
#include "battle/director/game_info.h"
#include "battle/director/gm.h"
#include "battle/hud/ui_hud.h"
#include "battle/hud/ui_sequential.h"
#include "battle/time_attack/behemoth.h"
#include "combat/flight/flight.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "engine/assets/localization.h"

namespace vantoria {

void CombatLink::OnCreate() {
    Connect(*this);
}

int CombatLink::MakeViewId() {
    return GM::ins->MakeViewId();
}

bool CombatLink::isOver() const {
    return GM::ins->hasEnded();
}

float CombatLink::playTime() const {
    // OnJoinedRoom starts this clock slightly below zero, so early readings can be negative.
    return GM::ins->pT;
}

Object* CombatLink::camera() const {
    return GM::ins->camTr.get();
}

// Without a behemoth shaking is always allowed; with one, only while PlayBehemothAct is set.
bool CombatLink::AllowsHitShake() const {
    return !Behemoth::ins || Behemoth::ins->PlayBehemothAct;
}

const Object* CombatLink::BlastTemplate(DeathBlast blast) const {
    // The enum's value is the index into the explosions, so their order in the asset matters. An
    // index past the end throws.
    return GameInfo::ins->explosionPs.at(static_cast<size_t>(blast)).get();
}

// The display, when there is one, signs its marks in with the roster. Without it every kind but None counts as
// marked, as the asset check gives each of the others an icon.
void CombatLink::AddMark(const MarkRequest& request) {
    if (!UiHud::ins) {
        // The roster takes only the type, the followed object and the actor; the name and the
        // display flags are dropped on this path.
        BattleRoster::ins->SignIn(request.type, *request.tr, request.actor, request.type != MarkType::None);
        return;
    }
    UiHud::ins->AddMark(request.type, *request.tr, request.actor, request.isEnemy, request.isBoss, request.showMark,
                        request.name);
}

// With neither a display nor a roster left, the call does nothing.
void CombatLink::RemoveMark(Actor& actor) {
    if (UiHud::ins) {
        UiHud::ins->RemoveMark(actor);
    } else if (BattleRoster::ins) {
        BattleRoster::ins->SignOut(actor);
    }
}

void CombatLink::ForgetVehicle(Vehicle& vehicle) {
    // Touches this one list only. The actor lists and the enemy lists are cleared of it through
    // SignOut.
    std::erase(BattleRoster::ins->allVehicles, &vehicle);
}

Actor* CombatLink::FindMarkedActor(int viewId) const {
    return BattleRoster::ins->FindActor(viewId);
}

Actor* CombatLink::GetClosetEnemy(const Object& searcher, float range, MarkType type) const {
    return BattleRoster::ins->GetClosetEnemy(searcher, range, type);
}

void CombatLink::OnEnemyHit(Actor& actor, const DmgInfo& d) {
    if (UiHud::ins) UiHud::ins->OnEnemyHit(actor, d);
}

void CombatLink::OnActorDestoyed(Actor& actor, const DmgInfo* d) {
    BattleRoster::ins->OnActorDestoyed(actor, d);
}

// The display and the weapon selector are tested apart, as either may be missing. The selector
// rebuilds its rows for the new plane.
void CombatLink::OnCreateLocalFlight(Flight& flight) {
    if (UiHud::ins) UiHud::ins->OnCreateLocalFlight(flight);
    if (UiWeaponSelect::ins) UiWeaponSelect::ins->Init(flight);
}

void CombatLink::AddPlayerWeapon(VehiclePartWeapon& weapon) {
    if (!UiHud::ins) return;
    std::vector<Ref<VehiclePartWeapon>>& weapons = UiHud::ins->weapons;
    // A weapon that is announced twice is kept once.
    if (std::ranges::count(weapons, Ref(weapon)) == 0) weapons.emplace_back(weapon);
}

void CombatLink::SetLockOnType(LockOnType type) {
    if (UiHud::ins) UiHud::ins->lockOnType = type;
}

float CombatLink::lockOnRatio() const {
    return UiHud::ins ? UiHud::ins->lockOnRatio : 0;
}

float CombatLink::accuracyFactor() const {
    return UiHud::ins ? UiHud::ins->accuracyFactor : 0;
}

void CombatLink::SetAttackedActor(Actor* actor) {
    if (UiHud::ins) UiHud::ins->attackedActor = actor;
}

void CombatLink::ShowItemCooldown(Rewardable::S& item, float fill) {
    // An item without a button on the screen has nothing to show.
    if (item.btn) item.btn->UpdateCool(fill);
}

void CombatLink::ShowItemQuantity(Rewardable::S& item) {
    if (item.btn) item.btn->UpdateQuantityText();
}

void CombatLink::Warn(std::string_view term) {
    if (UiSequential::ins) UiSequential::ins->Add(UiSequential::Type::Warning, Translate(term));
}

}  // namespace vantoria
