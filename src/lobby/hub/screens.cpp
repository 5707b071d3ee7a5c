/*
 * Registers the lobby screens' fields and actions under names, and fills the few screens that do
 * more than switch a root. UIMain passes its buttons on to SocialManager, and UiManage switches
 * two panels independently of each other.
 */
#include "lobby/hub/screens.h"

#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "lobby/asset_rules.h"
#include "services/social/social_manager.h"

namespace vantoria {

void LobbyScreen::Describe(Type<LobbyScreen>& type) {
    type.Field("root", &LobbyScreen::root);
    type.Action("Show", &LobbyScreen::Show);
    type.Action("Hide", &LobbyScreen::Hide);
    type.Check(&LobbyScreen::CheckAsset);
}

// Show and Hide use root without a null test, so the check on the asset is what guards them.
void LobbyScreen::CheckAsset(AssetCheck& check) const {
    RequireRootBelow(check, *this, root.get());
}

void UIMain::Describe(Type<UIMain>& type) {
    // Brings in root, Show, Hide and the root check from LobbyScreen.
    type.Inherit<LobbyScreen>();
    type.Field("txtBestScore", &UIMain::txtBestScore);
    type.Action("ShowAchievement", &UIMain::ShowAchievement);
    type.Action("ShowLeaderboard", &UIMain::ShowLeaderboard);
}

// The score is read once, at the start, and shown as a whole number; a later record does not
// change the text by itself.
void UIMain::OnStart() {
    const auto best = static_cast<int64_t>(User::ins->GetRecordSv(Record::Type::TimeAttakHighScore));
    txtBestScore->SetText(Translate("F1_Best", best));
}

void UIMain::ShowAchievement() {
    SocialManager::Instance->ShowAchievement(SocialType::GPGS);
}

void UIMain::ShowLeaderboard() {
    SocialManager::Instance->ShowAllLeaderboard(SocialType::GPGS);
}

void UiManage::Describe(Type<UiManage>& type) {
    type.Field("beforeFlight", &UiManage::beforeFlight);
    type.Field("Maximum", &UiManage::Maximum);
    type.Action("OnbeforeFlight", &UiManage::OnbeforeFlight);
    type.Action("OffbeforeFlight", &UiManage::OffbeforeFlight);
    type.Action("OnMaximum", &UiManage::OnMaximum);
    type.Action("OffMaximum", &UiManage::OffMaximum);
}

}  // namespace vantoria
