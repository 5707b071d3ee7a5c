#include "foundation/row_template_rule.h"

#include "engine/assets/asset_check.h"
#include "engine/assets/assets.h"
#include "engine/assets/node_expansion.h"
#include "engine/assets/templates.h"
#include "engine/scene/type_info.h"

namespace vantoria {
namespace {

bool HoldsRowTemplates(std::string_view field) {
    constexpr std::string_view kOtherNames[] = {"prefab", "ps", "liIns", "rtDefault", "rtBoss"};
    return field.ends_with('P') || std::ranges::count(kOtherNames, field) > 0;
}

// Walks a scene's objects alongside the nodes that they were made from, where the fields have their names.
class RowTemplates {
public:
    RowTemplates(const Object& scene, const Json& node) { Visit(scene, node); }

    const std::vector<const Object*>& all() const { return found; }
    // As two copies are when a template with a list in it is used twice.
    bool AreAlike(const Object* a, const Object* b) const {
        return a == b || (nodes.contains(a) && nodes.contains(b) && *nodes.at(a) == *nodes.at(b));
    }

private:
    void Visit(const Object& object, const Json& node) {
        nodes[&object] = &node;
        for (const auto& [key, value] : node.AsObject()) {
            // A PoolSystem keeps its rows to itself.
            if (key != "children" && key != "PoolSystem") Collect(object, value, false);
        }
        for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), node["children"].AsArray().at(i));
    }

    void Collect(const Object& owner, const Json& value, bool isRowTemplate) {
        if (value.IsObject()) {
            for (const auto& [field, member] : value.AsObject()) {
                Collect(owner, member, isRowTemplate || HoldsRowTemplates(field));
            }
        } else if (value.IsArray()) {
            for (const Json& item : value.AsArray()) Collect(owner, item, isRowTemplate);
        } else if (value.IsString() && isRowTemplate) {
            Add(owner, value.AsString());
        }
    }

    void Add(const Object& owner, std::string_view reference) {
        try {
            found.push_back(&Reader{.object = const_cast<Object*>(&owner)}.ResolveObject(reference));
        } catch (const Error&) {
            // The scene has loaded, so this field is no reference at all, whatever its name suggests.
        }
    }

    std::map<const Object*, const Json*> nodes;
    std::vector<const Object*> found;
};

}  // namespace

void CheckRowTemplateNames(AssetCheck& check) {
    const auto source = [](const std::string& path) -> const Json& { return Templates::Get().Source(path); };
    for (const std::string& file : Assets::Get().List("scenes", ".json")) {
        const Object& scene = check.Scene(std::filesystem::path(file).stem().string());
        const Json node = ExpandNode(Assets::Get().ReadJson(file), source);
        const RowTemplates rows(scene, node);
        std::map<std::string_view, const Object*> firstOfName;
        for (const Object* row : rows.all()) {
            const Object* first = firstOfName.emplace(row->name, row).first->second;
            check.Require(rows.AreAlike(first, row), "{}: the row templates {} and {} have the same name", file,
                          first->path(), row->path());
        }
    }
}

}  // namespace vantoria
