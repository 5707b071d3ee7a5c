/*
 * Looks templates up by folder and plain name, and lists the names in a folder.
 */
#include "data/template_ids.h"

#include <filesystem>

#include "engine/assets/templates.h"

namespace vantoria {

Object* FindTemplate(std::string_view folder, std::string_view id) {
    if (id.empty() || id.starts_with('_') || id.find_first_of("/\\.") != id.npos) return nullptr;
    return Templates::Get().Find((std::filesystem::path(folder) / id).generic_string());
}

std::vector<std::string> TemplateIds(std::string_view folder) {
    std::vector<std::string> ids = Templates::Get().List(folder);
    // Without a slash rfind gives npos, and npos + 1 is 0, so nothing is erased.
    for (std::string& path : ids) path.erase(0, path.rfind('/') + 1);
    return ids;
}

}  // namespace vantoria
