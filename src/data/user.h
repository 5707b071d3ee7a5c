#pragma once

#include <functional>

#include "data/balance_rows.h"
#include "data/game_caculate.h"
#include "foundation/statics.h"
#include "foundation/vantoria_event.h"

namespace vantoria {

// The player's progress. Every operation that changes it saves both records, unless it says otherwise; whoever sets a
// field of a record calls SaveLocal. Loading replaces the records, so keep nothing of them across one.
class User : public Component {
public:
    using S = ProfileRecord;
    using SL = ProgressRecord;
    using Cloud = SaveRecords;

    static constexpr const char* CLOUD_FILE_NAME = "vnt_data";

    static inline Ref<User> ins;

    // The first-start records until a save is loaded.
    S s;
    SL sl;

    // What a battle hands back to the lobby. None of it is saved.
    GameMode playedGameMode = GameMode::Scenario;
    int playedStageIdx = 0;
    int playedStageAdCount = 0;
    bool stageSelectOnLeave = false;
    bool stageSelectOnRestart = false;
    bool stageSelectOnNext = false;
    bool lastStageCleared = false;

    static void Describe(Type<User>& type);

    void Init();
    // Also applies the saved language, frame rate and resolution. The selected plane always has a template afterwards.
    void LoadLocal();
    void SaveLocal();
    void ClearSave();
    std::string GetCloudData() const;
    // False, with nothing changed, when the document is not a whole and sound save.
    [[nodiscard]] bool SetCloudData(std::string_view data);

    void CreateUserId();
    std::string GetShortUserId() const;
    void UpdateNick(std::string nick);
    void UpdateAppReview(bool isAppReview);

    // Answers at once. When the player is short it also offers to open the store.
    void UseMoney(const Rewardable::Q& price, const std::function<void(bool isPaid)>& callback);
    void ChangeRewardable(const Rewardable::Q& quantity, bool isSubstract = false);
    void ChangeRewardable(const std::vector<Rewardable::Q>& quantities, bool isSubstract = false);
    // Grants them one by one, with a MoneyChanged for each.
    void ChangeRewardables(const std::vector<Rewardable::Q>& quantities);
    std::shared_ptr<Rewardable::S> GetRewardableS(std::string_view id) const;
    int GetRewardableSq(std::string_view id) const;
    void UpdateRewardableSq(std::string_view id, int q, GameCaculate gc, int si);

    // The record of an owned plane, selected or not; else none.
    std::shared_ptr<VehicleRecord> GetVehicleS(std::string_view id) const;
    // Makes a plane owned, from the record of its template.
    void ChangeVehicle(const VehicleRecord& record);
    void SetFlightSsStats();

    int GetXp() const;
    int GetLv() const { return GetLv(GetXp()); }
    int GetLv(int xp) const;
    int GetRank() const;
    // The number of stages with a star, and of whole areas of them.
    int GetStage() const;
    int GetArea() const;
    Rewardable::Q GetLvRewardQ() const;
    const Record::S* GetRecordS(Record::Type t) const;
    float GetRecordSv(Record::Type t) const;
    void UpdateRecordSv(Record::Type t, float v, GameCaculate gc);
    int GetStar(int stageIdx) const;
    // Keeps the better of the old and the new.
    void UpdateStar(int stageIdx, int star);
    // These four do not save.
    void UpdateUserStar();
    void EnableStages(int stageIdx);
    void EnableAllStages();
    void DisableAllStages();
    bool HasEndedTutorial(std::string_view id) const;
    void AddEndTutorial(const TutorialRecord& tutorial);

    // Each grants and shows the row's rewards, once.
    void AddGetRankReward(const RankRewardRow& row);
    void AddGetStarReward(const StarRewardRow& row);
    void AddGetTimeAttackReward(const TimeAttackRewardRow& row);
    bool IsGetRankReward(const RankRewardRow& row) const;
    bool IsGetStarReward(const StarRewardRow& row) const;
    bool IsGetTimeAttackReward(const TimeAttackRewardRow& row) const;
    bool IsNewRankReward() const;
    bool IsNewStarReward() const;
    bool IsNewTimeAttackReward() const;

    ShopRecord GetShopS(const ShopRow& row) const;
    void PurchaseShopS(const ShopRow& row);
    void DeleteShopS(const ShopRow& row);
    // The first look starts the wait for the first reward.
    const GiftRecord& GetDailyRewardS();
    void UpdateDailyRewardS() { AdvanceGift(*sl.dailyRewardS); }
    void DeleteDailyRewardS() { ResetGift(*sl.dailyRewardS); }
    const GiftRecord& GetRandomSupplyS() const { return *sl.randomSupplyS; }
    void UpdateRandomSupplyS() { AdvanceGift(*sl.randomSupplyS); }
    void DeleteRandomSupplyS() { ResetGift(*sl.randomSupplyS); }

private:
    void OnCreate() override;
    void Take(Cloud records);
    void SaveAndReload();
    void SelectPlayablePlane();
    void DropUnknownCrew();
    void ApplyOptions();
    Rewardable::S& EntryOf(std::string_view id);
    void Apply(const Rewardable::Q& quantity, bool isSubstract);
    void ReplaceStages(int count, int star);
    void Claim(const MilestoneRow& row, std::vector<IdRecord>& claims, NewType badge);
    void AdvanceGift(GiftRecord& gift);
    void ResetGift(GiftRecord& gift);

    Cloud firstStart;
};

}  // namespace vantoria
