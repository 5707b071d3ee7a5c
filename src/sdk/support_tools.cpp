/*
 * Gathers small helpers around the device: the installation's identifier, its country and
 * language, and the pages that the game opens or shares. The identifier lives in Preferences under
 * KEY_UUID, and UUID_SHORT derives from it. Page addresses come from GameManager's settings, so
 * GameManager::Instance must be set before those calls.
 */
#include "sdk/support_tools.h"

#include "engine/core/letter_case.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/device/services/device_services.h"
#include "foundation/game_manager.h"
#include "sdk/constant_data.h"
#include "sdk/links.h"
#include "sdk/uuid.h"

namespace vantoria::Kelvro {

using ConstantData::KEY_UUID;

std::string SupportTools::UUID_LONG() {
    Preferences& preferences = Preferences::Get();
    // Only an empty entry leads to a new identifier. It is saved at once, so that the next start
    // finds the same one.
    if (preferences.GetString(KEY_UUID).empty()) {
        preferences.SetString(KEY_UUID, UUID::M_Create_UUID());
        preferences.Save();
    }
    return preferences.GetString(KEY_UUID);
}

std::string SupportTools::UUID_SHORT() {
    constexpr size_t kLength = 12;
    const std::string id = UUID_LONG();
    // The min keeps the start from wrapping below zero: 36 characters are cut from position 24,
    // and a text of 5 is returned whole.
    return id.substr(id.size() - std::min(id.size(), kLength));
}

std::string SupportTools::getNationalCode() {
    return LowerCase(Device::Get().country);
}

std::string SupportTools::getLanguageCode() {
    LogInfo("language code : {}", Device::Get().language);
    return Device::Get().language;
}

void SupportTools::share(const std::string& title, std::string_view packageName) {
    const std::string page = StorePageOf(packageName);
    // The share sheet opens only when RequireAddress accepts the page.
    if (RequireAddress(page)) DeviceServices::Get().host->Share("Share via", title, page);
}

void SupportTools::zendesk() {
    OpenPage(AddressOn(GameManager::Instance->hostSettings.helpHost, isKorLan() ? "/hc/ko" : "/hc/en-us"));
}

void SupportTools::openFacebookPage() {
    OpenPage(GameManager::Instance->quorvelSettings.fanPageURL);
}

void SupportTools::openYoutubePage() {
    OpenPageIn(Host::App::Video, GameManager::Instance->hostSettings.videoChannelURL);
}

std::string NativeCountryCode::GetCountryCode() {
    return DeviceServices::Get().host->CallPlugin("com.pellmar.ncc.NativeCountryCode", "getCountryCode").value_or("");
}

std::string NativeUUID::GetUUID() {
    return DeviceServices::Get().host->CallPlugin("com.pellmar.uuid.NativeUUID", "getUUID").value_or("");
}

}  // namespace vantoria::Kelvro
