/*
 * Plays a phone's store links, share sheet, plugin calls, analytics and reviews on a desktop,
 * through dialogs and a log file. StandIns decides whether analytics and reviews work, while
 * Device supplies the clipboard, country and data folder. Review results come back through
 * callbacks.
 */
#include "engine/device/desktop/desktop_host.h"

#include <fstream>

#include "engine/device/desktop/stand_in_dialog.h"
#include "engine/device/desktop/stand_ins.h"
#include "engine/device/device.h"

namespace vantoria {

// While it passes for a phone, it hands the store's links to the system as a phone would.
bool DesktopHost::ViewIn(App app, const std::string& address) {
    if (app != App::Store || !Device::Get().isPhone()) return false;
    Device::Get().OpenLink(address);
    return true;
}

void DesktopHost::Share(const std::string& chooserTitle, const std::string& subject, const std::string& text) {
    // The handler keeps its own copy of the text for when a choice is made. The subject is shown
    // but not copied to the clipboard.
    const StandInDialog& dialog = StandInDialog::Open("Share", [text](const std::string& choice) {
        if (choice == "copy") Device::Get().SetClipboard(text);
    });
    dialog.SetText("txtChooser", chooserTitle);
    dialog.SetText("txtShared", subject + "\n" + text);
}

std::optional<std::string> DesktopHost::CallPlugin(std::string_view, std::string_view method) {
    // The plugin's name is ignored; the method alone decides the answer.
    if (method == "getCountryCode") return Device::Get().country;
    return std::nullopt;
}

void AnalyticsFile::LogEvent(std::string_view name, const Parameters& parameters) {
    if (StandIns::Get().IsFailing(Service::Analytics)) return;
    std::string line(name);
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    // The file is opened to append and closed again for each event, as in "name key=value".
    std::ofstream(Device::Get().dataFolder / "analytics.log", std::ios::app) << line << '\n';
}

void ReviewDialog::RequestFlow(std::function<void(bool)> callback) {
    // Whether the service works is asked when the callback runs, not when the flow is requested.
    StandIns::Get().Later([callback = std::move(callback)] { callback(StandIns::Get().Works(Service::Review)); });
}

void ReviewDialog::LaunchFlow(std::function<void(bool)> callback) {
    StandInDialog::Open("Review", [callback = std::move(callback)](const std::string& choice) {
        callback(choice == "rate" && StandIns::Get().Works(Service::Review));
    });
}

}  // namespace vantoria
