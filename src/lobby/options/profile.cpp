/*
 * Shows the player's rank, level, experience and nickname, and lists the classes with their
 * rewards. UiPlayerInfo subscribes to user changes and calls the virtual Redraw, which
 * UiPlayerProfile extends with the class list and its bar. Each LICClassInfo row draws itself from
 * its rank when it is enabled, and again after a claim. Nicknames are filtered while being typed
 * and checked for bad words before User gets them.
 */
#include "lobby/options/profile.h"

#include "data/balance.h"
#include "data/db.h"
#include "data/user.h"
#include "engine/core/number_text.h"
#include "engine/core/word_characters.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/pool_system.h"
#include "foundation/util_manager.h"
#include "foundation/widgets/notices.h"
#include "lobby/asset_rules.h"
#include "lobby/stage_map/milestones.h"

namespace vantoria {
namespace {

// Places in poolClass->poolDatas; they must follow the order of the templates there.
constexpr int kClassRow = 0, kClassIcon = 1;

}  // namespace

void UiPlayerInfo::Describe(Type<UiPlayerInfo>& type) {
    type.Field("imgClassIcon", &UiPlayerInfo::imgClassIcon);
    type.Field("txtNick", &UiPlayerInfo::txtNick);
    type.Field("txtLv", &UiPlayerInfo::txtLv);
    type.Field("imgLvXpBar", &UiPlayerInfo::imgLvXpBar);
    type.Field("txtLvXp", &UiPlayerInfo::txtLvXp);
}

// Redraw is virtual, so both the subscription and the first call reach the override of a derived
// class.
void UiPlayerInfo::OnStart() {
    VantoriaEvent::OnUserInfoChanged.Subscribe(*this, &UiPlayerInfo::Redraw);
    Redraw();
}

void UiPlayerInfo::Redraw() {
    const User& user = *User::ins;
    const Balance& tables = *Balance::ins;
    const int lv = user.GetLv();
    imgClassIcon->sprite = Rank::Icon(user.GetRank());
    txtLv->SetText(LevelText(lv));
    txtNick->SetText(user.s.nick);
    // The top level has no next one to measure against, so this returns before lv + 1 is looked
    // up.
    if (lv == tables.MaxLv()) {
        imgLvXpBar->fillAmount = 1;
        return txtLvXp->SetText("MAX");
    }
    const int start = tables.LvToStartXp(lv);
    // Both count from the start of the level. If level 3 starts at 200 and level 4 at 500, 350 XP
    // is 150 of 300, and the bar stands at half.
    const int earned = user.GetXp() - start, needed = tables.LvToStartXp(lv + 1) - start;
    imgLvXpBar->fillAmount = InverseLerp(0, needed, earned);
    txtLvXp->SetText(AmountText(earned) + "/" + AmountText(needed));
}

void UiPlayerProfile::Describe(Type<UiPlayerProfile>& type) {
    type.Inherit<UiPlayerInfo>();
    type.Field("root", &UiPlayerProfile::root);
    type.Field("poolClass", &UiPlayerProfile::poolClass);
    type.Field("ipfNick", &UiPlayerProfile::ipfNick);
    type.Field("imgClassExpBar", &UiPlayerProfile::imgClassExpBar);
    type.Action("Show", &UiPlayerProfile::Show);
    type.Action("Hide", &UiPlayerProfile::Hide);
    type.Action("OnValueChangedNickname", &UiPlayerProfile::OnValueChangedNickname);
    type.Action("OnEndEditNickname", &UiPlayerProfile::OnEndEditNickname);
    type.Check(&UiPlayerProfile::CheckAsset);
}

void UiPlayerProfile::CheckAsset(AssetCheck& check) const {
    RequireRootBelow(check, *this, root.get());
    // A field with another limit would let the player enter a nickname that is cut at the next
    // load, or stop short of the length allowed.
    check.Require(ipfNick && ipfNick->characterLimit == ProfileRecord::kNickCharacterLimit,
                  "the nickname field must take the {} characters that a loaded nickname is cut to",
                  ProfileRecord::kNickCharacterLimit);
    // Returns here, as the loop below would otherwise go through a missing pool.
    if (!check.Require(poolClass && poolClass->poolDatas.size() == 2, "its pool needs a class row and an icon")) return;
    for (const auto& list : poolClass->poolDatas) RequireRowTemplate(check, list.prefab.get(), list.root.get());
}

void UiPlayerProfile::Redraw() {
    UiPlayerInfo::Redraw();
    ListClasses();
    const int lv = User::ins->GetLv();
    // Level 1 shows an empty bar; from there it is the level's share of the highest, so 25 of 50
    // fills half.
    imgClassExpBar->fillAmount = lv == 1 ? 0 : InverseLerp(0, Balance::ins->MaxLv(), lv);
}

// Runs on each redraw, so the old rows and icons are cleared first or they would pile up.
void UiPlayerProfile::ListClasses() {
    poolClass->Clear();
    for (int rank = 1; rank <= Rank::RANK_COUNT; ++rank) {
        Object& row = *poolClass->GetUIObjectFromPool(kClassRow);
        // The rank goes in before the row is switched on, because OnEnable draws the card from it.
        row.Get<LICClassInfo>()->SetRank(rank);
        row.SetActive(true);

        Object& icon = *poolClass->GetUIObjectFromPool(kClassIcon);
        icon.Get<Image>()->sprite = Rank::Icon(rank);
        icon.SetActive(true);
    }
}

// Writes the filtered text back into the field, letting dots and hyphens through besides word
// characters.
void UiPlayerProfile::OnValueChangedNickname(const std::string& text) {
    ipfNick->SetText(KeepWordCharacters(text, ".-"));
}

// Empty text changes nothing. A bad word brings a message and leaves the text in the field to be
// corrected; an accepted name clears the field and goes to User.
void UiPlayerProfile::OnEndEditNickname(std::string text) {
    if (text.empty()) return;
    if (UtilManager::Instance->IsExistBadWord(text)) return ShowToastOf("ExistBadWordMsg");
    ipfNick->SetText("");
    User::ins->UpdateNick(std::move(text));
}

// Waits for the end of the frame, so that the widths are read after that frame's layout.
Routine UiPlayerProfile::MoveScroll(Ref<ScrollView> view, Ref<RectTransform> target, float seconds) {
    co_await EndOfFrame{};
    const float range = view->content->rect().width - RectTransform::Of(view->object()).rect().width;
    // Content that fits the view has nowhere to scroll, and a range of 0 must not reach the
    // division.
    if (range <= 0) co_return;
    // With content 1500 wide in a view of 500, the range is 1000: a target at 400 gives 0.4, and
    // one at 1300 is held to 1, the end of the content.
    const float goal = std::min(1.0F, target->localPosition().x / range);
    TweenValue(view->object(), 0, goal, seconds, [view](float position) { view->SetNormalizedPosition(position); });
}

void LICClassInfo::Describe(Type<LICClassInfo>& type) {
    type.Field("imgRankIcon", &LICClassInfo::imgRankIcon);
    type.Action("GetReward", &LICClassInfo::GetReward);
}

// Gives null for a rank without a reward, which both callers allow for. The pointer leads into
// Balance's own rows, so it should not be kept.
const RankRewardRow* LICClassInfo::rankReward() const {
    const auto& rows = Balance::ins->rankRewards;
    const auto found = std::ranges::find(rows, rank, &RankRewardRow::rank);
    return found == rows.end() ? nullptr : &*found;
}

void LICClassInfo::Init() {
    const User& user = *User::ins;
    const RankRewardRow* row = rankReward();
    imgRankIcon->sprite = Rank::Icon(rank);
    // The last two arguments say whether the player has reached the rank and whether its reward is
    // taken. The row is tested first, since without one there is nothing to ask about.
    object().Get<MilestoneCard>()->Show(LevelText(Rank::UnlockLvOfRank(rank)), row, user.GetRank() >= rank,
                                        row && user.IsGetRankReward(*row));
}

void LICClassInfo::GetReward() {
    const RankRewardRow* row = rankReward();
    if (!row) return;
    User::ins->AddGetRankReward(*row);
    // Draws the card again, so that it shows the reward's state after the claim.
    Init();
}

}  // namespace vantoria
