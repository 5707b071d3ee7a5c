#pragma once

#include <string_view>

namespace vantoria {

// Analytics events, by name alone. An empty id is no event.
struct FirebaseManager {
    static constexpr const char* TitleOpen = "title_open";
    static constexpr const char* LobbyOpen = "lobby_open";
    // Patterns for Format: the area, and the stage within it.
    static constexpr const char* StageClear = "stage_clear_ch{0:D2}_{1:D2}";
    static constexpr const char* StageFail = "stage_fail_ch{0:D2}_{1:D2}";
    static constexpr const char* AdLobbyRandom = "ad_lobby_random";
    static constexpr const char* AdGameResult = "ad_rewardx2";

    static void LogEventWithEventId(std::string_view id);
    // Once for each installation.
    static void LogEventUniqueWithEventId(std::string_view id);
    static void LogEventPurchase(int level, int stage);
};

}  // namespace vantoria
