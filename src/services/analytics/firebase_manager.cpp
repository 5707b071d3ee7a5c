#include "services/analytics/firebase_manager.h"

#include <fstream>

#include "engine/device/device.h"
#include "engine/device/preferences.h"

namespace vantoria {

void FirebaseManager::LogEventWithEventId(std::string_view id) {
    if (!id.empty()) std::ofstream(Device::Get().dataFolder / "analytics.log", std::ios::app) << id << '\n';
}

void FirebaseManager::LogEventUniqueWithEventId(std::string_view id) {
    const std::string key = "fb_" + std::string(id);
    if (id.empty() || Preferences::Get().GetInt(key) != 0) return;
    LogEventWithEventId(id);
    Preferences::Get().SetInt(key, 1);
}

}  // namespace vantoria
