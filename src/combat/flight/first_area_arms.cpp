/*
 * Swaps certain weapons in a plane's record for others when the chosen stage is in the first area.
 * Arm edits the record and must run before the plane equips its parts; when it returns true, Brief
 * gives the pilot the distances that go with the new weapons.
 */
#include "combat/flight/first_area_arms.h"

#include <array>
#include <utility>

#include "combat/flight/flight_ai.h"
#include "combat/vehicles/vehicle.h"
#include "data/vehicle_record.h"
#include "foundation/statics.h"

namespace vantoria {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kStandIns{{
    {"shotGun_0_0", "scoutFlak_0_0"},
    {"SniperGun_0_0", "scoutCannon_0_0"},
}};

}  // namespace

bool FirstAreaArms::IsFirstArea(int stageIdx) {
    // A negative index counts as outside the first area.
    return stageIdx >= 0 && stageIdx < Statics::StagesPerArea;
}

std::optional<std::string_view> FirstAreaArms::StandInFor(std::string_view partId) {
    const auto found = std::ranges::find(kStandIns, partId, &std::pair<std::string_view, std::string_view>::first);
    if (found == kStandIns.end()) return std::nullopt;
    return found->second;
}

bool FirstAreaArms::Arm(VehicleRecord& plane) {
    if (!IsFirstArea(Statics::StageIdx)) return false;
    // An empty list would hide the built-in weapons from the search below.
    if (plane.partSs.empty()) plane.CopyFromPrefab();
    bool isArmed = false;
    // The records may be the template's own, which the later stages share.
    for (std::shared_ptr<PartRecord>& record : plane.partSs) {
        const auto standIn = StandInFor(record->id);
        if (!standIn) continue;
        record = record->Clone();
        record->id = std::string(*standIn);
        // Anything tied to the old weapon must not be used under the new id.
        record->knownTemplate = nullptr;
        record->ins = nullptr;
        isArmed = true;
    }
    return isArmed;
}

void FirstAreaArms::Brief(FlightAI& pilot) {
    pilot.weapon0Dist = kSecondaryFrom;
    pilot.weapon1Dist = kSecondaryTo;
}

}  // namespace vantoria
