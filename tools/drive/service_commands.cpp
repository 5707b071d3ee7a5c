#include "drive/driver.h"
#include "engine/device/desktop/stand_ins.h"

namespace vantoria::drive {

void AddServiceCommands(Driver& driver) {
    driver.Add("fail", [](Words& words) {
        // In the order of Service, with the network itself after them.
        constexpr int kNetwork = static_cast<int>(Service::Spreadsheet) + 1;
        const int what =
            words.Choice({"store", "ads", "signin", "games", "cloud", "review", "analytics", "spreadsheet", "network"});
        const bool fails = words.Choice({"off", "on"}) == 1;
        // The network is no Service and must not reach the cast below; "on" switches the failure
        // on, so the device goes offline.
        if (what == kNetwork) {
            Device::Get().isOnline = !fails;
        } else {
            StandIns::Get().SetFailing(static_cast<Service>(what), fails);
        }
        return Json();
    });
}

}  // namespace vantoria::drive
