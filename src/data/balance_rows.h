#pragma once

// The rows of the design tables in assets/tables/. The game reads them and never changes one.
#include "data/save_records.h"
#include "foundation/scheduler.h"

namespace vantoria {

struct DailyRewardRow {
    using S = GiftRecord;

    std::string id;
    int kw = 0;
    int time = 0;  // Seconds after the claim before it.

    static void Describe(Type<DailyRewardRow>& type);

    Rewardable::Q rQ() const { return {id, kw}; }
};

struct RandomSupplyRow {
    using S = GiftRecord;

    std::string id;
    int kw = 0;
    float percent = 0;

    static void Describe(Type<RandomSupplyRow>& type);

    Rewardable::Q rQ() const { return {id, kw}; }
};

// Rewards that are claimed once, on reaching a rank, a number of stars or a score.
struct MilestoneRow {
    using S = IdRecord;

    std::string id;
    std::string rewards;  // A JSON list, for rows that come from a spreadsheet.
    std::vector<Rewardable::Q> rQs;
    S s;  // What the save holds once it is claimed.

    static void Describe(Type<MilestoneRow>& type);

    // Makes rQs and s from `rewards` and `id`.
    void Init();
};

struct RankRewardRow : MilestoneRow {
    int rank = 0;

    static void Describe(Type<RankRewardRow>& type);
};

struct StarRewardRow : MilestoneRow {
    int star = 0;

    static void Describe(Type<StarRewardRow>& type);
};

struct TimeAttackRewardRow : MilestoneRow {
    int score = 0;

    static void Describe(Type<TimeAttackRewardRow>& type);
};

struct ExpRow {
    int lv = 0;
    int exp = 0;  // The experience at which that level begins.

    static void Describe(Type<ExpRow>& type);
};

// How strong a stage's automatic actors are: their damage, hit points, speed and manoeuvre.
struct StageRow {
    float dm = 1, hm = 1, sm = 1, mvm = 1;
    std::string data;        // From the stage's file; empty for a generated stage.
    std::string unreadable;  // Why the stage's file could not be read, if it could not. The stage is then not flown.

    static void Describe(Type<StageRow>& type);
};

struct TutorialRow {
    std::string id;
    int stageIdx = 0;
    int stepIdx = 0;

    static void Describe(Type<TutorialRow>& type);
};

struct PriceRow {
    std::string type;  // Only sorts the table for its readers.
    std::string id;
    std::string cr;  // The currency.
    int kw = 0;
    int up = 0;  // What each level adds to an upgrade's price.

    static void Describe(Type<PriceRow>& type);
};

// In data it is just its id: the counter, the slot's index and its label, as in "crewSlot_0_A".
struct CrewSlotRow {
    struct S {
        int idx = 0;
        std::string group;
    };

    CrewSlotRow() = default;
    // Throws an Error at an id of another form.
    explicit CrewSlotRow(std::string id);

    S s;
    std::string id;
    std::string rId;

    Rewardable* r() const;
    Rewardable::Q rQ() const;  // Its price.
};

void ReadValue(const Json& json, CrewSlotRow& row);

// One line that a character says.
struct DialogueRow {
    int id = 0;
    std::string img;        // The portrait's name.
    std::string name, msg;  // Terms.

    static void Describe(Type<DialogueRow>& type);
};

struct DialogueStepRow {
    std::vector<int> dialogueIds;

    static void Describe(Type<DialogueStepRow>& type);
};

struct GameDialogueRow {
    int stageIdx = 0;
    std::vector<DialogueStepRow> gameSteps;  // By objective step.
    std::vector<DialogueStepRow> lobbySteps;

    static void Describe(Type<GameDialogueRow>& type);
};

// One offer in the store. It keeps nothing of the save, so it stays right when another save is loaded.
struct ShopRow {
    using S = ShopRecord;

    int id = 0;
    ShopType shopType = ShopType::Gold;
    std::string priceId;  // A currency, "ad" or "iap".
    int priceKw = 0;      // For "ad", the id of the advertisement unit.
    std::string getId;
    int getKw = 0;
    std::string productId;  // For "iap".
    int buyCnt = 0;         // Purchases allowed in a period; 0 or less for any number.
    int buyCoolTime = 0;    // Seconds between two purchases.
    std::string fbEventId;
    Scheduler::SchedulerType schedulerType = Scheduler::SchedulerType::None;

    static void Describe(Type<ShopRow>& type);

    S s() const;
    // Until the period ends, and until the row can be bought again.
    Scheduler::S schedulerS() const;
    Scheduler::S BuyCoolTimeSchedulerS() const;
    std::string RemainTime() const;
    int RemainBuyCount() const;
    bool IsRefresh() const { return schedulerS().IsAfter(); }
    // Starts a new period.
    void Refresh() const;
    // Notes one more purchase in the record; User::PurchaseShopS does so in the save.
    void Purchase(S& progress) const;
};

// One of the things in a store row that is a package.
struct ShopPackageRow {
    int shopId = 0;
    std::string getId;
    int getKw = 0;

    static void Describe(Type<ShopPackageRow>& type);

    Rewardable::Q rQ() const { return {getId, getKw}; }
};

struct UnlockRow {
    std::string type;        // The kind of condition; only "rank" is tested.
    std::string data;        // The rank needed.
    std::string tType, tId;  // What it locks: "f" and a plane's id.

    static void Describe(Type<UnlockRow>& type);
};

struct AdUnit {
    std::string id;
    AdType adType = AdType::None;
    std::string androidId, iOSId;

    static void Describe(Type<AdUnit>& type);
};

struct AppProduct {
    std::string name;
    std::string android, iOS;
    ProductType productType = ProductType::Consumable;

    static void Describe(Type<AppProduct>& type);
};

}  // namespace vantoria
