#include "engine/assets/assets.h"

#include <set>

#include "engine/assets/templates.h"
#include "engine/core/files.h"

namespace vantoria {

namespace fs = std::filesystem;

Assets::Assets(std::vector<fs::path> folders) : folders(std::move(folders)) {}

std::optional<fs::path> Assets::Locate(std::string_view path) const {
    // Ids from a save or from the cloud end up in paths.
    if (path.starts_with('/') || path.find("..") != path.npos || path.find('\0') != path.npos) return std::nullopt;
    for (const fs::path& folder : folders) {
        std::error_code absent;
        if (fs::is_regular_file(folder / path, absent)) return folder / path;
    }
    return std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) const {
    std::set<std::string> paths;
    for (const fs::path& root : folders) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            std::string path = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && path.ends_with(ending)) paths.insert(std::move(path));
        }
    }
    return {paths.begin(), paths.end()};
}

std::string Assets::Read(std::string_view path) const {
    const auto file = Locate(path);
    auto bytes = file ? ReadFile(*file) : std::nullopt;
    if (!bytes) throw AssetError({fmt::format("the asset {} is missing", path)});
    return std::move(*bytes);
}

Json Assets::ReadJson(std::string_view path) const {
    return ReadJson(path, 0);
}

Json Assets::ReadJson(std::string_view path, int depth) const {
    constexpr int kMaxIncludeDepth = 8;
    if (depth > kMaxIncludeDepth) throw Error("{} includes itself", path);
    const std::string text = Read(path);
    try {
        Json json = Json::Parse(text, Json::Comments::Allowed);
        ResolveIncludes(json, depth);
        return json;
    } catch (const Error& error) {
        throw AssetError({fmt::format("{}: {}", path, error.what())});
    }
}

void Assets::ResolveIncludes(Json& json, int depth) const {
    if (json.IsArray()) {
        for (Json& item : json.AsArray()) ResolveIncludes(item, depth);
    }
    if (!json.IsObject()) return;
    const Json paths = json["include"];
    json.Erase("include");
    for (auto& [key, member] : json.AsObject()) ResolveIncludes(member, depth);
    if (paths.IsNull()) return;

    Json included = paths.IsArray() ? JoinLists(paths, depth) : ReadJson(paths.AsString(), depth + 1);
    for (auto& [key, member] : json.AsObject()) included.Set(key, std::move(member));
    json = std::move(included);
}

Json Assets::JoinLists(const Json& paths, int depth) const {
    Json joined = Json::Array{};
    for (const Json& path : paths.AsArray()) {
        Json list = ReadJson(path.AsString(), depth + 1);
        for (Json& item : list.AsArray()) joined.Push(std::move(item));
    }
    return joined;
}

}  // namespace vantoria
