#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace vantoria {

enum class Platform { Desktop, Phone };
enum class ControllerKind { Stick, Pad, Tilt };

// What the game is running on.
struct DeviceProfile {
    Platform platform = Platform::Desktop;  // On Phone the game behaves as on Android.
    std::string language = "en";            // Two lower-case letters.
    std::string country = "US";             // Two capitals, or empty when it is not known.
    bool isOnline = true;
    bool isDeveloper = false;
    ControllerKind controller = ControllerKind::Stick;
    std::filesystem::path dataFolder;
    std::string applicationVersion;
};

// This machine's language and country, and the user's own data folder for that application.
DeviceProfile DetectDevice(const std::string& applicationName);

// The machine, and the application's life on it.
class Device : public System<Device>, public DeviceProfile {
public:
    explicit Device(DeviceProfile profile) : DeviceProfile(std::move(profile)) {}

    static std::string version() { return Get().applicationVersion; }
    bool isPhone() const { return platform == Platform::Phone; }

    // Ends the application when this frame is over.
    void Quit() { wantsToQuit_ = true; }
    bool wantsToQuit() const { return wantsToQuit_; }

    void SetInBackground(bool inBackground);
    // True on leaving and false on coming back.
    Event<bool> onBackground;

    // These reach the system only when there is a window. The last link is remembered either way.
    void SetClipboard(const std::string& text);
    void OpenLink(const std::string& address);
    const std::string& lastLink() const { return lastLink_; }

private:
    std::string lastLink_;
    bool wantsToQuit_ = false;
    bool isInBackground = false;
};

}  // namespace vantoria
