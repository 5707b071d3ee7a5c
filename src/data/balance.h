#pragma once

#include "data/balance_rows.h"

namespace vantoria {

class Flight;

// The design tables, and the formulas that read them.
class Balance : public Component {
public:
    using DailyReward = DailyRewardRow;
    using RankReward = RankRewardRow;
    using StarReward = StarRewardRow;
    using TimeAttackReward = TimeAttackRewardRow;
    using ExpBalance = ExpRow;
    using StageBalace = StageRow;
    using TutorialBalance = TutorialRow;
    using PriceBalance = PriceRow;
    using PriceCrewSlot = CrewSlotRow;
    using DialogueBalance = DialogueRow;
    using DialogueStep = DialogueStepRow;
    using GameDialogueData = GameDialogueRow;
    using ShopBalance = ShopRow;
    using ShopPackage = ShopPackageRow;
    using UnlockBalance = UnlockRow;
    using RandomSupply = RandomSupplyRow;

    static constexpr const char* ID_GOLD = "gold";
    static constexpr const char* ID_RUBY = "ruby";
    static constexpr const char* ID_XP = "xp";
    static constexpr const char* ID_CREWSLOT = "crewSlot";
    static constexpr const char* ID_AD = "ad";
    static constexpr const char* ID_IAP = "iap";
    // The ad units that the game asks for by id, besides those of the shop rows: the rewarded one of the result
    // screen, the crew's respawn and the random supply, and the one after played stages.
    static constexpr const char* AD_UNIT_REWARD = "1";
    static constexpr const char* AD_UNIT_AFTER_STAGES = "2";

    static inline Ref<Balance> ins;

    std::vector<DailyReward> dailyRewards;
    std::vector<RankReward> rankRewards;
    std::vector<StarReward> starRewards;
    std::vector<TimeAttackReward> timeAttackRewards;
    std::vector<ExpBalance> expBalances;
    std::vector<StageBalace> stageBalances;
    std::vector<TutorialBalance> tutorialBalances;
    std::vector<PriceBalance> priceBalances;
    std::vector<DialogueBalance> dialogueBalances;
    std::vector<ShopBalance> shopBalances;
    std::vector<ShopPackage> shopPackages;
    std::vector<UnlockBalance> unlockBalances;
    std::vector<RandomSupply> randomSupplies;
    std::vector<AdUnit> adUnits;
    std::vector<std::string> playerFlightIds;
    std::vector<PriceCrewSlot> priceCrewSlots;
    std::vector<AppProduct> iapProducts;
    std::vector<GameDialogueData> gameDialogueDatas;
    std::map<int, std::vector<Rewardable::Q>> shopPackageRQs;  // By the id of the store row.

    static void Describe(Type<Balance>& type);

    // The templates of the player's planes, worst first.
    template <class T = Flight>
    std::vector<T*> playerFlights() const;
    const AdUnit* FindAdUnit(std::string_view id) const;
    const PriceBalance* FindPrice(std::string_view id) const;

    int XpToLv(int xp) const;
    int MaxLv() const;
    int LvToStartXp(int lv) const;
    std::vector<UnlockBalance> GetUnlock(std::string_view tType, std::string_view tId) const;
    bool CheckUnlock(std::string_view tType, std::string_view tId) const;

    static Rewardable::Q LvUpReward(int lv);
    static float DmgMulti(int stageIdx);
    static float HpMulti(int stageIdx);
    static float SpeedMulti(int stageIdx);
    static float ManeuverMulti(int stageIdx);
    static Rewardable::Q DestoryXp(std::string_view id, int stageIdx);
    // What has no price row costs more than anyone has.
    static Rewardable::Q BuyRq(std::string_view id);
    // From that level to the next.
    static Rewardable::Q UpgradeRq(std::string_view id, int lv);
    // The score for destroying an actor with that many hit points.
    static int ExploitPoint(float hp);

    // The text of "stages/007.json" on one line, or the empty text when the stage has no file.
    static std::string ReadStageData(int stageIdx);

private:
    void OnCreate() override;
};

template <class T>
std::vector<T*> Balance::playerFlights() const {
    std::vector<T*> planes;
    for (const std::string& id : playerFlightIds) {
        if (const Rewardable* found = Rewardable::Q(id, 1).r()) planes.push_back(found->object().Get<T>());
    }
    return planes;
}

}  // namespace vantoria
