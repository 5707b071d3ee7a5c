#pragma once

#include "engine/device/services/host.h"

namespace vantoria {

// A machine with none of the phone's apps. Its country comes from the locale.
class DesktopHost final : public Host {
public:
    std::vector<std::string> InstalledPackages() const override { return {}; }
    bool ViewIn(App app, const std::string& address) override;
    // Offers to copy the text.
    void Share(const std::string& chooserTitle, const std::string& subject, const std::string& text) override;
    std::optional<std::string> CallPlugin(std::string_view className, std::string_view method) override;
};

// Writes each event as a line of analytics.log in the data folder.
class AnalyticsFile final : public Analytics {
public:
    void LogEvent(std::string_view name, const Parameters& parameters) override;
};

class ReviewDialog final : public Review {
public:
    void RequestFlow(std::function<void(bool)> callback) override;
    void LaunchFlow(std::function<void(bool)> callback) override;
};

}  // namespace vantoria
