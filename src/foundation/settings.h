#pragma once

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

}  // namespace vantoria
