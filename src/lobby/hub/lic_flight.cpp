/*
 * Draws planes as rows: LICFlight for the hangar's list, UiFlightLi for a row with an equip
 * button. SetFlight must give a LICFlight its plane before OnStart, which subscribes to the plane
 * events and draws the row. From then on both events lead back to Init, which reads the plane's
 * standing anew, so isChanged is the only mark the row remembers itself. A click raises the event
 * for the row's plane and leaves the row as it is.
 */
#include "lobby/hub/lic_flight.h"

#include "combat/flight/flight.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/vantoria_event.h"
#include "foundation/widgets/ui_star.h"
#include "lobby/hub/lobby_manager.h"
#include "lobby/hub/plane_standing.h"

namespace vantoria {
namespace {

constexpr float kLockedAlpha = 0.5F;
constexpr Color kGreyedOut{0.5F, 0.5F, 0.5F, 1};

}  // namespace

void LICFlight::Describe(Type<LICFlight>& type) {
    type.Field("cg", &LICFlight::cg);
    type.Field("imgBg", &LICFlight::imgBg);
    type.Field("imgIcon", &LICFlight::imgIcon);
    type.Field("imgSelected", &LICFlight::imgSelected);
    type.Field("imgCrew", &LICFlight::imgCrew);
    type.Field("imgLock", &LICFlight::imgLock);
    type.Field("imgChanged", &LICFlight::imgChanged);
    type.Field("txtIdx", &LICFlight::txtIdx);
    type.Field("uiStar", &LICFlight::uiStar);
    type.Field("spSelectN", &LICFlight::spSelectN);
    type.Field("spSelectP", &LICFlight::spSelectP);
    type.Action("ClickFlight", &LICFlight::ClickFlight);
}

void LICFlight::SetFlight(int place, Flight& plane, bool isShown) {
    idx = place;
    f = plane;
    isChanged = isShown;
}

void LICFlight::OnStart() {
    VantoriaEvent::OnChangeFlight.Subscribe(*this, &LICFlight::HandlerChangeFlight);
    VantoriaEvent::OnSelectFlight.Subscribe(*this, &LICFlight::HandlerSelectFlight);
    // A row starts only once the list is open, too late to have heard which plane it opened on.
    HandlerChangeFlight(*LobbyManager::ins->v);
}

void LICFlight::HandlerChangeFlight(Flight& shown) {
    // Names are compared, as f is the template while the plane shown may be another object made
    // from it.
    isChanged = shown.object().name == f->object().name;
    Init();
    ScrollView* list = object().GetInParent<ScrollView>();
    // Only the row of the plane on show scrolls itself into view; outside a ScrollView there is
    // nothing to scroll.
    if (isChanged && list) list->Reveal(RectTransform::Of(object()));
}

// Two marks that may sit on different rows: imgChanged follows the plane on show, imgSelected the
// plane's standing.
void LICFlight::Init() {
    const PlaneStanding standing(f->object().name);
    imgBg->sprite = standing.isSelected ? spSelectP : spSelectN;
    txtIdx->SetText(std::to_string(idx));
    imgIcon->sprite = f->icon;
    uiStar->Set(f->star);
    cg->alpha = standing.isUnlocked ? 1 : kLockedAlpha;
    imgChanged->object().SetActive(isChanged);
    imgSelected->object().SetActive(standing.isSelected);
    imgCrew->object().SetActive(standing.isCrew);
    imgLock->object().SetActive(!standing.isUnlocked);
}

void LICFlight::ClickFlight() {
    VantoriaEvent::ChangeFlight(*f);
}

void UiFlightLi::Describe(Type<UiFlightLi>& type) {
    type.Field("txt_name", &UiFlightLi::txt_name);
    type.Field("txt_state", &UiFlightLi::txt_state);
    type.Field("txt_equip", &UiFlightLi::txt_equip);
    type.Field("img_bar", &UiFlightLi::img_bar);
    type.Field("img_equip", &UiFlightLi::img_equip);
    type.Field("isRepairing", &UiFlightLi::isRepairing);
    type.Action("OnClick_equip", &UiFlightLi::OnClick_equip);
}

void UiFlightLi::Init(int place, const VehicleRecord& s, std::function<void()> onEquip) {
    idx = place;
    actOnEquip = std::move(onEquip);
    if (const Vehicle* plane = s.p()) txt_name->SetText(JLang::ToStr(plane->fullName));
    // Written for both states, so a row used again for a ready plane loses the grey.
    img_equip->color = isRepairing ? kGreyedOut : kWhite;
    // A plane in repair gets only the button text; the state text and the full bar are for a ready
    // one.
    if (isRepairing) return txt_equip->SetText(JLang::Get("즉시 수리", "Repair Now"));
    txt_state->SetText(JLang::Get("준비완료", "Ready"));
    img_bar->fillAmount = 1;
}

void UiFlightLi::OnClick_equip() {
    // Copied first, since the callback may fill this row again through Init and replace actOnEquip
    // while it runs.
    const std::function<void()> onEquip = actOnEquip;
    if (onEquip && !isRepairing) onEquip();
}

}  // namespace vantoria
