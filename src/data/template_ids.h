#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantoria {

class Object;

inline constexpr std::string_view kConsumableFolder = "Rewardables/Consumables";

// The template of that id in the folder, or none. Ids come from saves and from the cloud, so one that is not a plain
// name finds nothing.
Object* FindTemplate(std::string_view folder, std::string_view id);
// The names of all templates in the folder and below it.
std::vector<std::string> TemplateIds(std::string_view folder);

}  // namespace vantoria
