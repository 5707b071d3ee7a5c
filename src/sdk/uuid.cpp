/*
 * Builds a time-based identifier from the clock's ticks, a sequence mixed from the seconds and a
 * random node.
 */
#include "sdk/uuid.h"

#include "engine/core/random.h"
#include "engine/device/clock.h"

namespace vantoria::Kelvro {
namespace {

// From 15 October 1582, where the standard starts counting, to 1970.
constexpr uint64_t kTicksBefore1970 = 122192928000000000;
constexpr uint64_t kVersion = 0x1000;
constexpr uint64_t kVariant = 0x8000;

uint64_t ClockSequence(Date now) {
    const uint64_t seconds = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
    // Keeps 14 bits, which leaves the top two free for kVariant. Calls within one second get the
    // same sequence, so the ticks and the node must tell them apart.
    return (seconds * 214013 + 2531011) >> 16 & 0x3FFF;
}

std::string RandomNode() {
    constexpr int kMulticastBit = 1;  // Marks a node that is no network address.
    std::string node;
    for (int pair = 0; pair < 3; ++pair) {
        const int bits = Random::game().Range(0, 0xFFFF) | (pair == 0 ? kMulticastBit : 0);
        // The low byte is written first, so the multicast bit lands in the node's first byte:
        // 0x1235 becomes "3512".
        node += fmt::format("{:02X}{:02X}", bits & 0xFF, bits >> 8);
    }
    return node;
}

}  // namespace

std::string UUID::M_Create_UUID() {
    const Date now = Clock::Get().now();
    // The standard counts in steps of 100 nanoseconds, so Date must count in them too.
    const uint64_t ticks = now.time_since_epoch().count() + kTicksBefore1970;
    return fmt::format("{:08X}-{:04X}-{:04X}-{:04X}-{}", ticks & 0xFFFFFFFF, ticks >> 32 & 0xFFFF,
                       (ticks >> 48 & 0xFFF) | kVersion, ClockSequence(now) | kVariant, RandomNode());
}

}  // namespace vantoria::Kelvro
