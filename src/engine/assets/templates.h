#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/core/json.h"
#include "engine/core/system.h"
#include "engine/scene/component.h"

namespace vantoria {

// All that is wrong with one file. what() is the first of it.
class AssetError : public Error {
public:
    explicit AssetError(std::vector<std::string> problems);

    std::vector<std::string> problems;
};

// Object trees from data (see docs/assets.md). "Fx/Explosion" is assets/templates/Fx/Explosion.json, and its root is
// named "Explosion". A template is loaded once and kept; Object::Instantiate makes live copies of it.
class Templates : public System<Templates> {
public:
    // Nothing when there is no such file. A broken one throws an AssetError.
    Object* Find(std::string_view path);
    template <class T>
    T* Find(std::string_view path) {
        const Object* found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }
    // Throws when there is none.
    Object& Load(std::string_view path);
    // The templates in a folder and below it, by path. Files whose names start with "_" are only there to be used by
    // others, and are left out.
    std::vector<std::string> List(std::string_view folder) const;
    std::vector<Object*> LoadAll(std::string_view folder);
    template <class T>
    std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> found;
        for (const Object* each : LoadAll(folder)) {
            if (T* component = each->Get<T>()) found.push_back(component);
        }
        return found;
    }

    // Live objects straight from a node, as tests want them.
    Object& Spawn(const Json& node, Object* parent = nullptr);
    // assets/scenes/<name>.json as an inactive object, or as a template, whose children are the scene's roots.
    Object& BuildScene(std::string_view name, bool asTemplate);

    // Makes files with that ending usable as templates, by their whole path: "models/pipit.glb".
    void AddImporter(std::string ending, std::function<Json(const std::string& path)> import);
    // The node that a template's file holds, as written.
    const Json& Source(const std::string& path);
    // Whether a node has named that template in "use".
    bool IsUsed(const std::string& path) const { return used.contains(path); }

private:
    const std::function<Json(const std::string&)>* ImporterOf(std::string_view path) const;
    std::string FileOf(std::string_view path) const;
    Json Expand(Json node, const std::string& file);

    std::map<std::string, Ref<Object>, std::less<>> loaded;
    std::map<std::string, Json> sources;
    std::set<std::string> used;
    std::map<std::string, std::function<Json(const std::string&)>> importers;
};

}  // namespace vantoria
