// The lobby's planes: the one on show, the list, buying, and the choice of main plane and crew.
#include "combat/flight/flight.h"
#include "data/balance.h"
#include "data/db.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/core/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/pool_manager.h"
#include "foundation/widgets/notices.h"
#include "foundation/widgets/ui_star.h"
#include "lobby/hangar/part_selector.h"
#include "lobby/hangar/slot_panel.h"
#include "lobby/hangar/stat_list.h"
#include "lobby/hub/lic_flight.h"
#include "lobby/hub/lobby_manager.h"
#include "lobby/hub/plane_standing.h"
#include "lobby/hub/screens.h"
#include "lobby/purchase_offer.h"
#include "lobby/stage_map/ui_rank_mode.h"

namespace vantoria {
namespace {

// Matches by object name among the planes that Balance holds, so the result is the original and
// not the pooled copy on show. An id that matches none throws, and callers therefore need no null
// check.
Flight& PlayerPlane(std::string_view vId) {
    for (Flight* plane : Balance::ins->playerFlights()) {
        if (plane->object().name == vId) return *plane;
    }
    throw Error("\"{}\" is not one of the player's planes", vId);
}

// The front record of s.vehicleSs is the main plane. The list must never be empty here, since
// front() has no meaning on an empty one.
const std::string& SelectedId() {
    return User::ins->s.vehicleSs.front()->id;
}

}  // namespace

// Takes one pooled row for each plane, numbered from 1. Nothing may be on show yet, hence the test
// of v before its name is compared.
void LobbyManager::LoadFlights() {
    for (int place = 1; Flight * plane : Balance::ins->playerFlights()) {
        Object& row = PoolManager::ins->GetObjectFromPool(*flightLiP, *flightLiRoot);
        row.Get<LICFlight>()->SetFlight(place++, *plane, v && v->object().name == plane->object().name);
    }
}

// Swaps the plane on show for a pooled copy of another. The id is taken by value, so it stays
// whole even when it came from the name of the plane that is being put away.
void LobbyManager::LoadFlight(std::string vId) {
    // Looked up first, so that an unknown id throws while the present plane is still in place.
    const Flight& original = PlayerPlane(vId);
    // The selector lies beside the list, and must not go on offering parts for a slot of the last plane.
    if (UiFlightPartSelectorNew::ins) UiFlightPartSelectorNew::ins->Hide();
    if (v) {
        // This must come before the return to the pool, which may hand the same object out again.
        v->ClearPart();
        PoolManager::ins->ReturnObjToPool(v->object());
    }

    v = PoolManager::ins->GetObjectFromPool(original.object(), Vec3(0), Euler(Vec3(0))).Get<Flight>();
    const std::shared_ptr<VehicleRecord> owned = User::ins->GetVehicleS(vId);
    // An owned plane runs on the saved record itself, so changes to it reach the save. One not
    // owned gets a duplicate, which keeps changes away from the record in Balance.
    v->Init(owned ? owned : original.s->Duplicate(), Actor::Mode::Show);
    v->meshRoot->SetLocalRotation(Euler({0, parkedHeading, 0}));
    UpdateFlightInfo();
}

void LobbyManager::HandlerChangeFlight(Flight& f) {
    LoadFlight(f.object().name);
}

// Redraws the hangar from v, which must be set. Of the four buttons just one ends up active: buy
// for a plane not owned, otherwise one of the three choices.
void LobbyManager::UpdateFlightInfo() {
    v->UpdatePart();
    uiStar_flight->Set(v->star);
    txt_flightName->SetText(JLang::ToStr(v->fullName));
    flightStatList->UpdateUi(v->s->statSs);
    uiEquipAndConsumables->UpdateEquipUi(*v);

    const PlaneStanding standing(v->object().name);
    ShowLock(standing.isUnlocked);
    const Button* shown = btn_buyFlight.get();
    if (standing.isOwned) {
        // Crew membership outranks the mode: a crew plane offers removal even when the list was
        // opened to pick the main plane. An owned plane outside the crew gets btn_equipCrew in
        // crew picking and btn_equipFlight otherwise.
        shown = (standing.isCrew ? btn_unequipCrew : isTimeAttackMode ? btn_equipCrew : btn_equipFlight).get();
        LabelChoiceButtons(standing.isSelected);
    } else {
        LabelBuyButton(standing.isUnlocked);
    }
    for (const Ref<Button>& button : {btn_buyFlight, btn_equipFlight, btn_equipCrew, btn_unequipCrew}) {
        button->object().SetActive(button == shown);
    }
}

// A plane without conditions has nothing to show, so the lock goes off and the rank is not read.
void LobbyManager::ShowLock(bool isUnlocked) {
    const std::vector<UnlockRow> conditions = Balance::ins->GetUnlock(PlaneStanding::kUnlockType, v->object().name);
    imgUnlockFlight->object().SetActive(!conditions.empty() && !isUnlocked);
    if (conditions.empty()) return;
    // Only the first condition is shown, its data read as a rank. Text that is no number counts as
    // rank 1.
    const int rank = ParseInt(conditions.front().data).value_or(1);
    imgUnlockIcon->sprite = Rank::Icon(rank);
    txtUnlockLv->SetText(Translate("F1_UnlocksAt", Rank::UnlockLvOfRank(rank)));
}

// Sets both buttons alike, whichever is on show. The main plane can be chosen neither again nor as
// crew.
void LobbyManager::LabelChoiceButtons(bool isSelected) {
    btn_equipFlight->interactable = btn_equipCrew->interactable = !isSelected;
    txt_equipFlight->SetTerm(isSelected ? "Selected" : "Select");
    txt_equipCrew->SetTerm(isSelected ? "Selected" : "CrewSelect");
}

// A locked plane still shows its price, but the button takes no click.
void LobbyManager::LabelBuyButton(bool isUnlocked) {
    const Rewardable::Q price = Balance::BuyRq(v->object().name);
    btn_buyFlight->interactable = isUnlocked;
    img_buyFlight->sprite = price.r()->icon;
    txt_buyFlight->SetText(AmountText(price.q()));
}

void LobbyManager::OnClick_flightSelector() {
    OpenFlightList(SelectedId());
}

// An index outside the crew opens the list at the main plane. With two crew ids, 1 opens at the
// second, while 2 and -1 both fall back.
void LobbyManager::OnClick_crewSelector(int idx) {
    const auto& crew = User::ins->sl.crewIds;
    // Set before the list opens, because UpdateFlightInfo picks the button by it.
    isTimeAttackMode = true;
    uiRankMode->Hide();
    OpenFlightList(idx >= 0 && idx < std::ssize(crew) ? crew[idx] : SelectedId());
}

void LobbyManager::OpenFlightList(const std::string& vId) {
    uiMain->Hide();
    uiFlightInfo->Show();
    VantoriaEvent::ChangeFlight(PlayerPlane(vId));
}

// Leaves the list and puts the main plane back on show, whichever plane was being looked at.
void LobbyManager::OnClick_flightSelectorBack() {
    uiMain->Show();
    uiFlightInfo->Hide();
    ClearSquradMode();
    // Popping as it goes leaves the queue empty, so the next closing does not switch these screens
    // on again.
    for (; !prevUiObjs.empty(); prevUiObjs.pop()) prevUiObjs.front()->SetActive(true);
    LoadFlight(SelectedId());
}

// The exchange tests and clears the flag in one step, so uiRankMode comes back only if crew
// picking was on, and a second call does nothing.
void LobbyManager::ClearSquradMode() {
    if (std::exchange(isTimeAttackMode, false)) uiRankMode->Show();
}

void LobbyManager::BuyFlight() {
    const std::string vId = v->object().name;
    if (PlaneStanding(vId).isOwned) return;
    // The plane is named here, so that the one bought is the one that was priced, whatever is on show by then.
    OfferPurchase(JLang::ToStr(v->fullName), Balance::BuyRq(vId), [vId] {
        // User takes the plane before the change is announced, so that whoever redraws on the
        // event reads the new ownership.
        User::ins->ChangeVehicle(*PlayerPlane(vId).s);
        VantoriaEvent::ChangeFlight(PlayerPlane(vId));
    });
}

// Trades places between the main plane and one of the others. With A selected and B, C, D beside
// it, choosing C leaves C selected and B, D, A beside it, so no record is lost or doubled.
void LobbyManager::SelectFlight() {
    auto& selected = User::ins->s.vehicleSs;
    auto& others = User::ins->sl.vehicleSs;
    const auto found = std::ranges::find(others, v->object().name, &VehicleRecord::id);
    // A plane that is not owned, or is the main one already, is not among the others, and nothing
    // is announced.
    if (found == others.end()) return;

    // The record is copied out before the erase, which makes found invalid.
    const std::shared_ptr<VehicleRecord> former = std::exchange(selected.front(), *found);
    others.erase(found);
    others.push_back(former);
    AnnounceChoice();
}

// The limit is the amount of crew slots the player has: with two slots and two crew, the alert
// shows and nothing is announced. The id stored is the record's, while UpdateFlightInfo asks by
// object name, so the two must be equal.
void LobbyManager::SelectCrew() {
    auto& crew = User::ins->sl.crewIds;
    if (std::ssize(crew) >= User::ins->GetRewardableSq(Balance::ID_CREWSLOT)) return ShowAlertOf("SlotFullMsg");
    if (!PlaneStanding(v->s->id).isCrew) crew.push_back(v->s->id);
    AnnounceChoice();
}

void LobbyManager::DeselectCrew() {
    std::erase(User::ins->sl.crewIds, v->s->id);
    AnnounceChoice();
}

// The lobby redraws itself first, and listeners then hear of the choice with the buttons already
// right.
void LobbyManager::AnnounceChoice() {
    UpdateFlightInfo();
    VantoriaEvent::SelectFlight(*v);
}

}  // namespace vantoria
