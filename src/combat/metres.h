#pragma once

namespace vantoria {

// The display shows distances in metres, and a weapon's range and a waypoint's reach are given in them too.
inline constexpr int kMetresPerUnit = 3;

}  // namespace vantoria
