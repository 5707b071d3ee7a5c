/*
 * Turns object names into side, level and boss mark, and back. The parts between underscores count
 * by position: Read takes the side at a given index and the level right after it.
 */
#include "combat/actors/side.h"

#include <fmt/core.h>

#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace vantoria {
namespace {

constexpr std::string_view kBossMark = "B";

std::string_view FirstWord(std::string_view name) {
    return name.substr(0, name.find(' '));
}

// The level follows the side.
std::optional<SpawnName> Read(const std::vector<std::string_view>& parts, size_t sideAt, bool isBoss) {
    // Both side and level must be there, so with sideAt at 2 a plane's name needs at least four
    // parts.
    if (parts.size() < sideAt + 2) return std::nullopt;
    const std::optional<int> level = ParseInt(parts[sideAt + 1]);
    if (!level) return std::nullopt;
    return SpawnName{std::string(parts[sideAt]), *level, isBoss};
}

}  // namespace

std::string_view SideOf(UserData::Faction faction) {
    if (faction == UserData::Faction::Alliance) return kPlayerSide;
    return faction == UserData::Faction::Resistance ? kEnemySide : kHostileSide;
}

std::optional<SpawnName> SpawnName::OfActor(std::string_view name) {
    const std::vector<std::string_view> parts = Split(name, '_');
    return Read(parts, 1, name.ends_with("_B"));
}

std::optional<SpawnName> SpawnName::OfPlane(std::string_view name) {
    const std::vector<std::string_view> parts = Split(name, '_');
    // Any fifth part makes a boss, whatever it says.
    return Read(parts, 2, parts.size() > 4);
}

// "Bunker (2)" becomes "Bunker_R_1", and "x_kite_a_R_3" becomes "kite_a_R_3".
std::string SpawnName::Normalize(std::string_view name) {
    const size_t partCount = Split(name, '_').size();
    if (partCount < 2) return SpawnName{std::string(kEnemySide)}.AppendedTo(FirstWord(name));
    return std::string(partCount == 5 ? name.substr(name.find('_') + 1) : name);
}

bool SpawnName::MarksBoss(std::string_view name) {
    const std::string_view word = FirstWord(name);
    // Without an underscore, npos + 1 wraps to 0 and the whole word is compared.
    return word.substr(word.rfind('_') + 1) == kBossMark;
}

std::string SpawnName::AppendedTo(std::string_view templateName) const {
    const std::string name = fmt::format("{}_{}_{}", templateName, side, level);
    return isBoss ? fmt::format("{}_{}", name, kBossMark) : name;
}

}  // namespace vantoria
