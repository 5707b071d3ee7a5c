/*
 * Leads the player from the first screen to the lobby through a chain of callbacks. The terms come
 * first, then the consent, the save, the sign-in, the cloud, the achievements, the tracking
 * question and the advertisements, and last a short pause. OnStart subscribes to the events that
 * link some of these steps, while the others are handed to a service as its callback through Then.
 */
#include "app/intro_manager.h"

#include "data/user.h"
#include "engine/device/preferences.h"
#include "engine/device/services/device_services.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "foundation/game_manager.h"
#include "lobby/asset_rules.h"
#include "sdk/constant_data.h"
#include "sdk/more/more_popup.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/consent/tracking.h"
#include "services/consent/ui_gdpr.h"
#include "services/consent/ui_terms.h"
#include "services/social/cloud_save.h"
#include "services/social/social_manager.h"

namespace vantoria {
namespace {

// Time for the first advertisements and the catalogue to arrive.
constexpr float kSecondsBeforeLobby = 2;

}  // namespace

void IntroManager::Describe(Type<IntroManager>& type) {
    type.Field("uiInit", &IntroManager::uiInit);
    type.Field("uiLoading", &IntroManager::uiLoading);
    type.Field("txtLoding", &IntroManager::txtLoding);
    type.Field("uiTerms", &IntroManager::uiTerms);
    type.Field("uiGDPR", &IntroManager::uiGDPR);
    type.Action("InitAds", &IntroManager::InitAds);
    type.Action("MoveLobby", &IntroManager::MoveLobby);
    type.Check(&IntroManager::CheckAsset);
}

void IntroManager::CheckAsset(AssetCheck& check) const {
    // The checks below dereference these fields, so they cannot go on when one is missing.
    if (!check.Require(uiInit && uiLoading && txtLoding && uiTerms && uiGDPR, "every field must be set")) return;
    for (const Object* gate : {&uiTerms->object(), &uiGDPR->object()}) {
        // OnCreate switches off both views, and a gate inside one of them would vanish with it,
        // leaving the player nothing to answer.
        const bool getsHidden = gate->IsWithin(*uiInit) || gate->IsWithin(*uiLoading);
        check.Require(!getsHidden, "{} lies in a view that is hidden while it waits for the player", gate->name);
        RequireActiveAtLoad(check, *gate);
    }
    check.Require(!uiGDPR->useRemove, "with useRemove set, agreeing would never end the consent gate");
}

void IntroManager::OnCreate() {
    FirebaseManager::LogEventUniqueWithEventId(FirebaseManager::TitleOpen);
    uiInit->SetActive(false);
    uiLoading->SetActive(false);
}

void IntroManager::OnStart() {
    // All subscriptions come before CheckTerms, which may report at once when the terms were
    // accepted earlier; the chain would stop if nobody listened yet.
    VantoriaEvent::OnCompleteTerms.Subscribe(*this, [this] { uiGDPR->CheckGDPR(); });
    VantoriaEvent::OnCompleteGDPR.Subscribe(*this, &IntroManager::LoadSaveAndSignIn);
    RequestTrackingAuthorizationPlugin::OnRequestTA.Subscribe(*this, &IntroManager::StartAdvertising);
    // A second way into the lobby, beside the end of Finish.
    Kelvro::MoreEvent::OnStart.Subscribe(*this, &IntroManager::MoveLobby);
    txtLoding->SetText("");
    uiTerms->CheckTerms();
}

void IntroManager::LoadSaveAndSignIn() {
    uiInit->SetActive(false);
    uiLoading->SetActive(true);
    // Comes before the sign-in, because the steps after it read the user's data.
    User::ins->Init();
    SocialManager::Instance->Login(SocialType::GPGS, Then(&IntroManager::RestoreFromCloud));
}

void IntroManager::RestoreFromCloud() {
    // A user who already has an id needs nothing from the cloud. Otherwise the restore runs first,
    // and the chain goes on whatever it reports, since Then ignores a callback's arguments.
    if (!User::ins->s.uid.empty()) return CheckAchievements();
    CloudSave::RestoreOrCreateUser(Then(&IntroManager::CheckAchievements));
}

void IntroManager::CheckAchievements() {
    const GameServiceSettings& settings = GameManager::Instance->gameServiceSettings;
    SocialManager& social = *SocialManager::Instance;
    social.SetLeaderboardId(settings.leaderboardId);
    social.SetAchievement(settings.achievements);

    std::vector<std::string> earned;
    // Lists all areas up to the player's, not just the newest: for area 3 that is area_1_clear,
    // area_2_clear and area_3_clear, and for 0 the list is empty.
    for (int area = 1; area <= User::ins->GetArea(); ++area) earned.push_back(fmt::format("area_{}_clear", area));
    social.CheckCompleteAchievement(std::move(earned), Then(&IntroManager::InitAds));
}

// Does not go on by itself. The answer arrives through OnRequestTA, which OnStart has tied to
// StartAdvertising.
void IntroManager::InitAds() {
    RequestTrackingAuthorizationPlugin::RequestTrackingAuthorization();
}

void IntroManager::StartAdvertising(bool mayTrack) {
    // Set before the advertising service starts, so that the player's answer holds from its first
    // request.
    FacebookManager::SetAdvertiserTrackingEnabled(mayTrack);
    DeviceServices::Get().advertising->Initialize([self = Ref(this)] {
        // The service may answer after the intro's scene is gone, and a routine cannot be run on a
        // destroyed component.
        if (!self) return;
        AdsManager::Instance->Init();
        self->Run(self->Finish());
    });
}

Routine IntroManager::Finish() {
    using Kelvro::ConstantData::KEY_FIRST_OPEN;
    co_await Seconds{kSecondsBeforeLobby};
    txtLoding->SetTerm("LoadingComplete");
    const bool mayPromote = Kelvro::MoreManager::Instance().isMoreViewOk();
    // The key is left alone only when it is already set and promotion is allowed.
    if (Preferences::Get().GetInt(KEY_FIRST_OPEN) == 0 || !mayPromote) Preferences::Get().SetInt(KEY_FIRST_OPEN, 1);
    MoveLobby();
}

void IntroManager::MoveLobby() {
    World::Get().LoadSceneAsync(kLobbyScene);
}

}  // namespace vantoria
