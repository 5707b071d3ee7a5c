#pragma once

#include <string>
#include <string_view>

namespace vantoria::Kelvro {

// Opens a page of the settings in the browser. When it has no address, a toast says so.
void OpenPage(const std::string& address);

// A path on a host of the settings, or no address when that host is not set.
std::string AddressOn(std::string_view host, std::string_view path);
// An app's page on the store's web site.
std::string StorePageOf(std::string_view packageName);

}  // namespace vantoria::Kelvro
