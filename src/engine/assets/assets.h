#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/system.h"

namespace vantoria {

// The game's files, found by a path such as "tables/prices.json". The first folder that has a path gives the file.
class Assets : public System<Assets> {
public:
    explicit Assets(std::vector<std::filesystem::path> folders);

    // No path leads out of the folders.
    std::optional<std::filesystem::path> Locate(std::string_view path) const;
    bool Exists(std::string_view path) const { return Locate(path).has_value(); }
    // The paths in that folder and below it that have that ending, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view ending) const;

    // These throw an Error that names the file.
    std::string Read(std::string_view path) const;
    // Comments are allowed, and {"include": "tables/x.json", ...} stands for that file with the other members on top.
    // A list of paths joins the lists that those files hold.
    Json ReadJson(std::string_view path) const;

    // What `load` makes of an asset the first time, kept for as long as the engine runs.
    template <class T, class Load>
    std::shared_ptr<T> Cached(const std::string& path, Load&& load) {
        const Key key{typeid(T), path};
        if (const auto found = cache.find(key); found != cache.end()) return std::static_pointer_cast<T>(found->second);
        std::shared_ptr<T> loaded = load();
        cache[key] = std::const_pointer_cast<std::remove_const_t<T>>(loaded);
        return loaded;
    }
    // For the engine's end: cached assets may hold things of the other systems.
    void ClearCache() { cache.clear(); }

private:
    using Key = std::pair<std::type_index, std::string>;

    struct Reading;
    Json ReadJson(std::string_view path, Reading& reading) const;
    void ResolveIncludes(Json& json, Reading& reading) const;
    Json JoinLists(const Json& paths, Reading& reading) const;

    std::vector<std::filesystem::path> folders;
    std::map<Key, std::shared_ptr<void>> cache;
};

}  // namespace vantoria
