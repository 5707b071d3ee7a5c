#pragma once

#include <string>
#include <string_view>

#include "engine/device/clock.h"

namespace vantoria {

// When a reward or an offer comes round again. Saves hold a date as the decimal text of a 64-bit value: its low 62 bits
// count ticks since the start of year 1, and its top two bits are 1 for UTC.
struct Scheduler {
    enum class SchedulerType { None, Daily, AddSec };
    enum class SpanFormat { HHMMSS, MMSS };

    static constexpr Date kEarliestDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

    class S {
    public:
        // One that never passes.
        S() = default;
        // An empty date text means now.
        S(SchedulerType type, std::string_view dateText, int seconds = 0);
        void Update(std::string_view dateText, int seconds = 0);

        Date ScheduleDate() const { return scheduleDate; }
        // Negative once it has passed.
        TimeSpan RemainTime() const;
        std::string RemainTimeToString(SpanFormat format, std::string_view zeroText) const;
        bool IsAfter() const;

        SchedulerType schedulerType = SchedulerType::None;
        Date checkDate = kEarliestDate;
        Date scheduleDate = kEarliestDate;
    };

    static std::string GetNowToString();
    static std::string DateToString(Date date);
    // Throws an Error when the text is not a number.
    static Date ParseStringToDateTime(std::string_view dateText);
    // Stores the default when the preferences hold no date under the key.
    static Date ReadTimestamp(std::string_view key, Date defaultDate);
    static void WriteTimestamp(std::string_view key, Date date);
};

}  // namespace vantoria
