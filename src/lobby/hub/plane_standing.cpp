/*
 * Reads User and Balance once, on construction, so a standing kept across a purchase or a choice
 * is out of date; make a new one.
 */
#include "lobby/hub/plane_standing.h"

#include "data/balance.h"
#include "data/user.h"

namespace vantoria {

PlaneStanding::PlaneStanding(std::string_view vId)
    : isSelected(std::ranges::count(User::ins->s.vehicleSs, vId, &VehicleRecord::id) > 0),
      isOwned(User::ins->GetVehicleS(vId) != nullptr),
      isCrew(std::ranges::count(User::ins->sl.crewIds, vId) > 0),
      isUnlocked(Balance::ins->CheckUnlock(kUnlockType, vId)) {}

}  // namespace vantoria
