/*
 * Maps the design tables' rows to their fields and gives some rows behaviour of their own.
 * Milestone and crew slot rows unpack values that the tables hold as text. A shop row holds the
 * offer, while the player's progress on it is a separate record that it fetches through User::ins,
 * so its stock and waits follow that record. Prices of crew slots come from Balance by the row's
 * id.
 */
#include "data/balance_rows.h"

#include "data/balance.h"
#include "data/user.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/scene/type.h"

namespace vantoria {

// time is in seconds, and the asset rules keep it under an hour.
void DailyRewardRow::Describe(Type<DailyRewardRow>& type) {
    type.Field("id", &DailyRewardRow::id);
    type.Field("kw", &DailyRewardRow::kw);
    type.Field("time", &DailyRewardRow::time);
}

// percent is the row's share of 100 across the whole table, so changing one row means adjusting
// others.
void RandomSupplyRow::Describe(Type<RandomSupplyRow>& type) {
    type.Field("id", &RandomSupplyRow::id);
    type.Field("kw", &RandomSupplyRow::kw);
    type.Field("percent", &RandomSupplyRow::percent);
}

void MilestoneRow::Describe(Type<MilestoneRow>& type) {
    type.Field("id", &MilestoneRow::id);
    type.Field("rewards", &MilestoneRow::rewards);
    type.Field("rQs", &MilestoneRow::rQs);
    type.Field("s", &MilestoneRow::s);
}

// Needs id and rewards to be filled first. rewards is JSON held as text, and the list parsed from
// it replaces whatever rQs held; s starts anew with the row's id.
void MilestoneRow::Init() {
    rQs = ReadRecord<std::vector<Rewardable::Q>>(Json::Parse(rewards));
    s = {id};
}

void RankRewardRow::Describe(Type<RankRewardRow>& type) {
    type.Inherit<MilestoneRow>();
    type.Field("rank", &RankRewardRow::rank);
}

void StarRewardRow::Describe(Type<StarRewardRow>& type) {
    type.Inherit<MilestoneRow>();
    type.Field("star", &StarRewardRow::star);
}

void TimeAttackRewardRow::Describe(Type<TimeAttackRewardRow>& type) {
    type.Inherit<MilestoneRow>();
    type.Field("score", &TimeAttackRewardRow::score);
}

// exp is the total at which the level starts, not the amount needed within it.
void ExpRow::Describe(Type<ExpRow>& type) {
    type.Field("lv", &ExpRow::lv);
    type.Field("exp", &ExpRow::exp);
}

void StageRow::Describe(Type<StageRow>& type) {
    type.Field("dm", &StageRow::dm);
    type.Field("hm", &StageRow::hm);
    type.Field("sm", &StageRow::sm);
    type.Field("mvm", &StageRow::mvm);
    // Balance::OnCreate overwrites this with the text of the stage's file, or with the empty text
    // when there is none.
    type.Field("data", &StageRow::data);
}

void TutorialRow::Describe(Type<TutorialRow>& type) {
    type.Field("id", &TutorialRow::id);
    type.Field("stageIdx", &TutorialRow::stageIdx);
    type.Field("stepIdx", &TutorialRow::stepIdx);
}

// kw is the price in the currency cr, and up is what each further level adds to the cost of an
// upgrade.
void PriceRow::Describe(Type<PriceRow>& type) {
    type.Field("type", &PriceRow::type);
    type.Field("id", &PriceRow::id);
    type.Field("cr", &PriceRow::cr);
    type.Field("kw", &PriceRow::kw);
    type.Field("up", &PriceRow::up);
}

// "crewSlot_2_b" gives the counter "crewSlot", the index 2 and the label "b". A label with a
// further "_" makes four parts and is refused, as is an index that is no number.
CrewSlotRow::CrewSlotRow(std::string rowId) : id(std::move(rowId)) {
    // Splits the member, not the parameter, which has been moved from; the parts are views into
    // id.
    const std::vector<std::string_view> parts = Split(id, '_');
    const auto idx = parts.size() == 3 ? ParseInt(parts[1]) : std::nullopt;
    if (!idx) throw Error("\"{}\" is not a counter, an index and a label joined by \"_\"", id);
    rId = parts[0];
    s = {*idx, std::string(parts[2])};
}

Rewardable* CrewSlotRow::r() const {
    return Rewardable::Q(rId, 1).r();
}

// Priced by the whole id, not by the counter, so each slot can cost something different.
Rewardable::Q CrewSlotRow::rQ() const {
    return Balance::BuyRq(id);
}

// In a table the row is a single text, not an object with fields, so it has no Describe.
void ReadValue(const Json& json, CrewSlotRow& row) {
    row = CrewSlotRow(json.AsString());
}

void DialogueRow::Describe(Type<DialogueRow>& type) {
    type.Field("id", &DialogueRow::id);
    type.Field("img", &DialogueRow::img);
    type.Field("name", &DialogueRow::name);
    type.Field("msg", &DialogueRow::msg);
}

void DialogueStepRow::Describe(Type<DialogueStepRow>& type) {
    type.Field("dialogueIds", &DialogueStepRow::dialogueIds);
}

void GameDialogueRow::Describe(Type<GameDialogueRow>& type) {
    type.Field("stageIdx", &GameDialogueRow::stageIdx);
    type.Field("gameSteps", &GameDialogueRow::gameSteps);
    type.Field("lobbySteps", &GameDialogueRow::lobbySteps);
}

// buyCnt here is the number of purchases allowed, while the record's buyCnt is the number made.
void ShopRow::Describe(Type<ShopRow>& type) {
    type.Field("id", &ShopRow::id);
    type.Field("shopType", &ShopRow::shopType);
    type.Field("priceId", &ShopRow::priceId);
    type.Field("priceKw", &ShopRow::priceKw);
    type.Field("getId", &ShopRow::getId);
    type.Field("getKw", &ShopRow::getKw);
    type.Field("productId", &ShopRow::productId);
    type.Field("buyCnt", &ShopRow::buyCnt);
    type.Field("buyCoolTime", &ShopRow::buyCoolTime);
    type.Field("fbEventId", &ShopRow::fbEventId);
    type.Field("schedulerType", &ShopRow::schedulerType);
}

ShopRecord ShopRow::s() const {
    return User::ins->GetShopS(*this);
}

// Carries no seconds, which is why the asset rules refuse an AddSec schedule for a shop row.
Scheduler::S ShopRow::schedulerS() const {
    return {schedulerType, s().buyDate};
}

// A row that was never bought has cooled down long ago.
Scheduler::S ShopRow::BuyCoolTimeSchedulerS() const {
    // Kept as a copy, since s() returns a temporary record.
    const std::string bought = s().buyDate;
    if (bought.empty()) return {Scheduler::SchedulerType::AddSec, Scheduler::DateToString(Scheduler::kEarliestDate)};
    return {Scheduler::SchedulerType::AddSec, bought, buyCoolTime};
}

std::string ShopRow::RemainTime() const {
    return schedulerS().RemainTimeToString(Scheduler::SpanFormat::HHMMSS, "00:00:00");
}

// A negative recorded count is treated as 0, and the result does not drop below 0: with 3 allowed,
// 1 bought leaves 2 and 5 bought leave 0.
int ShopRow::RemainBuyCount() const {
    return std::max(buyCnt - std::max(s().buyCnt, 0), 0);
}

// Drops the whole record, so the count and the date of the last purchase go together.
void ShopRow::Refresh() const {
    User::ins->DeleteShopS(*this);
}

// Changes just the record passed in; paying, granting and storing are left to the caller. Count
// and date must change together, as the first limits the stock and the second starts the wait.
void ShopRow::Purchase(S& progress) const {
    progress.buyCnt = Calculate(progress.buyCnt, GameCaculate::Add, 1);
    progress.buyDate = Scheduler::GetNowToString();
}

void ShopPackageRow::Describe(Type<ShopPackageRow>& type) {
    type.Field("shopId", &ShopPackageRow::shopId);
    type.Field("getId", &ShopPackageRow::getId);
    type.Field("getKw", &ShopPackageRow::getKw);
}

// tType and tId name what is locked, type and data the condition. The type "rank" with the data
// "5" keeps it closed below rank 5.
void UnlockRow::Describe(Type<UnlockRow>& type) {
    type.Field("type", &UnlockRow::type);
    type.Field("data", &UnlockRow::data);
    type.Field("tType", &UnlockRow::tType);
    type.Field("tId", &UnlockRow::tId);
}

// id is text, so a shop row's numeric priceKw is turned into text before the two are compared.
void AdUnit::Describe(Type<AdUnit>& type) {
    type.Field("id", &AdUnit::id);
    type.Field("adType", &AdUnit::adType);
    type.Field("androidId", &AdUnit::androidId);
    type.Field("iOSId", &AdUnit::iOSId);
}

// name is what a shop row's productId refers to, and it must be unique among the products that
// shop rows use.
void AppProduct::Describe(Type<AppProduct>& type) {
    type.Field("name", &AppProduct::name);
    type.Field("android", &AppProduct::android);
    type.Field("iOS", &AppProduct::iOS);
    type.Field("productType", &AppProduct::productType);
}

}  // namespace vantoria
