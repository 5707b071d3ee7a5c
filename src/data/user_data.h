#pragma once

#include <string>
#include <string_view>

namespace vantoria {

struct ProfileRecord;

// Who flies a vehicle in a battle.
struct UserData {
    enum class Type { DirectControl, AutoPilot, Disabled, Remote, Ai };
    enum class Faction { Alliance, Resistance, Hostile };

    Type type = Type::DirectControl;
    Faction faction = Faction::Alliance;
    std::string name;
    int lv = 0;
    int kill = 0;
    int death = 0;

    static UserData MakeUserData(const ProfileRecord& userS, Type type, Faction faction);
    static UserData MakeUserData(Type type, Faction faction);
    // The faction of an object with that tag.
    static UserData MakeUserData(Type type, std::string_view tag);
};

}  // namespace vantoria
