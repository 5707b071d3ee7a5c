/*
 * Shows the player's settings and puts each change into effect at once. OnStart fills the controls
 * from the saved record and applies sound and picture quality, then hides the root, so the
 * settings work even if the screen is never opened. After that the control handlers write to the
 * same record, which Options looks up afresh on every call. Sign-in and cloud transfers raise the
 * loading cover and finish in a callback, which reaches the screen through a Ref because it may be
 * gone by then.
 */
#include "lobby/options/ui_option.h"

#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/audio/audio.h"
#include "engine/device/screen.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/game_manager.h"
#include "foundation/widgets/notices.h"
#include "lobby/asset_rules.h"
#include "lobby/options/support.h"
#include "sdk/links.h"
#include "services/consent/ui_gdpr.h"
#include "services/social/cloud_save.h"
#include "services/social/social_manager.h"

namespace vantoria {
namespace {

struct ResolutionChoice {
    std::string_view term;
    float divisor;
};
// The order here is the order of the dropdown, so an index from it picks a row directly. The
// record stores the divisor and not the index; if a number here changes, a record saved with the
// old one no longer matches any row.
constexpr std::array<ResolutionChoice, 3> kResolutions{{{"HighRes", 1.1F}, {"MediumRes", 1.3F}, {"LowRes", 1.8F}}};

// Looked up each time, as loading from the cloud replaces the record.
OptionRecord& Options() {
    return *User::ins->sl.optionS;
}

// The option is a reference into the live record, so the assignment is what SaveLocal then writes.
// On sets the mixer to 0 decibels, which is unchanged level and not silence; off uses
// kMutedDecibels.
void SwitchSound(bool& option, std::string_view volume, bool on) {
    option = on;
    Audio::Get().SetMixerVolume(volume, on ? 0 : kMutedDecibels);
    User::ins->SaveLocal();
}

}  // namespace

void UiOption::Describe(Type<UiOption>& type) {
    type.Inherit<LobbyScreen>();
    type.Field("rootLoading", &UiOption::rootLoading);
    type.Field("uiGDPR", &UiOption::uiGDPR);
    type.Field("uiSupport", &UiOption::uiSupport);
    type.Field("uiHelp", &UiOption::uiHelp);
    type.Field("drop_lang", &UiOption::drop_lang);
    type.Field("drop_Res", &UiOption::drop_Res);
    type.Field("sld_resolution", &UiOption::sld_resolution);
    type.Field("tgl_bgm", &UiOption::tgl_bgm);
    type.Field("tgl_sfx", &UiOption::tgl_sfx);
    type.Field("txtUserId", &UiOption::txtUserId);
    type.Field("btnGDPR", &UiOption::btnGDPR);
    type.Field("btnGPGSLogin", &UiOption::btnGPGSLogin);
    type.Field("btnGPGSLogout", &UiOption::btnGPGSLogout);
    type.Field("rootCloud", &UiOption::rootCloud);

    type.Action("Show", &UiOption::Show);
    type.Action("Hide", &UiOption::Hide);
    type.Action("OnToggle_toggleBgm", &UiOption::OnToggle_toggleBgm);
    type.Action("OnToggle_toggleSfx", &UiOption::OnToggle_toggleSfx);
    type.Action("OnValChanged_language", &UiOption::OnValChanged_language);
    type.Action("OnValChanged_Res", &UiOption::OnValChanged_Res);
    type.Action("OnChangeSlider", &UiOption::OnChangeSlider);
    type.Action("OnClickUserIdCopy", &UiOption::OnClickUserIdCopy);
    type.Action("OnClickGDPR", &UiOption::OnClickGDPR);
    type.Action("OnClickFanPage", &UiOption::OnClickFanPage);
    type.Action("OnClickHelp", &UiOption::OnClickHelp);
    type.Action("OnClickSupport", &UiOption::OnClickSupport);
    type.Action("OnClickSocialLogin", &UiOption::OnClickSocialLogin);
    type.Action("OnClickSocialLogout", &UiOption::OnClickSocialLogout);
    type.Action("OnClickSaveCloud", &UiOption::OnClickSaveCloud);
    type.Action("OnClickLoadCloud", &UiOption::OnClickLoadCloud);
    type.Check(&UiOption::CheckStart);
}

// OnStart is what applies the saved sound and picture quality, so the object has to be active when
// the scene loads rather than when the player first opens the options.
void UiOption::CheckStart(AssetCheck& check) const {
    RequireActiveAtLoad(check, object());
}

void UiOption::OnCreate() {
    rootLoading->SetActive(false);
    btnGDPR->SetActive(false);
}

void UiOption::OnStart() {
    SetUpLanguages();
    SetUpPicture();
    SetUpSound();
    txtUserId->SetText(User::ins->GetShortUserId());
    const UIGDPR::GDPR consent = UIGDPR::GDPR::Stored();
    // The button appears only when the stored consent has both values at 1; any other combination
    // leaves it hidden, as OnCreate set it.
    btnGDPR->SetActive(consent.eu == 1 && consent.agree == 1);
    // Set only after the controls are filled, since until then OnValChanged_language ignores
    // calls. The root is hidden last, once everything in it is set up.
    isInited = true;
    root->SetActive(false);
}

void UiOption::SetUpLanguages() {
    const auto& languages = Localization::kLanguages;
    std::vector<std::string> names;
    names.reserve(languages.size());
    // Each name is translated with its own language's code, so the list shows every language in
    // its own words. The names keep the order of kLanguages, which lets OnValChanged_language use
    // the dropdown index as it comes.
    for (const Language& each : languages) names.push_back(Localization::Get().Translate("LangName", each.code));
    drop_lang->SetOptions(std::move(names));

    const auto shown = std::ranges::find(languages, Localization::Get().language(), &Language::name);
    drop_lang->SetValue(static_cast<int>(shown - languages.begin()));
}

void UiOption::SetUpPicture() {
    std::vector<std::string> names;
    names.reserve(std::size(kResolutions));
    for (const ResolutionChoice& choice : kResolutions) names.push_back(Translate(choice.term));
    drop_Res->SetOptions(std::move(names));

    // A saved 1.3 selects index 1, "MediumRes". The match is exact, so a value that equals none of
    // the divisors leaves the dropdown as it was.
    const auto saved = std::ranges::find(kResolutions, Options().res, &ResolutionChoice::divisor);
    if (saved != kResolutions.end()) drop_Res->SetValue(static_cast<int>(saved - kResolutions.begin()));
    sld_resolution->SetValue(Options().Resolution);
    // Reads the value back from the slider, so what is applied and recorded is what the slider now
    // holds. The direct call sets the quality without relying on SetValue to report a change.
    OnChangeSlider(sld_resolution->value());
}

void UiOption::SetUpSound() {
    tgl_bgm->SetIsOn(Options().bgm);
    tgl_sfx->SetIsOn(Options().sfx);
    // Calls the handlers directly, so that the mixer follows the record even where a toggle
    // already stood at the saved value. They write the same values back and save.
    OnToggle_toggleBgm(Options().bgm);
    OnToggle_toggleSfx(Options().sfx);
}

void UiOption::Show() {
    // The achievements and the leaderboard sign in by themselves.
    ShowAccount();
    root->SetActive(true);
}

void UiOption::Hide() {
    // Dragging the slider changes the record without saving it, so closing the screen is what
    // stores the last position.
    User::ins->SaveLocal();
    root->SetActive(false);
}

// Login and logout are never shown together, and the cloud buttons are there only while signed in.
// It runs on enabling, on Show and after each login or logout, as the state can change elsewhere.
void UiOption::ShowAccount() {
    const bool isSignedIn = SocialManager::Instance->IsLogin();
    btnGPGSLogin->SetActive(!isSignedIn);
    btnGPGSLogout->SetActive(isSignedIn);
    rootCloud->SetActive(isSignedIn);
}

void UiOption::OnToggle_toggleBgm(bool on) {
    SwitchSound(Options().bgm, "bgmVol", on);
}

void UiOption::OnToggle_toggleSfx(bool on) {
    SwitchSound(Options().sfx, "sfxVol", on);
}

void UiOption::OnValChanged_language(int i) {
    // Filling the dropdown during OnStart must not count as a choice, or setting up the screen
    // could reload the lobby.
    if (!isInited) return;
    Options().lang = Localization::kLanguages.at(i).name;
    Localization::Get().SetLanguage(Options().lang);
    // Saved before the lobby is loaded again. The reload rebuilds the scene, so texts that were
    // set once at start are made anew in the chosen language.
    User::ins->SaveLocal();
    World::Get().LoadScene(kLobbyScene);
}

void UiOption::OnValChanged_Res(int i) {
    Options().res = kResolutions.at(i).divisor;
    GameManager::Instance->ApplyResolution(Options().res);
    User::ins->SaveLocal();
}

// Takes effect while the slider moves, so it leaves saving to Hide rather than writing at each
// step.
void UiOption::OnChangeSlider(float v) {
    Options().Resolution = v;
    Screen::Get().qualityScale = v;
}

void UiOption::OnClickUserIdCopy() {
    CopyUserId();
}

void UiOption::OnClickGDPR() {
    uiGDPR->Show();
}

void UiOption::OnClickFanPage() {
    Kelvro::OpenPage(GameManager::Instance->quorvelSettings.fanPageURL);
}

void UiOption::OnClickHelp() {
    uiHelp->Show();
}

void UiOption::OnClickSupport() {
    uiSupport->Show();
}

void UiOption::OnClickSocialLogin() {
    rootLoading->SetActive(true);
    SocialManager::Instance->Login(SocialType::GPGS, [screen = Ref<UiOption>(this)](bool isSuccess) {
        // Comes before the screen test, because the work after a sign-in has to be done even if
        // the player has left the options.
        if (isSuccess) CloudSave::AfterSignIn();
        if (!screen) return;
        screen->ShowAccount();
        screen->EndWait(isSuccess);
    });
}

void UiOption::OnClickSocialLogout() {
    SocialManager::Instance->Logout();
    ShowAccount();
}

void UiOption::OnClickSaveCloud() {
    // The alert only asks; the transfer starts when the player confirms. Loading works the same
    // way, as it replaces the local record.
    ShowAlertOf("SaveCloudMsg", [this] { SaveCloud(); });
}

void UiOption::OnClickLoadCloud() {
    ShowAlertOf("LoadCloudMsg", [this] { LoadCloud(); });
}

void UiOption::SaveCloud() {
    rootLoading->SetActive(true);
    CloudSave::SaveByHand([screen = Ref<UiOption>(this)](bool isSuccess) {
        if (screen) screen->EndWait(isSuccess);
    });
}

void UiOption::LoadCloud() {
    rootLoading->SetActive(true);
    CloudSave::LoadByHand([screen = Ref<UiOption>(this)](bool isSuccess) {
        // Success restarts from the splash, so that everything is built from the loaded record,
        // and the loading cover stays up until then. It does not depend on the screen still being
        // there. Only a failure returns to the options.
        if (isSuccess) return GameManager::Instance->MoveSplash();
        if (screen) screen->EndWait(false);
    });
}

void UiOption::EndWait(bool isSuccess) {
    ShowToastOf(isSuccess ? "Complete" : "Fail");
    rootLoading->SetActive(false);
}

}  // namespace vantoria
