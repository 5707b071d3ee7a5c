/*
 * Works out when a timer comes due, and turns dates into the number text kept in the preferences
 * and back. Update sets the base date and derives the due date from it; the remaining time and
 * IsAfter compare that due date with the clock at the moment of the call.
 */
#include "foundation/scheduler.h"

#include <charconv>

#include "engine/device/preferences.h"
#include "foundation/jmethod.h"

namespace vantoria {
namespace {

constexpr int64_t kUtcKind = int64_t{1} << 62;
constexpr int64_t kTickBits = kUtcKind - 1;

}  // namespace

Scheduler::S::S(SchedulerType type, std::string_view dateText, int seconds) : schedulerType(type) {
    Update(dateText, seconds);
}

void Scheduler::S::Update(std::string_view dateText, int seconds) {
    using std::chrono::days;
    checkDate = dateText.empty() ? Clock::Get().now() : ParseStringToDateTime(dateText);
    if (schedulerType == SchedulerType::AddSec) scheduleDate = checkDate + std::chrono::seconds(seconds);
    // From 14:00 on the 3rd this is 00:00 on the 4th; from exactly 00:00 it is a full day later.
    if (schedulerType == SchedulerType::Daily) scheduleDate = std::chrono::floor<days>(checkDate) + days(1);
}

TimeSpan Scheduler::S::RemainTime() const {
    return scheduleDate - Clock::Get().now();
}

std::string Scheduler::S::RemainTimeToString(SpanFormat format, std::string_view zeroText) const {
    const TimeSpan remaining = RemainTime();
    if (remaining <= TimeSpan::zero()) return std::string(zeroText);
    return format == SpanFormat::HHMMSS ? JMethod::HHMMSS(remaining) : JMethod::MMSS(remaining);
}

bool Scheduler::S::IsAfter() const {
    // At the due moment itself this is still false, though the remaining time already shows as
    // zeroText.
    return schedulerType != SchedulerType::None && Clock::Get().now() > scheduleDate;
}

std::string Scheduler::GetNowToString() {
    return DateToString(Clock::Get().now());
}

std::string Scheduler::DateToString(Date date) {
    return std::to_string((date - kEarliestDate).count() | kUtcKind);
}

Date Scheduler::ParseStringToDateTime(std::string_view dateText) {
    int64_t bits = 0;
    const char* end = dateText.data() + dateText.size();
    const auto [last, error] = std::from_chars(dateText.data(), end, bits);
    if (error != std::errc{} || last != end) throw Error("\"{:.40}\" is not a date", dateText);
    // The mask drops the top two bits, so texts with and without the UTC mark give the same date.
    return kEarliestDate + TimeSpan(bits & kTickBits);
}

Date Scheduler::ReadTimestamp(std::string_view key, Date defaultDate) {
    const std::string text = Preferences::Get().GetString(key, "0");
    // DateToString never gives "0": even kEarliestDate becomes 4611686018427387904, which is the
    // UTC bit alone.
    if (text != "0") return ParseStringToDateTime(text);
    WriteTimestamp(key, defaultDate);
    return defaultDate;
}

void Scheduler::WriteTimestamp(std::string_view key, Date date) {
    Preferences::Get().SetString(key, DateToString(date));
}

}  // namespace vantoria
