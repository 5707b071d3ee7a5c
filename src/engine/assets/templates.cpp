/*
 * Turns template and scene files into object trees. A path becomes a file name, its node is read
 * or imported and cached as written, the expansion resolves what it uses, and a TreeBuilder makes
 * the objects first and reads their fields afterwards. Templates stay loaded under their path,
 * while scenes and spawned nodes are built anew on each call.
 */
#include "engine/assets/templates.h"

#include "engine/assets/assets.h"
#include "engine/assets/node_expansion.h"
#include "engine/assets/tree_builder.h"

namespace vantoria {
namespace {

constexpr std::string_view kFolder = "templates/";
constexpr std::string_view kEnding = ".json";

std::string_view LastStep(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// Done before expansion, since a node without a name would otherwise take that of the template it
// uses.
Json Named(Json node, std::string_view name) {
    if (node.IsObject() && node["name"].IsNull()) node.Set("name", std::string(name));
    return node;
}

}  // namespace

// The list must not be empty. The base is initialised first, so front() is read before the list is
// moved away.
AssetError::AssetError(std::vector<std::string> problems)
    : Error("{}", problems.front()), problems(std::move(problems)) {}

Object* Templates::Find(std::string_view path) {
    // The handle is empty when the template turned out to be broken.
    if (const auto known = loaded.find(path); known != loaded.end() && known->second) return known->second.get();
    const std::string file = FileOf(path);
    if (!Assets::Get().Exists(file)) return nullptr;

    const std::string name = std::filesystem::path(file).stem();
    TreeBuilder builder(file, Expand(Named(Source(std::string(path)), name), file), true);
    // Known before its fields are read, as templates may refer to each other in a circle.
    loaded[std::string(path)] = builder.root();
    builder.ReadFields();
    return &builder.root();
}

Object& Templates::Load(std::string_view path) {
    Object* found = Find(path);
    if (!found) throw AssetError({fmt::format("there is no template \"{}\"", path)});
    return *found;
}

std::vector<std::string> Templates::List(std::string_view folder) const {
    std::vector<std::string> paths;
    for (const std::string& file : Assets::Get().List(std::string(kFolder).append(folder), kEnding)) {
        if (LastStep(file).starts_with('_')) continue;
        // "templates/Fx/Explosion.json" has 27 characters, and 27 - 10 - 5 leaves the 12 of
        // "Fx/Explosion".
        paths.push_back(file.substr(kFolder.size(), file.size() - kFolder.size() - kEnding.size()));
    }
    return paths;
}

std::vector<Object*> Templates::LoadAll(std::string_view folder) {
    std::vector<Object*> all;
    for (const std::string& path : List(folder)) all.push_back(&Load(path));
    return all;
}

Object& Templates::Spawn(const Json& node, Object* parent) {
    TreeBuilder builder("a node", Expand(node, "a node"), false);
    builder.root().SetParent(parent, Keep::LocalPose);
    builder.ReadFields();
    // Comes last, when the parent is set and the fields are read.
    builder.root().SetActive(builder.wantsActiveRoot());
    return builder.root();
}

Object& Templates::BuildScene(std::string_view name, bool asTemplate) {
    const std::string file = fmt::format("scenes/{}{}", name, kEnding);
    TreeBuilder builder(file, Expand(Named(Assets::Get().ReadJson(file), name), file), asTemplate);
    builder.ReadFields();
    return builder.root();
}

void Templates::AddImporter(std::string ending, std::function<Json(const std::string&)> import) {
    importers[std::move(ending)] = std::move(import);
}

const Json& Templates::Source(const std::string& path) {
    if (const auto known = sources.find(path); known != sources.end()) return known->second;
    const auto* import = ImporterOf(path);
    Json node = import ? (*import)(path) : Assets::Get().ReadJson(FileOf(path));
    // Stored only once reading has succeeded, so a failure is not cached. Map entries stay put, so
    // the reference survives later loads.
    return sources[path] = std::move(node);
}

const std::function<Json(const std::string&)>* Templates::ImporterOf(std::string_view path) const {
    // Endings are tried in sorted order, so the first that fits wins when two do.
    for (const auto& [ending, import] : importers) {
        if (path.ends_with(ending)) return &import;
    }
    return nullptr;
}

std::string Templates::FileOf(std::string_view path) const {
    return ImporterOf(path) ? std::string(path) : fmt::format("{}{}{}", kFolder, path, kEnding);
}

Json Templates::Expand(Json node, const std::string& file) {
    try {
        return ExpandNode(std::move(node), [this](const std::string& path) -> const Json& {
            // Noted as a node is expanded, so IsUsed knows only of templates named in what has
            // been expanded so far.
            used.insert(path);
            return Source(path);
        });
    } catch (const Error& error) {
        throw AssetError({fmt::format("{}: {}", file, error.what())});
    }
}

}  // namespace vantoria
