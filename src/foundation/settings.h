#pragma once

#include <map>
#include <string>

namespace vantoria {

template <class T>
class Type;

// The game's pages in the stores.
struct GameSettings {
    std::string storeAndroidURL, storeIOSURL;

    static void Describe(Type<GameSettings>& type);
};

// The maker's addresses. Nothing is opened or asked of one that is empty.
struct QuorvelSettings {
    std::string gameId;
    std::string termsServiceURL, privacyPolicyURL;
    std::string gdprAndroidURL, gdprIOSURL;
    std::string doorURL;  // Hands out support rewards.
    std::string fanPageURL, refundURL;
    std::string zendeskKorean, zendeskGlobal;

    static void Describe(Type<QuorvelSettings>& type);
};

// Where the maker's catalogue and pages are. A host is an address without a path: "https://example.com".
struct HostSettings {
    std::string packageName;  // The game's own application id.
    std::string contentHost;  // Serves the catalogue of the maker's other games.
    std::string storeHost, developerId;
    std::string helpHost;
    std::string videoChannelURL;

    static void Describe(Type<HostSettings>& type);
};

// What the platform's game service calls the game's leaderboard and, by the game's own keys, its achievements.
struct GameServiceSettings {
    std::string leaderboardId;
    std::map<std::string, std::string> achievements;

    static void Describe(Type<GameServiceSettings>& type);
};

}  // namespace vantoria
