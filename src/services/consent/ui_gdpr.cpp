/*
 * Asks for data consent where the country calls for it, and stores the answer as JSON in
 * Preferences. CheckGDPR is the entry: it finishes at once, passes, or shows the popup, whose
 * buttons lead on. Complete is where an answer is stored before VantoriaEvent::CompleteGDPR is
 * raised.
 */
#include "services/consent/ui_gdpr.h"

#include "engine/core/letter_case.h"
#include "engine/device/preferences.h"
#include "engine/scene/type.h"
#include "foundation/game_manager.h"
#include "foundation/vantoria_event.h"
#include "foundation/widgets/ui_alert_text.h"
#include "sdk/links.h"
#include "sdk/support_tools.h"

namespace vantoria {

constexpr const char* kConsentKey = "gdpr";

void UIGDPR::GDPR::Describe(Type<GDPR>& type) {
    type.Field("eu", &GDPR::eu);
    type.Field("agree", &GDPR::agree);
}

UIGDPR::GDPR UIGDPR::GDPR::Stored() {
    const Json stored = Json::TryParse(Preferences::Get().GetString(kConsentKey)).value_or(Json());
    // Only a stored 1 counts as yes; a missing or unreadable record gives no for both.
    return {stored["eu"] == Json(1), stored["agree"] == Json(1)};
}

void UIGDPR::Describe(Type<UIGDPR>& type) {
    type.Field("root", &UIGDPR::root);
    type.Field("btnClose", &UIGDPR::btnClose);
    type.Field("btnDisagree", &UIGDPR::btnDisagree);
    type.Field("uiAlertText", &UIGDPR::uiAlertText);
    type.Field("useRemove", &UIGDPR::useRemove);
    type.Field("countryCodes", &UIGDPR::countryCodes);
    type.Action("Show", &UIGDPR::Show);
    type.Action("Hide", &UIGDPR::Hide);
    type.Action("OnClickAgree", &UIGDPR::OnClickAgree);
    type.Action("OnClickDisagree", &UIGDPR::OnClickDisagree);
    type.Action("OnClickPass", &UIGDPR::OnClickPass);
    type.Action("OnClickRemove", &UIGDPR::OnClickRemove);
    type.Action("OnClickPrivacyPolicyDetail", &UIGDPR::OnClickPrivacyPolicyDetail);
}

void UIGDPR::OnCreate() {
    btnClose->SetActive(false);
    btnDisagree->SetActive(useRemove);
    Hide();
}

void UIGDPR::CheckGDPR() {
    // An existing record ends the check, whatever it says.
    if (Preferences::Get().HasKey(kConsentKey)) return VantoriaEvent::CompleteGDPR();
    const std::string country = LowerCase(Kelvro::NativeCountryCode::GetCountryCode());
    // Both sides are lowered, so "DE" in the list matches "de". An unknown country is treated like
    // one that is not listed.
    if (country.empty() || std::ranges::count(countryCodes, country, LowerCase) == 0) return OnClickPass();
    // Filled in before the popup shows, because OnClickAgree changes only agree.
    gdpr = {.eu = 1, .agree = 0};
    Show();
}

void UIGDPR::OnClickPass() {
    gdpr = {};
    Complete();
}

void UIGDPR::OnClickAgree() {
    Hide();
    // With useRemove, agreeing just closes the popup; nothing is stored and no event is raised.
    if (useRemove) return;
    gdpr.agree = 1;
    Complete();
}

void UIGDPR::Complete() {
    // Stored first, so a listener that calls Stored() sees the new answer.
    Preferences::Get().SetString(kConsentKey, WriteRecord(gdpr).Dump());
    VantoriaEvent::CompleteGDPR();
}

void UIGDPR::OnClickDisagree() {
    if (useRemove) return uiAlertText->Show();
    // Nothing is stored on this path, so the next start asks again.
    GameManager::Instance->GameQuit();
}

void UIGDPR::OnClickRemove() {
    // Without the record, the next CheckGDPR decides afresh by country.
    Preferences::Get().DeleteKey(kConsentKey);
    GameManager::Instance->GameQuit();
}

void UIGDPR::OnClickPrivacyPolicyDetail() {
    Kelvro::OpenPage(GameManager::Instance->quorvelSettings.gdprAndroidURL);
}

}  // namespace vantoria
