#pragma once

#include <optional>
#include <string_view>

namespace vantoria {

class FlightAI;
struct VehicleRecord;

// The first area is where someone learns to fly, and whatever shoots at them there is seen doing it. A small enemy
// plane's built-in flak and cannon reach far beyond where it can be made out, so there it carries short ones instead,
// and its pilot fires them only from where they carry.
struct FirstAreaArms {
    // The distances at which a pilot fires a short flak or cannon. The near end is also as far as it fires its gun.
    static constexpr float kSecondaryFrom = 400, kSecondaryTo = 560;

    static bool IsFirstArea(int stageIdx);
    // The weapon that takes the place of this built-in one there.
    static std::optional<std::string_view> StandInFor(std::string_view partId);
    // Gives an enemy plane's record its short weapons when the chosen battle is in the first area, and tells whether it
    // has any; its pilot then needs the brief.
    static bool Arm(VehicleRecord& plane);
    static void Brief(FlightAI& pilot);
};

}  // namespace vantoria
