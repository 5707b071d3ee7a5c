/*
 * Registers the fields of four settings structs with the engine's type description, each under a
 * string equal to its member's name. There is no logic and no check here: a URL or id that is
 * given no value stays an empty string.
 */
#include "foundation/settings.h"

#include "engine/scene/type.h"

namespace vantoria {

void GameSettings::Describe(Type<GameSettings>& type) {
    type.Field("storeAndroidURL", &GameSettings::storeAndroidURL);
    type.Field("storeIOSURL", &GameSettings::storeIOSURL);
}

// A new member needs a line of its own here, or the type description does not know it.
void QuorvelSettings::Describe(Type<QuorvelSettings>& type) {
    type.Field("gameId", &QuorvelSettings::gameId);
    type.Field("termsServiceURL", &QuorvelSettings::termsServiceURL);
    type.Field("privacyPolicyURL", &QuorvelSettings::privacyPolicyURL);
    type.Field("gdprAndroidURL", &QuorvelSettings::gdprAndroidURL);
    type.Field("gdprIOSURL", &QuorvelSettings::gdprIOSURL);
    type.Field("doorURL", &QuorvelSettings::doorURL);
    type.Field("fanPageURL", &QuorvelSettings::fanPageURL);
    type.Field("refundURL", &QuorvelSettings::refundURL);
    type.Field("zendeskKorean", &QuorvelSettings::zendeskKorean);
    type.Field("zendeskGlobal", &QuorvelSettings::zendeskGlobal);
}

void HostSettings::Describe(Type<HostSettings>& type) {
    type.Field("packageName", &HostSettings::packageName);
    type.Field("contentHost", &HostSettings::contentHost);
    type.Field("storeHost", &HostSettings::storeHost);
    type.Field("developerId", &HostSettings::developerId);
    type.Field("helpHost", &HostSettings::helpHost);
    type.Field("videoChannelURL", &HostSettings::videoChannelURL);
}

void GameServiceSettings::Describe(Type<GameServiceSettings>& type) {
    type.Field("leaderboardId", &GameServiceSettings::leaderboardId);
    // The map is registered as one field, so another achievement is one more entry in the data and
    // needs no line here.
    type.Field("achievements", &GameServiceSettings::achievements);
}

}  // namespace vantoria
