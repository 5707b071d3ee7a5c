/*
 * Runs two series of daily gifts on one base. TimedGift turns a saved GiftRecord into one of three
 * states and redraws each second, while the derived classes supply the record, the wait, the
 * drawing and the claim. UiDailyReward hands out its gift at once; UIRandomSupply opens a panel,
 * where a watched advertisement leads to OpenSupply, whose event makes the button read its record
 * again. Init has to follow every change of a record, because the schedulers and isEnd are derived
 * from it there and kept.
 */
#include "lobby/store/timed_gifts.h"

#include "data/balance.h"
#include "data/user.h"
#include "data/widgets/lic_item.h"
#include "data/widgets/ui_show_reward.h"
#include "engine/assets/localization.h"
#include "engine/core/strings.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/pool_system.h"
#include "foundation/random_util.h"
#include "lobby/store/lic_shop.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_manager.h"

namespace vantoria {
namespace {

// With 10 a day, a record index of 0 to 9 still has a supply to come, and 10 ends the day.
constexpr int kSuppliesPerDay = 10;
constexpr int kSecondsBetweenSupplies = 600;

Scheduler::S DayOf(const GiftRecord& progress) {
    return {Scheduler::SchedulerType::Daily, progress.date.content()};
}

void Give(const Rewardable::Q& reward) {
    // The reward is booked first; showing it is optional and skipped where there is no
    // UIShowReward.
    User::ins->ChangeRewardable(reward);
    if (UIShowReward::ins) UIShowReward::ins->Show(reward);
}

Rewardable::Q DrawSupply() {
    const auto& rows = Balance::ins->randomSupplies;
    std::vector<float> weights;
    weights.reserve(rows.size());
    for (const RandomSupplyRow& row : rows) weights.push_back(row.percent);
    // The weights were gathered in the order of the rows, so the picked index fits both. An empty
    // table makes at throw.
    return rows.at(RandomUtil(weights).PickIndex()).rQ();
}

void OpenSupply() {
    FirebaseManager::LogEventWithEventId(FirebaseManager::AdLobbyRandom);
    User& user = *User::ins;
    // The advertisement may have run past midnight.
    if (DayOf(user.GetRandomSupplyS()).IsAfter()) user.DeleteRandomSupplyS();
    // The update follows the reset above, so a supply opened just after midnight counts for the
    // new day and not for the old one.
    user.UpdateRandomSupplyS();
    Give(DrawSupply());
    // The event goes out last, because its handler reads the record again and must find it
    // updated.
    VantoriaEvent::GetRandomSupply();
}

}  // namespace

void TimedGift::Describe(Type<TimedGift>& type) {
    type.Field("imgBg", &TimedGift::imgBg);
    type.Field("imgGlow", &TimedGift::imgGlow);
    type.Field("txtTimer", &TimedGift::txtTimer);
    type.Field("defaultColor", &TimedGift::defaultColor);
    type.Field("getColor", &TimedGift::getColor);
    type.Field("endColor", &TimedGift::endColor);
    type.Action("GetReward", &TimedGift::GetReward);
}

void TimedGift::OnEnable() {
    // The schedulers have to be filled before the loop starts, since Tick tests schedulerS.
    Init();
    Ticking::OnEnable();
}

void TimedGift::Init() {
    const GiftRecord& progress = Progress();
    const std::optional<int> wait = WaitFor(progress);
    isEnd = !wait;
    schedulerS = DayOf(progress);
    // The wait runs from the record's date: a date of 10:00 and a wait of 600 make the gift
    // claimable at 10:10. Without a wait the old scheduler stays, which does no harm as state
    // tests isEnd first.
    if (wait) innerSchedulerS = {Scheduler::SchedulerType::AddSec, progress.date.content(), *wait};
    Redraw();
}

void TimedGift::Tick() {
    // Within the day a tick only redraws. Once the day is over, the record is dropped before Init,
    // which would otherwise derive the old day's state again.
    if (!schedulerS.IsAfter()) return Redraw();
    StartNewDay();
    Init();
}

TimedGift::State TimedGift::state() const {
    if (isEnd) return State::Ended;
    return IsOver(innerSchedulerS) ? State::Claimable : State::Waiting;
}

void TimedGift::Redraw() {
    const State now = state();
    const Color idleColor = now == State::Ended ? endColor : defaultColor;
    imgBg->color = now == State::Claimable ? getColor : idleColor;
    imgGlow->SetActive(now == State::Claimable);
    Draw(now);
}

void TimedGift::GetReward() {
    // Midnight may have passed since the last tick. A claim would then give yesterday's series today's date.
    Tick();
    // A click while waiting or after the last gift does nothing, as the button itself is not
    // disabled here.
    if (state() == State::Claimable) Claim();
}

void UiDailyReward::Describe(Type<UiDailyReward>& type) {
    type.Inherit<TimedGift>();
    type.Field("imgEnd", &UiDailyReward::imgEnd);
    type.Field("txtCaption", &UiDailyReward::txtCaption);
    type.Field("lICItem", &UiDailyReward::lICItem);
}

const GiftRecord& UiDailyReward::Progress() const {
    return User::ins->GetDailyRewardS();
}

std::optional<int> UiDailyReward::WaitFor(const GiftRecord& progress) const {
    const auto& rows = Balance::ins->dailyRewards;
    // The index is that of the next gift. With 5 rows, 0 to 4 have a wait and 5 means that the
    // series is over.
    if (progress.idx >= std::ssize(rows)) return std::nullopt;
    return rows.at(progress.idx).time;
}

void UiDailyReward::StartNewDay() {
    User::ins->DeleteDailyRewardS();
}

void UiDailyReward::Draw(State state) {
    imgEnd->SetActive(state == State::Ended);
    lICItem->object().SetActive(state != State::Ended);
    // The line break is for ShowTimer, which splits caption and clock there. The end of the day
    // can be many hours off, so this clock has hours, while the wait for a gift shows minutes and
    // seconds.
    if (state == State::Ended) return ShowTimer(" " + Translate("F1_Refresh", "\n" + Hours(schedulerS)));

    lICItem->SetReward(Balance::ins->dailyRewards.at(Progress().idx).rQ(), false, false);
    if (state == State::Claimable) return ShowTimer(Translate("Get"));
    ShowTimer(" " + Translate("F1_Get", "\n" + Minutes(innerSchedulerS)));
}

// A count-down is a caption over its clock. The caption takes the line before the break, without the blanks that set
// it apart from the clock in a single line of text, and the clock keeps the full size.
void UiDailyReward::ShowTimer(std::string_view shown) {
    // " Next\n04:59" becomes the caption "Next" and the clock "04:59". A text without a break goes
    // whole to txtTimer, and the caption is emptied, so that none from an earlier count-down
    // remains.
    const size_t lineBreak = shown.find('\n');
    txtCaption->SetText(lineBreak == std::string_view::npos ? "" : Trim(shown.substr(0, lineBreak), " "));
    txtTimer->SetText(lineBreak == std::string_view::npos ? shown : shown.substr(lineBreak + 1));
}

void UiDailyReward::Claim() {
    // The reward is copied before the record is updated, since the index read afterwards could
    // already be that of the next gift.
    const Rewardable::Q reward = Balance::ins->dailyRewards.at(Progress().idx).rQ();
    User::ins->UpdateDailyRewardS();
    Give(reward);
    Init();
}

void UIAlertRandomSupply::Describe(Type<UIAlertRandomSupply>& type) {
    type.Inherit<UIAlertText>();
    type.Field("ps", &UIAlertRandomSupply::ps);
    type.Field("txtAvailableDaily", &UIAlertRandomSupply::txtAvailableDaily);
    type.Action("ShowAd", &UIAlertRandomSupply::ShowAd);
}

void UIAlertRandomSupply::Init() {
    std::vector<Rewardable::Q> rewards;
    for (const RandomSupplyRow& row : Balance::ins->randomSupplies) rewards.push_back(row.rQ());
    ListRewards(*ps, rewards);
    SetUI();
}

void UIAlertRandomSupply::SetUI() {
    // The record's index serves as the number of supplies opened today, shown against the daily
    // limit.
    txtAvailableDaily->SetText(Translate("F2_AvailableDaily", User::ins->GetRandomSupplyS().idx, kSuppliesPerDay));
}

void UIAlertRandomSupply::ShowAd() {
    const AdUnit* unit = Balance::ins->FindAdUnit(Balance::AD_UNIT_REWARD);
    if (!unit) return;
    // The panel may be gone when the advertisement ends. The supply is opened all the same, and
    // only the hiding depends on the panel.
    AdsManager::Instance->Show(*unit, [panel = Ref<UIAlertRandomSupply>(this)](AdCallbackState state) {
        if (state != AdCallbackState::Success) return;
        OpenSupply();
        if (panel) panel->Hide();
    });
}

void UIRandomSupply::Describe(Type<UIRandomSupply>& type) {
    type.Inherit<TimedGift>();
    type.Field("imgTimer", &UIRandomSupply::imgTimer);
    type.Field("uiAlertRandomSupply", &UIRandomSupply::uiAlertRandomSupply);
}

void UIRandomSupply::OnEnable() {
    // A disabled button hears no event. It misses nothing, because enabling it runs Init, which
    // reads the record afresh.
    VantoriaEvent::OnGetRandomSupply.Subscribe(*this, &UIRandomSupply::HandlerGetRandomSupply);
    TimedGift::OnEnable();
}

void UIRandomSupply::OnDisable() {
    VantoriaEvent::OnGetRandomSupply.Unsubscribe(*this);
    TimedGift::OnDisable();
}

const GiftRecord& UIRandomSupply::Progress() const {
    return User::ins->GetRandomSupplyS();
}

std::optional<int> UIRandomSupply::WaitFor(const GiftRecord& progress) const {
    if (progress.idx >= kSuppliesPerDay) return std::nullopt;
    // A record without a date has no supply yet, so the first one can be claimed at once. Each
    // later one comes 600 seconds, or 10 minutes, after the record's date.
    return progress.date.empty() ? 0 : kSecondsBetweenSupplies;
}

void UIRandomSupply::StartNewDay() {
    User::ins->DeleteRandomSupplyS();
}

void UIRandomSupply::Draw(State state) {
    imgTimer->SetActive(state != State::Claimable);
    if (state == State::Claimable) return txtTimer->SetText("");
    // After the last supply the clock runs to the end of the day, otherwise to the next supply.
    txtTimer->SetText(state == State::Ended ? Hours(schedulerS) : Minutes(innerSchedulerS));
}

}  // namespace vantoria
