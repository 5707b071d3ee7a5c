#pragma once

#include <string>

namespace vantoria::Kelvro {

struct SupportTools {
    // This installation's identifier. It is made and stored the first time, and never changes.
    static std::string UUID_LONG();
    // Its last twelve characters.
    static std::string UUID_SHORT();

    // Two lower-case letters, or nothing when the device does not know.
    static std::string getNationalCode();
    static std::string getLanguageCode();
    static bool isKorLan() { return getLanguageCode().starts_with("ko"); }

    // Offers an app's store page to the device's share sheet.
    static void share(const std::string& title, std::string_view packageName);
    // The maker's help centre, fan page and video channel.
    static void zendesk();
    static void openFacebookPage();
    static void openYoutubePage();
};

// The two native plug-ins. Each answers with the empty text where it is missing.
struct NativeCountryCode {
    static std::string GetCountryCode();
};

struct NativeUUID {
    static std::string GetUUID();
};

}  // namespace vantoria::Kelvro
