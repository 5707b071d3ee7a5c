/*
 * Runs a row that gives a reward for watching an advertisement and then has to wait. The row holds
 * no date of its own: DateHolder finds the component that keeps it anew on each use, Wait turns
 * the text into a schedule, and both Tick and IsClaimable judge that schedule. GetReward shows the
 * ad, whose callback stamps the date, grants the reward and refreshes the row.
 */
#include "lobby/store/ui_ad_item_li.h"

#include "data/balance.h"
#include "data/user.h"
#include "data/widgets/lic_item.h"
#include "data/widgets/ui_show_reward.h"
#include "engine/assets/asset_check.h"
#include "engine/assets/localization.h"
#include "engine/assets/templates.h"
#include "engine/core/json.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/game_manager.h"
#include "services/ads/ads_manager.h"

namespace vantoria {

void UiAdItemLi::Describe(Type<UiAdItemLi>& type) {
    type.Field("dateOwner", &UiAdItemLi::dateOwner);
    type.Field("dateField", &UiAdItemLi::dateField);
    type.Field("coolTime", &UiAdItemLi::coolTime);
    type.Field("adUnit", &UiAdItemLi::adUnit);
    type.Field("reward", &UiAdItemLi::reward);
    type.Field("lICItem", &UiAdItemLi::lICItem);
    type.Field("txtTimer", &UiAdItemLi::txtTimer);
    type.Field("btnGet", &UiAdItemLi::btnGet);
    type.Action("GetReward", &UiAdItemLi::GetReward);
    type.Check(&UiAdItemLi::CheckAsset);
}

void UiAdItemLi::OnEnable() {
    if (lICItem) lICItem->SetReward(reward, false, false);
    Ticking::OnEnable();
}

// Splits at the first dot: "Shop.freeDate" looks for a component named Shop and yields the field
// freeDate. The first match wins. The returned name is a view into dateField, so it must not
// outlive a change of that text.
std::pair<Component*, std::string_view> UiAdItemLi::DateHolder() const {
    const size_t dot = dateField.find('.');
    if (!dateOwner || dot == std::string::npos) return {};
    const std::string_view typeName = std::string_view(dateField).substr(0, dot);
    for (const auto& component : dateOwner->components()) {
        if (component->type().IsNamed(typeName)) return {component.get(), std::string_view(dateField).substr(dot + 1)};
    }
    return {};
}

namespace {

// Only the one field: the others may be ones that cannot be written, such as references.
std::optional<Json> FieldOf(const Component& holder, std::string_view field) {
    // The cast to a void pointer gives the start of the whole object, whatever its real class.
    return holder.type().WriteField(dynamic_cast<const void*>(&holder), field);
}

}  // namespace

Scheduler::S UiAdItemLi::Wait() const {
    const auto [holder, field] = DateHolder();
    const std::optional<Json> date = holder ? FieldOf(*holder, field) : std::nullopt;
    // A missing holder, a null or a value that is not text counts as no date, and then the wait is
    // 0 seconds instead of coolTime.
    const std::string text = date && date->IsString() ? date->AsString() : "";
    return {Scheduler::SchedulerType::AddSec, text, text.empty() ? 0 : coolTime};
}

bool UiAdItemLi::IsClaimable() const {
    return IsOver(Wait());
}

void UiAdItemLi::Tick() {
    const Scheduler::S wait = Wait();
    const bool isClaimable = IsOver(wait);
    if (btnGet) btnGet->interactable = isClaimable;
    if (txtTimer) txtTimer->SetText(isClaimable ? Translate("WatchAd") : Minutes(wait));
}

void UiAdItemLi::GetReward() {
    const AdUnit* unit = Balance::ins->FindAdUnit(adUnit);
    if (!IsClaimable() || !unit) return;
    // A Ref is captured because the row may be gone by the time the ad ends.
    AdsManager::Instance->Show(*unit, [row = Ref(this)](AdCallbackState state) {
        if (!row || state != AdCallbackState::Success) return;
        // Stamped before the grant, so whatever the grant sets off already sees the new date.
        row->StampNow();
        User::ins->ChangeRewardable(row->reward);
        if (UIShowReward::ins) UIShowReward::ins->Show(row->reward);
        row->Tick();
    });
}

void UiAdItemLi::StampNow() {
    const auto [holder, field] = DateHolder();
    if (!holder) return;
    Reader reader;
    reader.object = &holder->object();
    // Written in the text form that Wait later hands to the scheduler.
    holder->type().Read(dynamic_cast<void*>(holder), Json::Object{{std::string(field), Scheduler::GetNowToString()}},
                        reader);
}

void UiAdItemLi::CheckAsset(AssetCheck& check) const {
    const auto [holder, field] = DateHolder();
    if (check.Require(holder, "dateField \"{}\" names no component of dateOwner", dateField)) {
        const std::optional<Json> date = FieldOf(*holder, field);
        // Null passes too, since Wait reads it as a row never taken.
        check.Require(date && (date->IsString() || date->IsNull()), "{} has no text field \"{}\" to keep a date in",
                      holder->type().name, field);
    }
    check.Require(coolTime >= 0, "its coolTime must not be below 0");
    // Taken from the template, so the check does not depend on Balance::ins being set.
    const Balance& tables = *Templates::Get().Load(kGlobalTemplate).GetInChildren<Balance>();
    check.Require(tables.FindAdUnit(adUnit), "there is no ad unit \"{}\" to show", adUnit);
}

}  // namespace vantoria
