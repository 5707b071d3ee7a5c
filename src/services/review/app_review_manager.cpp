/*
 * Counts visits in the preferences and opens the store's review flow on the visits listed in
 * checkCounts. CheckAppReview advances the stored count as it answers, so calling it beside
 * ShowAppReview counts one visit twice.
 */
#include "services/review/app_review_manager.h"

#include "data/user.h"
#include "engine/device/preferences.h"
#include "engine/device/services/device_services.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr const char* kCountKey = "checkCount";
constexpr const char* kWrittenKey = "isWriteReview";

}  // namespace

void AppReviewManager::Describe(Type<AppReviewManager>& type) {
    type.Field("checkCounts", &AppReviewManager::checkCounts);
    type.Action("Reset", &AppReviewManager::Reset);
    type.Check(&AppReviewManager::CheckAsset);
}

void AppReviewManager::CheckAsset(AssetCheck& check) const {
    check.Require(!checkCounts.empty() && std::ranges::is_sorted(checkCounts), "checkCounts must be an ascending list");
}

void AppReviewManager::OnCreate() {
    if (!Instance) Instance = this;
}

bool AppReviewManager::CheckAppReview() {
    // Without a list there is no last entry for back() to read below.
    if (checkCounts.empty()) return false;
    Preferences& preferences = Preferences::Get();
    // The count stops at the last entry. With {3, 10, 30}, a stored 2 becomes 3 and asks, 3
    // becomes 4 and does not, and 30 becomes min(30, 29) + 1 = 30, which asks again.
    const int checkCount = std::min(preferences.GetInt(kCountKey), checkCounts.back() - 1) + 1;
    preferences.SetInt(kCountKey, checkCount);
    return preferences.GetInt(kWrittenKey) != 1 && std::ranges::count(checkCounts, checkCount) > 0;
}

void AppReviewManager::ShowAppReview() {
    if (!CheckAppReview()) return;
    DeviceServices::Get().review->RequestFlow([self = Ref(this)](bool isOffered) {
        if (!self || !isOffered) return;
        DeviceServices::Get().review->LaunchFlow([self](bool isCompleted) {
            // Only a completed flow is noted, so one that was not offered or not completed leaves
            // later visits free to ask.
            if (self && isCompleted) self->NoteReviewWritten();
        });
    });
}

void AppReviewManager::Reset() {
    Preferences::Get().SetInt(kCountKey, 1);
    Preferences::Get().SetInt(kWrittenKey, 0);
}

void AppReviewManager::NoteReviewWritten() {
    Preferences::Get().SetInt(kWrittenKey, 1);
    User::ins->UpdateAppReview(true);
}

}  // namespace vantoria
