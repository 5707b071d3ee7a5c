/*
 * Sends MoreManager one message at the start, built from the host settings and the country, and
 * none when contentHost is empty.
 */
#include "sdk/more/more_host.h"

#include "foundation/game_manager.h"
#include "sdk/more/more_manager.h"
#include "sdk/support_tools.h"

namespace vantoria::Kelvro {

void MoreHost::OnStart() {
    const HostSettings& settings = GameManager::Instance->hostSettings;
    if (settings.contentHost.empty()) return;
    const std::string country = SupportTools::getNationalCode();
    // Must keep seven fields, or NativeMoreSet ignores it; connect_cdn turns "none" back into an
    // empty country.
    MoreManager::Instance().NativeMoreSet(fmt::format("AOS_PACKAGE|png|{}|{}|{}|0|0",
                                                      country.empty() ? "none" : country, settings.packageName,
                                                      settings.contentHost));
}

}  // namespace vantoria::Kelvro
