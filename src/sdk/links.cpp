/*
 * Opens pages and builds their addresses; an address that cannot be built stays empty until
 * OpenPage answers it with a toast.
 */
#include "sdk/links.h"

#include "engine/device/device.h"
#include "engine/device/services/device_services.h"
#include "engine/device/web.h"
#include "foundation/game_manager.h"
#include "foundation/widgets/notices.h"

namespace vantoria::Kelvro {

void OpenPage(const std::string& address) {
    if (RequireAddress(address)) Device::Get().OpenLink(address);
}

void OpenPageIn(Host::App app, const std::string& address) {
    // An empty address skips the app and gets its toast from OpenPage; one that the app did not
    // take goes to the browser.
    if (address.empty() || !DeviceServices::Get().host->ViewIn(app, address)) OpenPage(address);
}

bool RequireAddress(std::string_view address) {
    if (address.empty()) ShowToastOf("NoLinkMsg");
    return !address.empty();
}

std::string AddressOn(std::string_view host, std::string_view path) {
    // One slash goes, since the paths bring their own: "host/" and "/store" give "host/store".
    if (host.ends_with('/')) host.remove_suffix(1);
    return host.empty() ? "" : fmt::format("{}{}", host, path);
}

std::string StorePageOf(std::string_view packageName) {
    return AddressOn(GameManager::Instance->hostSettings.storeHost,
                     "/store/apps/details?id=" + Web::Escape(packageName));
}

}  // namespace vantoria::Kelvro
