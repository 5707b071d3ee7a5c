#pragma once

#include <string_view>

namespace vantoria {

// Analytics events, by name alone. An empty id is no event.
struct FirebaseManager {
    static void LogEventWithEventId(std::string_view id);
    // Once for each installation.
    static void LogEventUniqueWithEventId(std::string_view id);
};

}  // namespace vantoria
