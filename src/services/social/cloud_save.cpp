#include "services/social/cloud_save.h"

#include "data/user.h"
#include "engine/device/preferences.h"
#include "services/social/social_manager.h"

namespace vantoria {
namespace {

// Present while the cloud may hold a save that this installation has never read.
constexpr const char* kHoldKey = "cloudUnread";

// A save that the hold kept back while the cloud could not be read. Like any save while signed out, it waits for the
// next sign-in, and like any other under the hold, it goes out only once the cloud proves empty.
bool isSaveOwed = false;

void Release() {
    Preferences::Get().DeleteKey(kHoldKey);
}

void Save(SocialManager::Callback callback = {}) {
    isSaveOwed = false;
    SocialManager::Instance->SaveCloud(User::CLOUD_FILE_NAME, User::ins->GetCloudData(), std::move(callback));
}

enum class Found { Nothing, Save, Unknown };

// A sound save replaces the local one. One that cannot be used may still be good for a newer version of the game.
void LoadAndApply(std::function<void(Found)> callback) {
    SocialManager::Instance->LoadCloud(User::CLOUD_FILE_NAME, [callback](bool isSuccess, const std::string& data) {
        if (!isSuccess || (!data.empty() && !User::ins->SetCloudData(data))) return callback(Found::Unknown);
        Release();
        callback(data.empty() ? Found::Nothing : Found::Save);
    });
}

}  // namespace

void CloudSave::RestoreOrCreateUser(std::function<void()> onDone) {
    LoadAndApply([onDone = std::move(onDone)](Found found) {
        if (found == Found::Unknown) Preferences::Get().SetInt(kHoldKey, 1);
        if (User::ins->s.uid.empty()) User::ins->CreateUserId();
        onDone();
    });
}

void CloudSave::SaveAutomatically() {
    if (!Preferences::Get().HasKey(kHoldKey)) return Save();
    isSaveOwed = true;
    SocialManager::Instance->LoadCloud(User::CLOUD_FILE_NAME, [](bool isSuccess, const std::string& data) {
        if (!isSuccess) return;
        isSaveOwed = false;
        if (!data.empty()) return;
        Release();
        Save();
    });
}

void CloudSave::AfterSignIn() {
    if (isSaveOwed) SaveAutomatically();
}

void CloudSave::SaveByHand(std::function<void(bool)> callback) {
    Save([callback = std::move(callback)](bool isSuccess) {
        if (isSuccess) Release();
        if (callback) callback(isSuccess);
    });
}

void CloudSave::LoadByHand(std::function<void(bool)> callback) {
    LoadAndApply([callback = std::move(callback)](Found found) {
        if (callback) callback(found == Found::Save);
    });
}

}  // namespace vantoria
