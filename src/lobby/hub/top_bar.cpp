/*
 * Keeps the money bar and the reward badges in step with the player's data. Both draw themselves
 * once at the start and again on events: UITop when money changes, UINew when the news of its own
 * type changes. Neither stores what it shows, so each redraw asks User afresh.
 */
#include "lobby/hub/top_bar.h"

#include "data/balance.h"
#include "data/user.h"
#include "data/widgets/reward_icon_ui.h"
#include "engine/scene/type.h"
#include "engine/ui/layout_group.h"
#include "lobby/asset_rules.h"
#include "lobby/hub/lobby_manager.h"

namespace vantoria {
namespace {

constexpr float kPaddingWithBack = 40, kPaddingWithoutBack = 20;

// None is never waiting, so a badge left at its default type stays hidden. Having no default label
// lets the compiler warn when a new type is not handled.
bool IsWaiting(NewType type) {
    switch (type) {
        case NewType::RankReward: return User::ins->IsNewRankReward();
        case NewType::StarReward: return User::ins->IsNewStarReward();
        case NewType::TimeAttackReward: return User::ins->IsNewTimeAttackReward();
        case NewType::None: break;
    }
    return false;
}

}  // namespace

void UITop::Describe(Type<UITop>& type) {
    type.Field("hlg_left", &UITop::hlg_left);
    type.Field("btnBack", &UITop::btnBack);
    type.Field("riRuby", &UITop::riRuby);
    type.Field("riGold", &UITop::riGold);
    type.Field("useBack", &UITop::useBack);
    type.Action("OnClick_wallet", &UITop::OnClick_wallet);
}

void UITop::OnStart() {
    VantoriaEvent::OnMoneyChanged.Subscribe(*this, &UITop::HandlerMoneyChanged);
    Init();
}

// Needs calling again after useBack changes, as the padding and the back button are set only here.
void UITop::Init() {
    hlg_left->padding.left = useBack ? kPaddingWithBack : kPaddingWithoutBack;
    btnBack->SetActive(useBack);
    HandlerMoneyChanged();
}

void UITop::HandlerMoneyChanged() {
    riGold->UpdateUI(User::ins->GetRewardableSq(Balance::ID_GOLD));
    riRuby->UpdateUI(User::ins->GetRewardableSq(Balance::ID_RUBY));
}

// Needs LobbyManager::ins, so the bar's wallet works only where a lobby is running.
void UITop::OnClick_wallet(int shopType) {
    LobbyManager::ins->ShowShop(shopType);
}

void UINew::Describe(Type<UINew>& type) {
    type.Field("root", &UINew::root);
    type.Field("type", &UINew::type);
    type.Check(&UINew::CheckAsset);
}

void UINew::CheckAsset(AssetCheck& check) const {
    RequireRootBelow(check, *this, root.get());
}

void UINew::OnStart() {
    VantoriaEvent::OnUpdateNew.Subscribe(*this, &UINew::HandlerUpdateNew);
    SetData();
}

void UINew::SetData() {
    root->SetActive(IsWaiting(type));
}

// Badges of other types ignore the event and keep their state.
void UINew::HandlerUpdateNew(NewType changed) {
    if (changed == type) SetData();
}

}  // namespace vantoria
