#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantoria {

// The phone's other apps, and the native code around the game.
class Host {
public:
    enum class App { Store, Video };

    virtual ~Host() = default;

    virtual std::vector<std::string> InstalledPackages() const = 0;
    // False when that app is not there to show the address.
    virtual bool ViewIn(App app, const std::string& address) = 0;
    virtual void Share(const std::string& chooserTitle, const std::string& subject, const std::string& text) = 0;
    // Calls the one instance of a native class. Nothing when there is none.
    virtual std::optional<std::string> CallPlugin(std::string_view className, std::string_view method) = 0;
};

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, int>>;

    virtual ~Analytics() = default;

    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
};

// The store's own review prompt. It never tells what the player wrote, only whether the flow ran to its end.
class Review {
public:
    virtual ~Review() = default;

    virtual void RequestFlow(std::function<void(bool isSuccess)> callback) = 0;
    virtual void LaunchFlow(std::function<void(bool isSuccess)> callback) = 0;
};

}  // namespace vantoria
