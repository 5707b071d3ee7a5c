/*
 * Loads the design tables and answers questions about them: levels, prices, unlocks, stage
 * multipliers and rewards. Describe maps the stored tables to the members, and OnCreate then
 * derives the package contents and the stage texts from them. The static formulas read the shared
 * ins, which the first created Balance claims. The stage multipliers fall back to neutral without
 * it, but BuyRq, and with it DestoryXp and UpgradeRq, needs it to be set.
 */
#include "data/balance.h"

#include "data/user.h"
#include "engine/assets/assets.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"

namespace vantoria {

namespace {

// Multiplies by 1 for a stage that has no row.
const StageRow& RowOfStage(int stageIdx) {
    // Static, because the function returns a reference that must outlive the call.
    static const StageRow kNeutral;
    const bool hasRow = Balance::ins && stageIdx >= 0 && stageIdx < std::ssize(Balance::ins->stageBalances);
    return hasRow ? Balance::ins->stageBalances[stageIdx] : kNeutral;
}

}  // namespace

void Balance::Describe(Type<Balance>& type) {
    type.Field("dailyRewards", &Balance::dailyRewards);
    type.Field("rankRewards", &Balance::rankRewards);
    type.Field("starRewards", &Balance::starRewards);
    type.Field("timeAttackRewards", &Balance::timeAttackRewards);
    type.Field("expBalances", &Balance::expBalances);
    type.Field("stageBalances", &Balance::stageBalances);
    type.Field("tutorialBalances", &Balance::tutorialBalances);
    type.Field("priceBalances", &Balance::priceBalances);
    type.Field("dialogueBalances", &Balance::dialogueBalances);
    type.Field("shopBalances", &Balance::shopBalances);
    type.Field("shopPackages", &Balance::shopPackages);
    type.Field("unlockBalances", &Balance::unlockBalances);
    type.Field("randomSupplies", &Balance::randomSupplies);
    type.Field("adUnits", &Balance::adUnits);
    // The stored name differs from the member's, as playerFlights is the method that turns these
    // ids into planes. shopPackageRQs is not listed because OnCreate builds it.
    type.Field("playerFlights", &Balance::playerFlightIds);
    type.Field("priceCrewSlots", &Balance::priceCrewSlots);
    type.Field("iapProducts", &Balance::iapProducts);
    type.Field("gameDialogueDatas", &Balance::gameDialogueDatas);
}

void Balance::OnCreate() {
    if (!ins) ins = this;
    // Packages that share a shopId are gathered in table order, so one store row can hand out
    // several things.
    for (const ShopPackage& row : shopPackages) shopPackageRQs[row.shopId].push_back(row.rQ());
    for (int stageIdx = 0; StageRow & row : stageBalances) {
        try {
            // The index moves on before the read can throw, so a bad file for stage 7 does not
            // shift stage 8 to the wrong file. The error stays with its row and the other stages
            // still load.
            row.data = ReadStageData(stageIdx++);
        } catch (const Error& error) {
            LogError("{}", error.what());
            row.unreadable = error.what();
        }
    }
}

std::string Balance::ReadStageData(int stageIdx) {
    const std::string file = fmt::format("stages/{:03}.json", stageIdx);
    // Parsing and writing the text out again makes a malformed file fail here, not when the stage
    // starts.
    return Assets::Get().Exists(file) ? Assets::Get().ReadJson(file).Dump() : "";
}

const AdUnit* Balance::FindAdUnit(std::string_view id) const {
    const auto found = std::ranges::find(adUnits, id, &AdUnit::id);
    return found == adUnits.end() ? nullptr : &*found;
}

const PriceRow* Balance::FindPrice(std::string_view id) const {
    const auto found = std::ranges::find(priceBalances, id, &PriceRow::id);
    return found == priceBalances.end() ? nullptr : &*found;
}

// Experience below the first level's start, as a save that owes some holds, is still the first level.
int Balance::XpToLv(int xp) const {
    const auto next = std::ranges::find_if(expBalances, [xp](const ExpRow& row) { return row.exp > xp; });
    if (next == expBalances.end()) return MaxLv();
    return next == expBalances.begin() ? next->lv : next->lv - 1;
}

int Balance::MaxLv() const {
    return expBalances.empty() ? 1 : expBalances.back().lv;
}

// A level without a row gets the last row's experience, and an empty table gives 0.
int Balance::LvToStartXp(int lv) const {
    const auto found = std::ranges::find(expBalances, lv, &ExpRow::lv);
    if (found != expBalances.end()) return found->exp;
    return expBalances.empty() ? 0 : expBalances.back().exp;
}

std::vector<UnlockRow> Balance::GetUnlock(std::string_view tType, std::string_view tId) const {
    std::vector<UnlockRow> rows;
    for (const UnlockRow& row : unlockBalances) {
        if (row.tType == tType && row.tId == tId) rows.push_back(row);
    }
    return rows;
}

// Every rank row for the target must be met, and a target without rows is open. Other condition
// types do not block, and rank data that is no number counts as 0. User::ins is needed once a rank
// row is found.
bool Balance::CheckUnlock(std::string_view tType, std::string_view tId) const {
    return std::ranges::none_of(GetUnlock(tType, tId), [](const UnlockRow& row) {
        return row.type == "rank" && User::ins->GetRank() < ParseInt(row.data).value_or(0);
    });
}

Rewardable::Q Balance::LvUpReward(int lv) {
    constexpr int kRubiesPerLevel = 5;
    return {ID_RUBY, lv * kRubiesPerLevel};
}

float Balance::DmgMulti(int stageIdx) {
    return RowOfStage(stageIdx).dm;
}

float Balance::HpMulti(int stageIdx) {
    return RowOfStage(stageIdx).hm;
}

float Balance::SpeedMulti(int stageIdx) {
    return RowOfStage(stageIdx).sm;
}

float Balance::ManeuverMulti(int stageIdx) {
    return RowOfStage(stageIdx).mvm;
}

// Half the price times the stage index: a price of 1000 gives 2000 at stage 4 and nothing at stage
// 0.
Rewardable::Q Balance::DestoryXp(std::string_view id, int stageIdx) {
    return {ID_XP, BuyRq(id).krw * static_cast<float>(stageIdx) * 0.5F};
}

Rewardable::Q Balance::BuyRq(std::string_view id) {
    constexpr int kUnaffordable = 999999;
    const PriceRow* row = ins->FindPrice(id);
    if (!row) return {ID_RUBY, kUnaffordable};
    return {row->cr, row->kw, static_cast<float>(row->up)};
}

// A tenth of the price, plus up for each level above the first. With a price of 1000 and an up of
// 50, level 1 costs 100 and level 3 costs 200, in the currency of the price row.
Rewardable::Q Balance::UpgradeRq(std::string_view id, int lv) {
    constexpr float kShareOfPrice = 0.1F;
    Rewardable::Q price = BuyRq(id);
    price.krw = price.krw * kShareOfPrice + price.up * static_cast<float>(lv - 1);
    return price;
}

// 1234 hit points score 123, while 50 would score 5 and are raised to 10.
int Balance::ExploitPoint(float hp) {
    constexpr int kLeast = 10;
    constexpr float kPerHitPoint = 0.1F;
    return std::max(kLeast, RoundToInt(hp * kPerHitPoint));
}

}  // namespace vantoria
