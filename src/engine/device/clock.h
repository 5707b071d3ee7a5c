#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/core/system.h"

namespace vantoria {

// In ticks of 100 nanoseconds. Seconds, minutes and hours convert to it by themselves.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
// An instant in UTC.
using Date = std::chrono::sys_time<TimeSpan>;

// The date and time. It is tied to the machine's uptime once per boot, so that setting the system clock forward
// brings no daily reward closer.
class Clock : public System<Clock> {
public:
    // With a virtual start, in seconds since 1970, it follows the frames instead of the machine.
    Clock(const std::filesystem::path& dataFolder, std::optional<int64_t> virtualStart);

    Date now() const;
    // For scripts and tests.
    void Jump(double seconds);

private:
    Date origin;
    bool isVirtual;
};

}  // namespace vantoria
