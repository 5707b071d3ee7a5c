#pragma once

// The player's save. Each Describe lists the members in the order in which they are stored, and saves that are out
// there rely on the names and numbers.
#include "data/rewardable.h"
#include "data/vehicle_record.h"

namespace vantoria {

struct StageRecord {
    int stageIdx = 0;
    int star = 0;

    static void Describe(Type<StageRecord>& type);
};

// Something that happens once: a milestone's reward that was claimed, or a tutorial that was seen.
struct IdRecord {
    std::string id;

    static void Describe(Type<IdRecord>& type);
};
using TutorialRecord = IdRecord;

// The purchases of one store row in its current period.
struct ShopRecord {
    int id = 0;
    int buyCnt = 0;
    MaybeAbsent<std::string> buyDate;

    static void Describe(Type<ShopRecord>& type);
};

// How many of a series of timed gifts were taken, and when the last one was.
struct GiftRecord {
    int idx = 0;
    MaybeAbsent<std::string> date;

    static void Describe(Type<GiftRecord>& type);
};

class IapItem;

struct IapItemRecord {
    std::string n;
    int cnt = 0;

    static void Describe(Type<IapItemRecord>& type);

    // The template "IapItems/<n>", or none.
    IapItem* r() const;
    static std::vector<std::string> GetIds();
};

struct OptionRecord {
    Locale locale = Locale::Auto;  // For JLang.
    std::string lang;              // The name of Localization's language.
    bool flipScreen = false;
    bool bgm = true;
    bool sfx = true;
    bool frame = true;  // 60 frames a second instead of 30.
    int quality = 1;
    float Resolution = 1;  // A factor on the 3D view's resolution.
    MaybeAbsent<std::string> userCode{"testUserCode"};
    float res = 1.1F;  // What the display's resolution is divided by.

    static void Describe(Type<OptionRecord>& type);
};

struct ProfileRecord {
    // What the profile's field takes. A save or a cloud document may hold more, which is cut back to this on reading.
    static constexpr int kNickCharacterLimit = 16;

    MaybeAbsent<std::string> uid;
    int xp = 0;  // The "xp" entry as it was at the last load.
    std::string nick;
    int star = 0;
    int isAppReview = 0;
    std::vector<std::shared_ptr<VehicleRecord>> vehicleSs;  // Exactly one: the selected plane.
    std::vector<std::shared_ptr<Rewardable::S>> rewardableSs;
    std::vector<Record::S> recordSs;

    static void Describe(Type<ProfileRecord>& type);
};

struct ProgressRecord {
    MaybeAbsent<std::string> uid;
    std::vector<std::shared_ptr<VehicleRecord>> vehicleSs;  // The other owned planes.
    std::vector<IapItemRecord> iapItemSs;
    std::vector<StageRecord> stageSs;
    std::vector<IdRecord> rankRewardSs, starRewardSs, timeAttackRewardSs;
    std::vector<ShopRecord> shopSs;
    std::vector<TutorialRecord> tutorialSs;
    std::vector<std::string> crewIds;
    // A loaded save always has these three.
    std::shared_ptr<GiftRecord> dailyRewardS = std::make_shared<GiftRecord>();
    std::shared_ptr<GiftRecord> randomSupplyS = std::make_shared<GiftRecord>();
    std::shared_ptr<OptionRecord> optionS = std::make_shared<OptionRecord>();

    static void Describe(Type<ProgressRecord>& type);
};

// Both records: the cloud document.
struct SaveRecords {
    ProfileRecord s;
    ProgressRecord sl;

    static void Describe(Type<SaveRecords>& type);
};

}  // namespace vantoria
