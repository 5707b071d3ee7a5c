/*
 * Checks the shipped tables and templates for mistakes that would otherwise surface in play, such
 * as a reward without a template or goods without a price. RegisterDataRules hands the rule
 * functions to the registry, and each of them takes the AssetCheck to report to. Rules that need
 * the tables, the icons or the first save read them through Shipped from the global template, not
 * from Balance::ins or User::ins. A failed Require is noted and the rule goes on, so one run can
 * list several mistakes. An Error that is not caught ends the rule it was thrown in.
 */
#include "data/asset_rules.h"

#include <set>

#include "data/balance.h"
#include "data/db.h"
#include "data/stored_save.h"
#include "data/template_ids.h"
#include "data/user.h"
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/assets/templates.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/scene/registry.h"
#include "foundation/game_manager.h"
#include "foundation/life_timers.h"
#include "foundation/uni_info.h"

namespace vantoria {
namespace {

// Finds the component on the global template or below it. It throws instead of returning null, so
// callers use the reference without a test.
template <class Manager>
const Manager& Shipped() {
    const Manager* manager = Templates::Get().Load(kGlobalTemplate).GetInChildren<Manager>();
    if (!manager) throw Error("{} has no {}", kGlobalTemplate, ClassName(typeid(Manager)));
    return *manager;
}

// An ad or a store purchase has a describing template like a currency has, but is not something a
// player can hold. Both the icon check and RequireGrantable need that distinction.
bool IsPaidElsewhere(std::string_view id) {
    return id == Balance::ID_AD || id == Balance::ID_IAP;
}

// insert gives false in second for a key that is already there, so every repeat is reported: the
// keys 1, 2, 2, 2 give two reports.
template <class Row, class Key>
void RequireUnique(AssetCheck& check, std::string_view table, const std::vector<Row>& rows, Key Row::*key) {
    std::set<Key> seen;
    for (const Row& row : rows) check.Require(seen.insert(row.*key).second, "{}: {} comes twice", table, row.*key);
}

// Looks both ways: each consumable and the crew slot counter must have an entry, and each entry
// must be something that can be granted.
void CheckFirstEntries(AssetCheck& check, const User& user) {
    std::vector<std::string> wanted = TemplateIds(kConsumableFolder);
    wanted.emplace_back(Balance::ID_CREWSLOT);
    for (const std::string& id : wanted) {
        check.Require(user.GetRewardableS(id) != nullptr, "first start: there is no entry for \"{}\"", id);
    }

    int equipped = 0;
    for (const auto& entry : user.s.rewardableSs) {
        RequireGrantable(check, "first start", entry->id);
        // Entries without a slot are not equipped, so currencies and counters normally end here.
        if (entry->si == Rewardable::S::kNoSlot) continue;
        ++equipped;
        // Only consumables may take a slot. Without this, an equipped currency could be the single
        // one that the count below asks for.
        check.Require(FindTemplate(kConsumableFolder, entry->id), "first start: the si of \"{}\" must be -1",
                      entry->id);
    }
    check.Require(equipped == 1, "first start: exactly one consumable must be equipped");
}

void CheckFirstStart(AssetCheck& check) {
    const User& user = Shipped<User>();
    try {
        // Verification comes first and ends the rule on failure, because the code below takes the
        // first plane and follows the entries' pointers without tests of its own.
        VerifySave({user.s, user.sl});
    } catch (const Error& error) {
        return check.Fail("first start: {}", error.what());
    }
    check.Require(user.s.uid.empty(), "first start: with a uid, no cloud save would ever be restored");
    CheckFirstEntries(check, user);

    // The first plane is the one looked at, together with its parts. Each id must lead to a
    // template, or the save would name something that cannot be built.
    const VehicleRecord& plane = *user.s.vehicleSs.front();
    check.Require(plane.templateObject(), "first start: there is no plane \"{}\"", plane.id);
    for (const auto& part : plane.partSs) {
        check.Require(part->templateObject(), "first start: there is no part \"{}\"", part->id.content());
    }
}

// Walks the enum's values from 0 up to its limit and expects a template named after each one. A
// new value in Stat::Type or Record::Type therefore needs a template too.
template <class Kind>
void RequireTemplatePerKind(AssetCheck& check, std::string_view folder) {
    for (int value = 0; value < kEnumValueLimit<Kind>; ++value) {
        const std::string_view name = EnumName(static_cast<Kind>(value));
        // A number without a name is a gap in the enum and needs no template.
        check.Require(name.empty() || FindTemplate(folder, name), "there is no template {}/{}", folder, name);
    }
}

void CheckDescribingTemplates(AssetCheck& check) {
    for (const char* id :
         {Balance::ID_GOLD, Balance::ID_RUBY, Balance::ID_XP, Balance::ID_CREWSLOT, Balance::ID_AD, Balance::ID_IAP}) {
        const Rewardable* found = Rewardable::Q(id, 1).r();
        // Without a template there is no icon to look at, so the next check must be skipped.
        if (!check.Require(found, "there is no template Rewardables/{}", id)) continue;
        // Compares two truths: ad and iap must lack an icon, the others must have one. Gold
        // without an icon gives true == false and fails, while ad without one gives true == true
        // and passes.
        check.Require(!found->icon == IsPaidElsewhere(id), "Rewardables/{} {} an icon", id,
                      found->icon ? "must not have" : "needs");
    }
    RequireTemplatePerKind<Stat::Type>(check, "Stats");
    RequireTemplatePerKind<Record::Type>(check, "UserRecords");
}

// Reading one title reads the whole table.
void CheckUniInfo(AssetCheck&) {
    // The title itself is dropped. What matters is that an Error from reading the table leaves
    // this rule.
    UniInfo::Title(StepType::MoveTo);
}

void CheckLevelsAndStages(AssetCheck& check) {
    const Balance& tables = Shipped<Balance>();
    // Equal neighbours fail as well: the rows (1, 0), (2, 100), (3, 100) are refused for the
    // repeated 100. Balance::XpToLv relies on this order, as it stops at the first row above the
    // given experience.
    const auto failsToRise = [](const ExpRow& a, const ExpRow& b) { return b.lv <= a.lv || b.exp <= a.exp; };
    const bool rises = std::ranges::adjacent_find(tables.expBalances, failsToRise) == tables.expBalances.end();
    check.Require(rises && !tables.expBalances.empty(), "experience: the rows must rise in both lv and exp");
    for (int rank = 1; rank <= Rank::RANK_COUNT; ++rank) {
        // Two digits with a leading zero, so rank 7 needs the icon lv_07.
        const std::string icon = fmt::format("lv_{:02}", rank);
        check.Require(bool(Shipped<DB>().GetRankIcon(icon)), "there is no rank icon {}", icon);
    }

    // The time attack has a row of its own at that index, so the size must be greater than the
    // index: index 50 would need 51 rows.
    check.Require(std::ssize(tables.stageBalances) > Statics::TimeAttackStageIdx,
                  "stages: the rows must run from 0 to {}", Statics::TimeAttackStageIdx);
    for (int stageIdx = 0; const StageRow& row : tables.stageBalances) {
        // The smallest multiplier speaks for all four. The index moves on in the argument, whether
        // the row passes or not, so it must stay in the call that runs once per row.
        check.Require(std::min({row.dm, row.hm, row.sm, row.mvm}) > 0, "stages: row {} needs multipliers above 0",
                      stageIdx++);
    }
}

template <class Row>
void CheckMilestones(AssetCheck& check, std::string_view table, const std::vector<Row>& rows) {
    // The template arguments are spelled out because id belongs to the base MilestoneRow.
    // Deduction would see two different row types in the vector and the member pointer and fail to
    // compile.
    RequireUnique<Row, std::string>(check, table, rows, &Row::id);
    for (const Row& row : rows) {
        // MilestoneRow::Init copies the id into s, so a difference means the two were set apart.
        check.Require(!row.id.empty() && row.s.id == row.id, "{}: \"{}\" needs an s.id equal to its id", table, row.id);
        check.Require(!row.rQs.empty(), "{}: \"{}\" has no rQs", table, row.id);
        for (const Rewardable::Q& reward : row.rQs) RequireGrantable(check, table, reward.id);
    }
}

// Count-downs show only minutes and seconds.
void RequireShortWait(AssetCheck& check, std::string_view where, int seconds) {
    constexpr int kHour = 3600;
    // 3599 s passes and 3600 s fails, as the display has no place for the hour.
    check.Require(seconds < kHour, "{}: a wait must be under an hour, not {} s", where, seconds);
}

void CheckRewards(AssetCheck& check) {
    const Balance& tables = Shipped<Balance>();
    CheckMilestones(check, "rank rewards", tables.rankRewards);
    CheckMilestones(check, "star rewards", tables.starRewards);
    CheckMilestones(check, "time-attack rewards", tables.timeAttackRewards);
    // Rows with different ids could still share a rank, which the id check does not notice.
    RequireUnique(check, "ranks of the rank rewards", tables.rankRewards, &RankRewardRow::rank);
    for (const DailyRewardRow& row : tables.dailyRewards) {
        RequireGrantable(check, "daily rewards", row.id);
        RequireShortWait(check, "daily rewards", row.time);
    }

    // A sum of floats seldom hits 100 exactly, so a small error is allowed. Three rows of 33.3 add
    // up to 99.9 and still fail.
    constexpr float kFinestPercent = 0.001F;
    float percents = 0;
    for (const RandomSupplyRow& row : tables.randomSupplies) {
        RequireGrantable(check, "random supplies", row.id);
        percents += row.percent;
    }
    check.Require(std::abs(percents - 100) < kFinestPercent, "random supplies: the percents add up to {}", percents);
}

void CheckPrices(AssetCheck& check) {
    const Balance& tables = Shipped<Balance>();
    RequireUnique(check, "prices", tables.priceBalances, &PriceRow::id);
    for (const PriceRow& row : tables.priceBalances) {
        // A crew slot's price row is named by the whole slot id, which is no template's name, so
        // it is looked up in the crew slot table first.
        const bool isCrewSlot = std::ranges::count(tables.priceCrewSlots, row.id, &CrewSlotRow::id) > 0;
        const bool exists = isCrewSlot || Rewardable::Q(row.id, 1).r() || FindPartTemplate(row.id);
        check.Require(exists, "prices: there is no template for \"{}\"", row.id);
        // A price of 0 is allowed, a negative one is not.
        check.Require(IsCurrency(row.cr) && row.kw >= 0, "prices: \"{}\" needs a price in gold or ruby", row.id);
    }

    // Gathers the ids of consumables, planes and crew slots, then asks for a price row for each.
    // Balance::BuyRq would otherwise ask its unaffordable price for them without an error.
    std::vector<std::string> sold = TemplateIds(kConsumableFolder);
    for (const std::string& id : tables.playerFlightIds) {
        check.Require(FindTemplate(Statics::vehiclePath, id), "player flights: there is no plane \"{}\"", id);
        sold.push_back(id);
    }
    for (int place = 0; const CrewSlotRow& row : tables.priceCrewSlots) {
        // The index inside the id must match the row's place, counted from 0, so rows cannot be
        // swapped or left out.
        check.Require(row.s.idx == place++, "crew slots: \"{}\" is out of order", row.id);
        RequireGrantable(check, "crew slots", row.rId);
        sold.push_back(row.id);
    }
    for (const std::string& id : sold) check.Require(tables.FindPrice(id), "prices: \"{}\" has no row", id);

    for (const UnlockRow& row : tables.unlockBalances) {
        // Text that is no number becomes 0, which is below the first rank and fails. Conditions of
        // other types pass without their data being read.
        const int rank = ParseInt(row.data).value_or(0);
        check.Require(row.type != "rank" || (rank >= 1 && rank <= Rank::RANK_COUNT),
                      "unlocks: \"{}\" needs a rank that exists", row.tId);
    }
}

// priceId decides how the rest of the price is read: for an ad, priceKw is the id of an ad unit;
// for a store purchase, productId names the product; otherwise priceId must be a currency.
void CheckShopRow(AssetCheck& check, const Balance& tables, const ShopRow& row) {
    const std::string where = fmt::format("shop: row {}", row.id);
    RequireGrantable(check, where, row.getId);
    // ShopRow::schedulerS hands on just the type and the purchase date, so a schedule of seconds
    // would have no length. The wait between purchases is buyCoolTime instead.
    check.Require(row.schedulerType != Scheduler::SchedulerType::AddSec, "{}: its schedule must be None or Daily",
                  where);
    RequireShortWait(check, where, row.buyCoolTime);
    if (row.priceId == Balance::ID_AD) {
        check.Require(tables.FindAdUnit(std::to_string(row.priceKw)), "{}: there is no ad unit {}", where, row.priceKw);
    } else if (row.priceId == Balance::ID_IAP) {
        // Exactly one match: none leaves nothing to buy, and two would make the name ambiguous.
        check.Require(std::ranges::count(tables.iapProducts, row.productId, &AppProduct::name) == 1,
                      "{}: there is no product \"{}\"", where, row.productId);
    } else {
        check.Require(IsCurrency(row.priceId), "{}: \"{}\" is no way to pay", where, row.priceId);
    }
}

void CheckShop(AssetCheck& check) {
    const Balance& tables = Shipped<Balance>();
    RequireUnique(check, "shop", tables.shopBalances, &ShopRow::id);
    RequireUnique(check, "ad units", tables.adUnits, &AdUnit::id);
    // These two are asked for by id in code, so no shop row would reveal that they are gone.
    for (const char* id : {Balance::AD_UNIT_REWARD, Balance::AD_UNIT_AFTER_STAGES}) {
        check.Require(tables.FindAdUnit(id), "ad units: there is no unit {}, which the game shows", id);
    }
    for (const ShopRow& row : tables.shopBalances) CheckShopRow(check, tables, row);
    for (const ShopPackageRow& row : tables.shopPackages) {
        RequireGrantable(check, "shop packages", row.getId);
        // Balance::OnCreate groups packages by shopId, so one with an unknown id would land under
        // a key that no store row has.
        check.Require(std::ranges::count(tables.shopBalances, row.shopId, &ShopRow::id) > 0,
                      "shop packages: there is no store row {}", row.shopId);
    }
}

// Serves the battle's steps and the lobby's alike, since both refer to dialogue lines by id.
void CheckDialogueSteps(AssetCheck& check, const Balance& tables, const std::vector<DialogueStepRow>& steps) {
    for (const DialogueStepRow& step : steps) {
        for (const int id : step.dialogueIds) {
            check.Require(std::ranges::count(tables.dialogueBalances, id, &DialogueRow::id) > 0,
                          "game dialogues: there is no line {}", id);
        }
    }
}

void CheckDialogues(AssetCheck& check) {
    const Balance& tables = Shipped<Balance>();
    RequireUnique(check, "dialogues", tables.dialogueBalances, &DialogueRow::id);
    // One row per stage holds both its game steps and its lobby steps, so a second row for a stage
    // is a mistake.
    RequireUnique(check, "game dialogues", tables.gameDialogueDatas, &GameDialogueRow::stageIdx);
    for (const DialogueRow& row : tables.dialogueBalances) {
        RequireTerm(check, row.name);
        RequireTerm(check, row.msg);
        check.Require(bool(Shipped<DB>().GetPeopleIcon(row.img)), "dialogues: there is no portrait \"{}\"", row.img);
    }
    for (const GameDialogueRow& row : tables.gameDialogueDatas) {
        CheckDialogueSteps(check, tables, row.gameSteps);
        CheckDialogueSteps(check, tables, row.lobbySteps);
    }
}

// A template that does not load is reported on its own.
bool IsPooled(const std::string& path) {
    try {
        const Object& root = Templates::Get().Load(path);
        // Looks at the root alone, as a component on a child does not make the template itself
        // pooled.
        return root.Get<PoolObject>() || root.Get<Actor>();
    } catch (const Error&) {
        return false;
    }
}

// The scene's pool goes by name alone, so it would hand out one template's instances for the other's.
void CheckPooledNames(AssetCheck& check) {
    std::map<std::string, std::string> pathOfName;
    for (const std::string& path : Templates::Get().List("")) {
        if (!IsPooled(path)) continue;
        // The name is what follows the last slash. A path without one is its own name, because
        // npos + 1 wraps to 0. emplace keeps the first path, so the report can name both.
        const auto [first, isNew] = pathOfName.emplace(path.substr(path.rfind('/') + 1), path);
        check.Require(isNew, "the pooled templates {} and {} have the same name", first->second, path);
    }
}

// A table that reads as nothing turns its feature off without a word: a day without gifts, a store without goods.
void CheckTablesHoldRows(AssetCheck& check) {
    for (const std::string& file : Assets::Get().List("tables", ".json")) {
        try {
            const Json table = Assets::Get().ReadJson(file);
            // Null, an empty array and an empty object count as empty; a lone number or text does
            // not.
            const bool isEmpty = table.IsNull() || (table.IsArray() && table.AsArray().empty()) ||
                                 (table.IsObject() && table.AsObject().empty());
            check.Require(!isEmpty, "{} is empty", file);
        } catch (const Error& error) {
            check.Fail("{} cannot be read: {}", file, error.what());
        }
    }
    // Below the line that names the columns.
    for (const std::string& file : Assets::Get().List("tables", ".csv")) {
        // The lines are views into this text, so it must stay alive until they are counted.
        const std::string text = Assets::Get().Read(file);
        const auto lines = Split(text, '\n');
        const auto rows = std::ranges::count_if(lines, [](std::string_view line) { return !Trim(line).empty(); });
        // The header counts as one line, so at least two lines that are not blank are needed.
        // Trailing blank lines do not help a table to pass.
        check.Require(rows > 1, "{} is empty", file);
    }
}

}  // namespace

bool IsCurrency(std::string_view id) {
    return id == Balance::ID_GOLD || id == Balance::ID_RUBY;
}

void RequireGrantable(AssetCheck& check, std::string_view where, std::string_view id) {
    // Ad and iap must be ruled out by name, since they have a template and would pass the first
    // half.
    const bool isOwnable = Rewardable::S(std::string(id), 0, 0).r() && !IsPaidElsewhere(id);
    check.Require(isOwnable, "{}: \"{}\" is no currency, counter or consumable", where, id);
}

// The functions share one signature, which the list needs to deduce its type; a new rule must take
// an AssetCheck& and return nothing.
void RegisterDataRules(Registry& registry) {
    for (const auto rule : {CheckFirstStart, CheckDescribingTemplates, CheckLevelsAndStages, CheckRewards, CheckPrices,
                            CheckShop, CheckDialogues, CheckPooledNames, CheckUniInfo, CheckTablesHoldRows}) {
        registry.Rule(rule);
    }
}

}  // namespace vantoria
