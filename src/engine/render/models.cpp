/*
 * Turns a model file into a JSON node tree whose renderers refer to their meshes by path, and
 * finds the mesh again when such a path is read. Both ways in go through LoadModel with the bare
 * file path as the cache key, so the tree and the mesh names in it come from the same reading.
 */
#include "engine/render/models.h"

#include "engine/assets/assets.h"
#include "engine/core/json_values.h"
#include "engine/render/gltf.h"

namespace vantoria {
namespace {

constexpr const char* kDefaultMaterial = "vehicle";

// A model with its meshes listed by what follows the "#" of their paths.
struct Model {
    Json node;
    std::vector<std::pair<std::string, std::shared_ptr<Mesh>>> meshes;

    std::shared_ptr<Mesh> Find(std::string_view name) const {
        const auto found = std::ranges::find_if(meshes, [&](const auto& mesh) { return mesh.first == name; });
        return found == meshes.end() ? nullptr : found->second;
    }

    Json RendererFor(const std::string& path, std::string name, const ModelNode::Part& part) {
        // A name already taken gets the count of meshes so far: a second "wheel" after five meshes
        // becomes "wheel#5". Names depend on the order of the walk, so changing that order can
        // break stored paths.
        if (Find(name)) name += fmt::format("#{}", meshes.size());
        meshes.emplace_back(name, part.mesh);
        // A material the file names but the assets lack falls back to the default one.
        const bool hasMaterial = Assets::Get().Exists(fmt::format("materials/{}.json", part.material));
        return Json::Object{{"mesh", path + "#" + name}, {"material", hasMaterial ? part.material : kDefaultMaterial}};
    }

    Json NodeFor(const std::string& path, const ModelNode& source) {
        Json made = Json::Object{{"name", source.name},
                                 {"position", WriteValue(source.position)},
                                 {"rotation", WriteValue(EulerAngles(source.rotation))},
                                 {"scale", WriteValue(source.scale)}};
        if (!source.parts.empty()) made.Set("MeshRenderer", RendererFor(path, source.name, source.parts[0]));
        // Keys in an object must differ, so the second part goes under "MeshRenderer#1", the third
        // under "MeshRenderer#2".
        for (size_t i = 1; i < source.parts.size(); ++i) {
            made.Set(fmt::format("MeshRenderer#{}", i), RendererFor(path, source.name, source.parts[i]));
        }
        Json::Array children;
        // A node's own parts are listed before those of its children, so the first mesh is the
        // first one met from the root down.
        for (const ModelNode& child : source.children) children.push_back(NodeFor(path, child));
        if (!children.empty()) made.Set("children", std::move(children));
        return made;
    }
};

std::shared_ptr<Model> LoadModel(const std::string& path) {
    return Assets::Get().Cached<Model>(path, [&] {
        const auto file = Assets::Get().Locate(path);
        if (!file) throw Error("there is no model {}", path);
        auto model = std::make_shared<Model>();
        // NodeFor fills the mesh list as it builds the tree.
        model->node = model->NodeFor(path, ReadModel(*file));
        return model;
    });
}

}  // namespace

Json ImportModel(const std::string& path) {
    return LoadModel(path)->node;
}

std::shared_ptr<Mesh> FindModelMesh(std::string_view path) {
    // The first mark ends the file path, so the rest may hold another, as in "wheel#5".
    const size_t mark = path.find('#');
    const auto model = LoadModel(std::string(path.substr(0, mark)));
    // Without a mark in a model with no meshes, the search below finds nothing and the error is
    // thrown.
    if (mark == std::string_view::npos && !model->meshes.empty()) return model->meshes[0].second;
    auto mesh = model->Find(path.substr(mark + 1));
    if (!mesh) throw Error("there is no mesh {}", path);
    return mesh;
}

}  // namespace vantoria
