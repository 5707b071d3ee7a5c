/*
 * Turns levels into ranks, and ranks into icons and rewards, and lists the weapons of automatic
 * vehicles. Rank::Icon goes through DB::ins, so the DB component has to exist before an icon is
 * asked for. DB joins a folder from its described fields with a name to find the sprite.
 */
#include "data/db.h"

#include "data/template_ids.h"
#include "engine/scene/type.h"

namespace vantoria {

std::string LevelText(int lv) {
    return fmt::format("LV.{}", lv);
}

// The division drops the remainder, so levels 0 to 2 are rank 1 and 3 to 5 are rank 2. From level
// 60 on (60 / 3 + 1 = 21) the rank stays at RANK_COUNT.
int Rank::LvToRank(int lv) {
    return std::min(lv / RANK_DIVIDER + 1, RANK_COUNT);
}

// The lowest level that LvToRank puts in the rank: 3 for rank 2, 60 for rank 21. Rank 1 would come
// out as 0 and is raised to 1.
int Rank::UnlockLvOfRank(int rank) {
    return std::max(1, (rank - 1) * RANK_DIVIDER);
}

Sprite Rank::Icon(int rank) {
    // The number is padded to two digits, so rank 3 looks for "lv_03"; a rank above 21 shows the
    // icon of rank 21.
    return DB::ins->GetRankIcon(fmt::format("lv_{:02}", std::min(rank, RANK_COUNT)));
}

// The reward is the same for each rank accepted, and the range goes on past the 21 ranks that
// LvToRank can return.
Rewardable::Q Rank::GetRewardableQ(int rank) {
    constexpr int kRanksWithBonus = 30;
    if (rank < 1 || rank > kRanksWithBonus) throw Error("there is no rank {}", rank);
    return {"rankMachineGunDmgMulti", 10};
}

void DB::Describe(Type<DB>& type) {
    type.Field("dbRankIcon", &DB::dbRankIcon);
    type.Field("dbPeopleIcon", &DB::dbPeopleIcon);
}

// A second application object is on its way out, and must not take the place of the first one's.
void DB::OnCreate() {
    if (!ins || !object().isDoomed()) ins = this;
}

Sprite DB::GetRankIcon(std::string_view name) const {
    return Sprite::Find(fmt::format("{}/{}", dbRankIcon, name));
}

Sprite DB::GetPeopleIcon(std::string_view name) const {
    return Sprite::Find(fmt::format("{}/{}", dbPeopleIcon, name));
}

// The array's size is fixed here and in the header, so a new entry needs both raised. With fewer
// entries than the size, the rest would be blank ones with an empty id.
const std::array<DbVehicleParts::PartMeta, 12> DbVehicleParts::metas{{
    {"mGun_0_0", PartType::Weapon, PartSize::Small, HudButton::Weapon0},
    {"mGun_1_0", PartType::Weapon, PartSize::Medium, HudButton::Weapon0},
    {"mGun_2_0", PartType::Weapon, PartSize::Large, HudButton::Weapon0},
    {"gMissile_0_0", PartType::Weapon, PartSize::Small, HudButton::Weapon1},
    {"SniperGun_0_0", PartType::Weapon, PartSize::Small, HudButton::Weapon1},
    {"shotGun_0_0", PartType::Weapon, PartSize::Small, HudButton::Weapon1},
    {"gMissile_1_0", PartType::Weapon, PartSize::Medium, HudButton::Weapon1},
    {"SniperGun_1_0", PartType::Weapon, PartSize::Medium, HudButton::Weapon1},
    {"shotGun_1_0", PartType::Weapon, PartSize::Medium, HudButton::Weapon1},
    {"gMissile_2_0", PartType::Weapon, PartSize::Large, HudButton::Weapon1},
    {"SniperGun_2_0", PartType::Weapon, PartSize::Large, HudButton::Weapon1},
    {"shotGun_2_0", PartType::Weapon, PartSize::Large, HudButton::Weapon1},
}};

std::vector<std::string> DbVehicleParts::PartMeta::GetIds() {
    std::vector<std::string> ids = TemplateIds("Parts");
    // Puts an empty id ahead of the template names, so the list has an entry even without
    // templates.
    ids.emplace(ids.begin());
    return ids;
}

}  // namespace vantoria
