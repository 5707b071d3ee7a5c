#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/user_data.h"

namespace vantoria {

// An object's side is its tag.
inline constexpr std::string_view kPlayerSide = "A";
inline constexpr std::string_view kEnemySide = "R";
inline constexpr std::string_view kHostileSide = "H";  // The enemy of everyone, its own kind included.

std::string_view SideOf(UserData::Faction faction);

// What an actor's object name says about it: "Bunker_R_3_B" is an enemy boss of level 3.
struct SpawnName {
    std::string side;
    int level = 1;
    bool isBoss = false;

    // Nothing when the side or the level is missing.
    static std::optional<SpawnName> OfActor(std::string_view name);
    // A plane's template name holds a "_" of its own: "kite_a_R_3".
    static std::optional<SpawnName> OfPlane(std::string_view name);
    // Makes a bare name an enemy of level 1, and drops the first of five parts.
    static std::string Normalize(std::string_view name);
    // Whether the name, up to its first blank, ends in the boss mark.
    static bool MarksBoss(std::string_view name);

    std::string AppendedTo(std::string_view templateName) const;
};

}  // namespace vantoria
