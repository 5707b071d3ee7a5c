/*
 * Tells the type system which fields each record of the save has, and under which key. The keys
 * are spelled out as strings, apart from the members' names, so a member can be renamed freely,
 * while a changed key no longer matches what existing saves contain. A field that is not listed
 * here stays unknown to the type system.
 */
#include "data/save_records.h"

#include "engine/scene/type.h"

namespace vantoria {

// The stars belong to an index and not to a name, so they follow the position of a stage.
void StageRecord::Describe(Type<StageRecord>& type) {
    type.Field("stageIdx", &StageRecord::stageIdx);
    type.Field("star", &StageRecord::star);
}

// Serves the rank, star and time attack rewards alike, since their rows all derive from
// MilestoneRow. The id is enough: a record's presence means that the reward was claimed.
void IdRecord::Describe(Type<IdRecord>& type) {
    type.Field("id", &IdRecord::id);
}

// Keeps what changes about an offer, its count and date of purchase, because ShopRow itself is
// never changed.
void ShopRecord::Describe(Type<ShopRecord>& type) {
    type.Field("id", &ShopRecord::id);
    type.Field("buyCnt", &ShopRecord::buyCnt);
    type.Field("buyDate", &ShopRecord::buyDate);
}

// DailyRewardRow and RandomSupplyRow both use this type as their record.
void GiftRecord::Describe(Type<GiftRecord>& type) {
    type.Field("idx", &GiftRecord::idx);
    type.Field("date", &GiftRecord::date);
}

// The key "n" holds the name of the offer's template, which IapItemRecord::r looks up; renaming
// the template cuts the record off from it.
void IapItemRecord::Describe(Type<IapItemRecord>& type) {
    type.Field("n", &IapItemRecord::n);
    type.Field("cnt", &IapItemRecord::cnt);
}

// "Resolution" starts with a capital, unlike the other keys, and is a different field from "res".
// Both have to stay as they are spelled.
void OptionRecord::Describe(Type<OptionRecord>& type) {
    type.Field("locale", &OptionRecord::locale);
    type.Field("lang", &OptionRecord::lang);
    type.Field("flipScreen", &OptionRecord::flipScreen);
    type.Field("bgm", &OptionRecord::bgm);
    type.Field("sfx", &OptionRecord::sfx);
    type.Field("frame", &OptionRecord::frame);
    type.Field("quality", &OptionRecord::quality);
    type.Field("Resolution", &OptionRecord::Resolution);
    type.Field("userCode", &OptionRecord::userCode);
    type.Field("res", &OptionRecord::res);
}

// "uid" and "vehicleSs" are keys of ProgressRecord as well. They do not clash, since each record
// type has its own set of keys.
void ProfileRecord::Describe(Type<ProfileRecord>& type) {
    type.Field("uid", &ProfileRecord::uid);
    type.Field("xp", &ProfileRecord::xp);
    type.Field("nick", &ProfileRecord::nick);
    type.Field("star", &ProfileRecord::star);
    type.Field("isAppReview", &ProfileRecord::isAppReview);
    type.Field("vehicleSs", &ProfileRecord::vehicleSs);
    type.Field("rewardableSs", &ProfileRecord::rewardableSs);
    type.Field("recordSs", &ProfileRecord::recordSs);
}

// Claims are split over three fields, one for each kind of milestone, while the daily reward and
// the random supply have a field each.
void ProgressRecord::Describe(Type<ProgressRecord>& type) {
    type.Field("uid", &ProgressRecord::uid);
    type.Field("vehicleSs", &ProgressRecord::vehicleSs);
    type.Field("iapItemSs", &ProgressRecord::iapItemSs);
    type.Field("stageSs", &ProgressRecord::stageSs);
    type.Field("rankRewardSs", &ProgressRecord::rankRewardSs);
    type.Field("starRewardSs", &ProgressRecord::starRewardSs);
    type.Field("timeAttackRewardSs", &ProgressRecord::timeAttackRewardSs);
    type.Field("shopSs", &ProgressRecord::shopSs);
    type.Field("tutorialSs", &ProgressRecord::tutorialSs);
    type.Field("crewIds", &ProgressRecord::crewIds);
    type.Field("dailyRewardS", &ProgressRecord::dailyRewardS);
    type.Field("randomSupplyS", &ProgressRecord::randomSupplyS);
    type.Field("optionS", &ProgressRecord::optionS);
}

void SaveRecords::Describe(Type<SaveRecords>& type) {
    type.Field("s", &SaveRecords::s);
    type.Field("sl", &SaveRecords::sl);
}

}  // namespace vantoria
