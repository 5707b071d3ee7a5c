#pragma once

#include <string>
#include <string_view>

#include "engine/device/services/host.h"

namespace vantoria::Kelvro {

// Opens a page of the settings in the browser. When it has no address, a toast says so.
void OpenPage(const std::string& address);
// The same, in that app when the device has it.
void OpenPageIn(Host::App app, const std::string& address);
// False, after that toast, when there is no address.
bool RequireAddress(std::string_view address);

// A path on a host of the settings, or no address when that host is not set.
std::string AddressOn(std::string_view host, std::string_view path);
// An app's page on the store's web site.
std::string StorePageOf(std::string_view packageName);

}  // namespace vantoria::Kelvro
