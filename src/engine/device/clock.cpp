/*
 * Tells the date as an origin plus a running count. For a real clock these are the boot date and
 * the uptime; for a virtual one, the given start and the unscaled frame time. Jump moves only the
 * origin in memory, not the anchor file.
 */
#include "engine/device/clock.h"

#include <ctime>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace vantoria {
namespace {

using std::chrono::duration_cast;

TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

// Counts on while the machine sleeps.
TimeSpan Uptime() {
    timespec uptime{};
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    return duration_cast<TimeSpan>(std::chrono::seconds(uptime.tv_sec) + std::chrono::nanoseconds(uptime.tv_nsec));
}

// When the machine was started: what the system clock said the first time that the game asked since then.
Date BootDate(const std::filesystem::path& anchorFile) {
    const std::string boot = ReadFile("/proc/sys/kernel/random/boot_id").value_or("");
    const Json anchor = Json::TryParse(ReadFile(anchorFile).value_or("")).value_or(Json());
    // The boot id changes with each start of the machine, so an anchor from an earlier boot does
    // not match. Without an id nothing can be matched, and the date is derived anew.
    if (!boot.empty() && anchor["boot"] == Json(boot) && anchor["date"].IsInteger()) {
        return Date(TimeSpan(anchor["date"].AsInt64()));
    }

    // At 12:00 with two hours of uptime this gives 10:00.
    const Date date = std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now()) - Uptime();
    TryWriteFile(anchorFile, Json(Json::Object{{"boot", boot}, {"date", date.time_since_epoch().count()}}).Dump());
    return date;
}

}  // namespace

Clock::Clock(const std::filesystem::path& dataFolder, std::optional<int64_t> virtualStart)
    : isVirtual(virtualStart || dataFolder.empty()) {
    // An empty data folder also makes the clock virtual, starting from 1970 unless a start is
    // given.
    origin = isVirtual ? Date(std::chrono::seconds(virtualStart.value_or(0))) : BootDate(dataFolder / "clock.json");
}

Date Clock::now() const {
    return origin + (isVirtual ? FromSeconds(Time::unscaledTime()) : Uptime());
}

void Clock::Jump(double seconds) {
    origin += FromSeconds(seconds);
}

}  // namespace vantoria
