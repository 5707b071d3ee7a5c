#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/event.h"

namespace vantoria {

// The bridge to the saved games of Apple's game service. Without native code behind it, every call fails at once.
class NativeGameCenterPlugin {
public:
    using SaveCallback = std::function<void(bool isSuccess)>;
    using LoadCallback = std::function<void(bool isSuccess, const std::string& data)>;

    static inline Event<bool> OnSavedCloud;
    static inline Event<const std::string&, bool> OnLoadedCloud;

    static void SaveCloud(const std::string& /*data*/, const std::string& /*fileName*/, SaveCallback callback) {
        saveCloudCallback = std::move(callback);
        SaveCloudCompletion(false);
    }
    static void LoadCloud(const std::string& /*fileName*/, LoadCallback callback) {
        loadCloudCallback = std::move(callback);
        LoadCloudCompletion("", false);
    }

    // For the native side.
    static void SaveCloudCompletion(bool isSuccess) {
        if (const auto callback = std::exchange(saveCloudCallback, {})) callback(isSuccess);
    }
    static void LoadCloudCompletion(const std::string& data, bool isSuccess) {
        if (const auto callback = std::exchange(loadCloudCallback, {})) callback(isSuccess, data);
    }
    static void SavedCloud(bool isSuccess) { OnSavedCloud.Raise(isSuccess); }
    static void LoadedCloud(const std::string& data, bool isSuccess) { OnLoadedCloud.Raise(data, isSuccess); }

private:
    static inline SaveCallback saveCloudCallback;
    static inline LoadCallback loadCloudCallback;
};

}  // namespace vantoria
