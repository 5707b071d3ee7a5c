/*
 * Selects the desktop implementations of the device services and gives them a shared queue,
 * failure switches and JSON ledgers. Services queue their replies with Later, and Answer runs
 * those that are due.
 */
#include "engine/device/desktop/stand_ins.h"

#include "engine/core/files.h"
#include "engine/device/desktop/desktop_host.h"
#include "engine/device/desktop/local_game_service.h"
#include "engine/device/desktop/local_spreadsheet.h"
#include "engine/device/desktop/placeholder_ads.h"
#include "engine/device/desktop/test_store.h"
#include "engine/device/device.h"
#include "engine/device/services/device_services.h"
#include "engine/scene/world.h"

namespace vantoria {

DeviceServices::DeviceServices()
    : store(std::make_unique<TestStore>()),
      advertising(std::make_unique<PlaceholderAds>()),
      games(std::make_unique<LocalGameService>()),
      analytics(std::make_unique<AnalyticsFile>()),
      review(std::make_unique<ReviewDialog>()),
      host(std::make_unique<DesktopHost>()),
      spreadsheet(std::make_unique<LocalSpreadsheet>()) {}

void StandIns::SetFailing(Service service, bool fails) {
    if (fails) {
        failing.insert(service);
    } else {
        failing.erase(service);
    }
}

// Being offline stops every service that asks here, whatever its own switch says.
bool StandIns::Works(Service service) const {
    return Device::Get().isOnline && !IsFailing(service);
}

void StandIns::Later(std::function<void()> call, float seconds) {
    // With 0 seconds the call is due immediately, but still waits for the next Answer and never
    // runs inside Later.
    calls.push_back({std::move(call), Time::unscaledTime() + seconds});
}

void StandIns::Answer() {
    const auto isDue = [](const Call& call) { return call.dueTime <= Time::unscaledTime(); };
    if (std::ranges::none_of(calls, isDue)) return;

    // Whatever an answer asks for in its turn has to wait for another frame.
    std::vector<Call> due;
    std::ranges::copy_if(calls, std::back_inserter(due), isDue);
    // The due calls leave the queue before any of them runs, because a call may use Later, and
    // adding to the vector while looping over it would invalidate the loop.
    std::erase_if(calls, isDue);
    for (const Call& call : due) Guarded(nullptr, call.run);
}

Json StandIns::ReadLedger(std::string_view file) {
    // A file that is missing, is not valid JSON or holds something other than an object gives an
    // empty object, so callers can index the result directly.
    const auto ledger = Json::TryParse(ReadFile(Device::Get().dataFolder / file).value_or(""));
    return ledger && ledger->IsObject() ? *ledger : Json(Json::Object{});
}

bool StandIns::WriteLedger(std::string_view file, const Json& ledger) {
    return TryWriteFile(Device::Get().dataFolder / file, ledger.Dump(2), Durability::Synced);
}

}  // namespace vantoria
