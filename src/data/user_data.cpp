/*
 * Builds the pilot of a vehicle: the player with name and level, the player's autopilot, or a
 * computer pilot named after its faction.
 */
#include "data/user_data.h"

#include "data/balance.h"

namespace vantoria {
namespace {

std::string PilotName(UserData::Faction faction) {
    if (faction == UserData::Faction::Hostile) return JLang::Get("적대적", "HOSTILE");
    if (faction == UserData::Faction::Resistance) return JLang::Get("저항군 파일럿", "Resistance Pilot");
    return JLang::Get("연합군 파일럿", "Alliance Pilot");
}

}  // namespace

UserData UserData::MakeUserData(const ProfileRecord& userS, Type type, Faction faction) {
    if (type == Type::DirectControl || type == Type::Remote) {
        // The level follows the profile's xp field, which holds the experience as of the last
        // load.
        return {type, faction, userS.nick, Balance::ins->XpToLv(userS.xp)};
    }
    if (type == Type::AutoPilot) return {type, faction, userS.nick + JLang::Get("의 오토파일럿", "'s Auto pilot"), 1};
    // Other types get no name and level 0 here, whereas the overload below gives level 1.
    return {type, faction};
}

UserData UserData::MakeUserData(Type type, Faction faction) {
    return {type, faction, type == Type::Ai ? PilotName(faction) : "", 1};
}

UserData UserData::MakeUserData(Type type, std::string_view tag) {
    if (tag == "R") return MakeUserData(type, Faction::Resistance);
    // A tag other than R or H means Alliance.
    return MakeUserData(type, tag == "H" ? Faction::Hostile : Faction::Alliance);
}

}  // namespace vantoria
