/*
 * Turns a JSON node into a tree of objects in two passes. The constructor runs the first: Build
 * makes an object, applies its plain keys, adds its components and goes on to its children, while
 * the fields of the components are only noted down. ReadFields fills those fields once the whole
 * tree exists. Errors of both passes gather in one list, so that one AssetError can report them
 * together.
 */
#include "engine/assets/tree_builder.h"

#include "engine/assets/templates.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace vantoria {
namespace {

// Moves keys such as "anchor" into the component that they stand for.
void GatherShorthands(Json& node) {
    Json::Object& members = node.AsObject();
    for (size_t i = 0; i < members.size();) {
        const std::string* component = Registry::Get().ComponentOfShorthand(members[i].first);
        if (!component) {
            ++i;
            continue;
        }
        // Taken out before the erase, which would destroy it. The index stays put, since the next
        // member slides into the gap. When a new component goes in front, the index lands on a
        // member already seen: [a, anchor, b] becomes [component, a, b], and a is merely looked up
        // again.
        const Json::Member field = std::move(members[i]);
        members.erase(members.begin() + static_cast<ptrdiff_t>(i));
        if (!node.Find(*component)) members.emplace(members.begin(), *component, Json::Object{});
        node.Find(*component)->Set(field.first, field.second);
    }
}

}  // namespace

// root_ is declared last, so the lists that Build fills exist by then. Build gets the member and
// not the parameter, because unread keeps pointers into it.
TreeBuilder::TreeBuilder(std::string file, Json node, bool isTemplate)
    : file(std::move(file)), node(std::move(node)), isTemplate(isTemplate), root_(&Build(this->node, nullptr)) {}

Object& TreeBuilder::Build(Json& description, Object* parent) {
    Object& object = World::Get().NewObject("", parent, isTemplate);
    // Named ahead of the other keys, so that complaints about them show the object's path with its
    // name.
    if (description["name"].IsString()) object.name = description["name"].AsString();
    if (parent || isTemplate) object.SetActive(description["active"] != Json(false));
    GatherShorthands(description);
    for (const auto& [key, value] : description.AsObject()) {
        try {
            if (!value.IsNull()) Apply(object, key, value);
        } catch (const Error& error) {
            Complain(object, key, error);
        }
    }
    if (description["children"].IsArray()) {
        for (Json& child : description.Find("children")->AsArray()) Build(child, &object);
    }
    return object;
}

void TreeBuilder::Apply(Object& object, const std::string& key, const Json& value) {
    if (key == "name") {
        object.name = value.AsString();
    } else if (key == "active") {
        // Only checks the type: Build has already dealt with the state.
        value.AsBool();
    } else if (key == "tag") {
        object.tag = value.AsString();
    } else if (key == "layer") {
        object.SetLayer(value.AsInt());
    } else if (key == "position") {
        object.SetLocalPosition(ReadRecord<Vec3>(value));
    } else if (key == "rotation") {
        object.SetLocalRotation(ReadRecord<Quat>(value));
    } else if (key == "scale") {
        object.SetLocalScale(ReadRecord<Vec3>(value));
    } else if (key != "children") {
        AddComponent(object, key, value);
    }
}

void TreeBuilder::AddComponent(Object& object, const std::string& key, const Json& fields) {
    // "AudioSource#hit" gives the type AudioSource and the label "hit".
    const size_t mark = key.find('#');
    const TypeInfo* type = Registry::Get().Find(key.substr(0, mark));
    if (!type || !type->create) throw Error("there is no such component, key or parameter");
    const std::string label = mark == std::string::npos ? "" : key.substr(mark + 1);
    unread.push_back({&object.Add(type->create(), *type, label), &fields});
}

void TreeBuilder::ReadFields() {
    for (const auto& [component, fields] : unread) {
        try {
            Reader reader{.object = &component->object()};
            // Read gets the address of the whole component, which may differ from that of its
            // Component base.
            component->type().Read(dynamic_cast<void*>(component), *fields, reader);
        } catch (const std::exception& error) {
            Complain(component->object(), component->type().name, error);
        }
    }
    if (problems.empty()) return;
    World::Get().Discard(*root_);
    throw AssetError(std::move(problems));
}

void TreeBuilder::Complain(const Object& object, std::string_view key, const std::exception& error) {
    problems.push_back(fmt::format("{}: {}: {}: {}", file, object.path(), key, error.what()));
}

}  // namespace vantoria
