/*
 * Decides whether the player has to accept the terms, and keeps the answer as one record in the
 * preferences. CheckTerms finishes at once when a record exists, opens the screen on a Korean
 * device, and elsewhere fills in every consent itself. Toggles change only the terms in memory and
 * then refresh the start button. Both ways of accepting meet in OnClickStart, which stores the
 * record before it raises CompleteTerms.
 */
#include "services/consent/ui_terms.h"

#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "foundation/game_manager.h"
#include "foundation/vantoria_event.h"
#include "sdk/links.h"

namespace vantoria {

constexpr const char* kTermsKey = "terms";

void UITerms::Terms::Describe(Type<Terms>& type) {
    type.Field("termsService", &Terms::termsService);
    type.Field("privacyPolicy", &Terms::privacyPolicy);
    type.Field("push", &Terms::push);
    type.Field("nightPush", &Terms::nightPush);
}

void UITerms::Describe(Type<UITerms>& type) {
    type.Field("root", &UITerms::root);
    type.Field("btnStart", &UITerms::btnStart);
    type.Action("OnClickStart", &UITerms::OnClickStart);
    type.Action("OnToggleTermsService", &UITerms::OnToggleTermsService);
    type.Action("OnTogglePrivacyPolicy", &UITerms::OnTogglePrivacyPolicy);
    type.Action("OnToggleNightPush", &UITerms::OnToggleNightPush);
    type.Action("OnClickTermsServiceDetail", &UITerms::OnClickTermsServiceDetail);
    type.Action("OnClickPrivacyPolicyDetail", &UITerms::OnClickPrivacyPolicyDetail);
    type.Check(&UITerms::CheckAsset);
}

void UITerms::CheckAsset(AssetCheck& check) const {
    // The terms start as all 0, so a toggle that starts on would show a consent that they do not
    // hold.
    for (const Toggle* toggle : object().GetAllInChildren<Toggle>(Inactive::Included)) {
        check.Require(!toggle->isOn(), "{} must start off, as the record does", toggle->object().name);
    }
}

void UITerms::OnCreate() {
    root->SetActive(false);
    CheckStart();
}

void UITerms::CheckTerms() {
    // The key alone counts: whoever has a record is not asked again, whatever it says.
    if (Preferences::Get().HasKey(kTermsKey)) return VantoriaEvent::CompleteTerms();
    terms = {};
    if (Device::Get().language == "ko") return root->SetActive(true);
    terms = {1, 1, 1, 1};
    OnClickStart();
}

void UITerms::OnClickStart() {
    root->SetActive(false);
    Preferences::Get().SetString(kTermsKey, WriteRecord(terms).Dump());
    VantoriaEvent::CompleteTerms();
}

void UITerms::OnToggleTermsService(bool isOn) {
    // One toggle answers for both fields, as 1 or 0.
    terms.termsService = terms.push = isOn;
    CheckStart();
}

void UITerms::OnTogglePrivacyPolicy(bool isOn) {
    terms.privacyPolicy = isOn;
    CheckStart();
}

void UITerms::OnToggleNightPush(bool isOn) {
    terms.nightPush = isOn;
    CheckStart();
}

void UITerms::CheckStart() {
    // The push fields do not matter here: termsService 1 with privacyPolicy 0 keeps the button
    // off, whatever they are.
    btnStart->interactable = terms.IsCheckRequired();
}

void UITerms::OnClickTermsServiceDetail() {
    Kelvro::OpenPage(GameManager::Instance->quorvelSettings.termsServiceURL);
}

void UITerms::OnClickPrivacyPolicyDetail() {
    Kelvro::OpenPage(GameManager::Instance->quorvelSettings.privacyPolicyURL);
}

}  // namespace vantoria
