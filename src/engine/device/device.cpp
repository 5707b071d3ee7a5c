/*
 * Passes background changes, clipboard text and links between the game and the system, and works
 * out the locale and data folder for a new profile.
 */
#include "engine/device/device.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/device/window.h"
#include "engine/scene/world.h"

namespace vantoria {
namespace {

bool HasVisibleWindow() {
    return Window::exists() && Window::Get().isVisible();
}

}  // namespace

void Device::SetInBackground(bool inBackground) {
    // Repeating the current state does nothing, so listeners hear only of real changes.
    if (std::exchange(isInBackground, inBackground) == inBackground) return;
    // Listeners run before the save, so preferences they set on leaving are still written.
    Guarded(nullptr, [&] { onBackground.Raise(inBackground); });
    // A phone may end an application in the background without another frame.
    if (inBackground) Preferences::Get().Save();
}

void Device::SetClipboard(const std::string& text) {
    if (HasVisibleWindow()) SDL_SetClipboardText(text.c_str());
}

void Device::OpenLink(const std::string& address) {
    lastLink_ = address;
    if (HasVisibleWindow() && SDL_OpenURL(address.c_str()) != 0) {
        LogWarning("cannot open {}: {}", address, SDL_GetError());
    }
}

DeviceProfile DetectDevice(const std::string& applicationName) {
    DeviceProfile profile;
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (locales && locales->language) profile.language = locales->language;
    // A locale without a country leaves it empty and does not fall back to the profile's default.
    profile.country = locales && locales->country ? locales->country : "";

    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An unset or empty XDG_DATA_HOME gives way to HOME, and a missing HOME to the working
    // directory: with HOME=/home/me and the application "demo", the folder is
    // /home/me/.local/share/demo.
    profile.dataFolder = dataHome && *dataHome ? dataHome : std::filesystem::path(home ? home : ".") / ".local/share";
    profile.dataFolder /= applicationName;
    return profile;
}

}  // namespace vantoria
