/*
 * Sends events to the device's analytics service, and uses Preferences to remember which of the
 * unique ones have gone out.
 */
#include "services/analytics/firebase_manager.h"

#include "engine/device/preferences.h"
#include "engine/device/services/device_services.h"

namespace vantoria {

void FirebaseManager::LogEventWithEventId(std::string_view id) {
    if (!id.empty()) DeviceServices::Get().analytics->LogEvent(id, {});
}

void FirebaseManager::LogEventUniqueWithEventId(std::string_view id) {
    // The prefix keeps these marks apart from other preferences: "title_open" is stored as
    // "fb_title_open".
    const std::string key = "fb_" + std::string(id);
    if (id.empty() || Preferences::Get().GetInt(key) != 0) return;
    LogEventWithEventId(id);
    Preferences::Get().SetInt(key, 1);
}

void FirebaseManager::LogEventPurchase(int level, int stage) {
    DeviceServices::Get().analytics->LogEvent("in_app_purchase_lv_stage", {{"Lv", level}, {"Stage", stage}});
}

}  // namespace vantoria
