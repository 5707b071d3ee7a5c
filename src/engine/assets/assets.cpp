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

// One file with all that it includes: how many files that took, and the files that the one at hand lies in.
struct Assets::Reading {
    int files = 0;
    std::vector<std::string> within;
};

Json Assets::ReadJson(std::string_view path) const {
    Reading reading;
    return ReadJson(path, reading);
}

Json Assets::ReadJson(std::string_view path, Reading& reading) const {
    constexpr int kMaxIncludeDepth = 8;
    // The most that the game ships, the global object with its tables, reads 21 files. Files that each include the
    // next several times over would otherwise read millions and take all the memory there is.
    constexpr int kMaxFiles = 1'000;
    if (std::ranges::find(reading.within, path) != reading.within.end()) throw Error("{} includes itself", path);
    if (std::ssize(reading.within) > kMaxIncludeDepth) throw Error("includes nest more than {} deep", kMaxIncludeDepth);
    if (++reading.files > kMaxFiles) throw Error("it includes more than {} files", kMaxFiles);
    const std::string text = Read(path);
    try {
        Json json = Json::Parse(text, Json::Comments::Allowed);
        reading.within.emplace_back(path);
        ResolveIncludes(json, reading);
        reading.within.pop_back();
        return json;
    } catch (const Error& error) {
        throw AssetError({fmt::format("{}: {}", path, error.what())});
    }
}

void Assets::ResolveIncludes(Json& json, Reading& reading) const {
    if (json.IsArray()) {
        for (Json& item : json.AsArray()) ResolveIncludes(item, reading);
    }
    if (!json.IsObject()) return;
    const Json paths = json["include"];
    json.Erase("include");
    for (auto& [key, member] : json.AsObject()) ResolveIncludes(member, reading);
    if (paths.IsNull()) return;

    Json included = paths.IsArray() ? JoinLists(paths, reading) : ReadJson(paths.AsString(), reading);
    for (auto& [key, member] : json.AsObject()) included.Set(key, std::move(member));
    json = std::move(included);
}

Json Assets::JoinLists(const Json& paths, Reading& reading) const {
    Json joined = Json::Array{};
    for (const Json& path : paths.AsArray()) {
        Json list = ReadJson(path.AsString(), reading);
        for (Json& item : list.AsArray()) joined.Push(std::move(item));
    }
    return joined;
}

}  // namespace vantoria
