#include "engine/assets/node_expansion.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace vantoria {
namespace {

constexpr int kMaxDepth = 64;
// What one expansion may make. The most that the game ships, the lobby, makes 1,997 objects; a few templates that each
// use the next several times over would otherwise make millions and take all the memory there is.
constexpr int kMaxNodes = 50'000;
// Marks a node that only leads to a deeper one ("panel" of "panel/title"), and so must meet a real node of its name.
constexpr std::string_view kPassing = "(passing)";

void Merge(Json& base, Json overrides);

Json Take(Json& object, std::string_view key) {
    Json* member = object.Find(key);
    Json taken = member ? std::move(*member) : Json();
    object.Erase(key);
    return taken;
}

Json* FindChild(std::span<Json> children, const Json& name) {
    const auto found = std::ranges::find_if(children, [&](const Json& child) { return child["name"] == name; });
    return name.IsNull() || found == children.end() ? nullptr : &*found;
}

// Turns each child named "panel/title" into a "panel" that holds "title".
void NestChildPaths(Json& node) {
    if (node["children"].IsNull()) return;
    Json::Array nested;
    for (Json& child : node.Find("children")->AsArray()) {
        const std::string name = child["name"].IsString() ? child["name"].AsString() : "";
        const size_t slash = name.find('/');
        if (slash == std::string::npos) {
            nested.push_back(std::move(child));
            continue;
        }
        child.Set("name", name.substr(slash + 1));
        Json outer = Json::Object{{"name", name.substr(0, slash)}, {"children", Json::Array{std::move(child)}}};
        if (Json* earlier = FindChild(nested, outer["name"])) {
            Merge(*earlier, std::move(outer));
        } else {
            outer.Set(kPassing, true);
            nested.push_back(std::move(outer));
        }
    }
    node.Set("children", std::move(nested));
}

// Nulls stay, as what they take away may come from a template that has not been looked at yet.
void MergeValue(Json& base, Json overrides) {
    if (!base.IsObject() || !overrides.IsObject()) {
        base = std::move(overrides);
        return;
    }
    for (auto& [key, value] : overrides.AsObject()) {
        Json* present = base.Find(key);
        MergeValue(present ? *present : base.Set(key, {}), std::move(value));
    }
}

void Merge(Json& base, Json overrides) {
    NestChildPaths(base);
    NestChildPaths(overrides);
    Json added = Take(overrides, "children");
    overrides.Erase(kPassing);
    MergeValue(base, std::move(overrides));
    if (added.IsNull()) return;

    if (base["children"].IsNull()) base.Set("children", Json::Array{});
    Json::Array& children = base.Find("children")->AsArray();
    const size_t inherited = children.size();
    for (Json& child : added.AsArray()) {
        if (Json* same = FindChild({children.data(), inherited}, child["name"])) {
            Merge(*same, std::move(child));
        } else {
            children.push_back(std::move(child));
        }
    }
}

// False when the value is a parameter that was left null.
bool Substitute(Json& value, const Json& params) {
    if (value.IsArray()) {
        Json::Array& items = value.AsArray();
        for (auto item = items.begin(); item != items.end();) {
            item = Substitute(*item, params) ? item + 1 : items.erase(item);
        }
    } else if (value.IsObject()) {
        Json::Object& members = value.AsObject();
        for (auto member = members.begin(); member != members.end();) {
            member = Substitute(member->second, params) || member->first == "if" ? member + 1 : members.erase(member);
        }
    } else if (value.IsString() && value.AsString().find('$') != std::string::npos) {
        std::string text = value.AsString();
        if (const Json* whole = text.starts_with('$') ? params.Find(text.substr(1)) : nullptr) {
            value = *whole;
            return !value.IsNull();
        }
        for (const auto& [name, param] : params.AsObject()) {
            const std::string placeholder = "${" + name + "}";
            text = ReplaceAll(std::move(text), placeholder, param.IsString() ? param.AsString() : param.Dump());
        }
        value = std::move(text);
    }
    return true;
}

// Takes the template's parameters out of the node that uses it.
void ApplyParams(Json& base, Json& user) {
    Json params = Take(base, "params");
    if (params.IsNull()) return;
    for (auto& [name, value] : params.AsObject()) {
        if (user.Find(name)) value = Take(user, name);
    }
    Substitute(base, params);
}

// One expansion under way: how much it has made, and the templates that the node at hand lies in, outermost first.
struct Expansion {
    const NodeSource& source;
    int nodes = 0;
    std::vector<std::string> uses;

    // Why it goes so deep: a template that holds or uses itself, or only a long chain of them. A template may well lie
    // in another of its kind once, as a panel in a panel; one that comes round again and again is a circle.
    Error TooDeep(std::string_view what, std::string_view cycle) const {
        constexpr std::ptrdiff_t kRoundsOfACircle = 3;
        for (const std::string& use : uses) {
            if (std::ranges::count(uses, use) >= kRoundsOfACircle) return Error("{} {} itself", use, cycle);
        }
        return Error("{} nest more than {} deep", what, kMaxDepth);
    }
};

bool IsDropped(const Json& node) {
    const Json* condition = node.Find("if");
    return node["remove"] == Json(true) || (condition && (condition->IsNull() || *condition == Json(false)));
}

Json ResolveUses(Json node, Expansion& expansion) {
    Json noOverrides;
    ApplyParams(node, noOverrides);
    for (int depth = 0; !node["use"].IsNull(); ++depth) {
        const std::string path = Take(node, "use").AsString();
        expansion.uses.push_back(path);
        if (depth > kMaxDepth) throw expansion.TooDeep("uses", "uses");
        if (node["name"].IsNull()) node.Set("name", std::filesystem::path(path).stem().string());
        Json base = expansion.source(path);
        ApplyParams(base, node);
        Merge(base, std::move(node));
        node = std::move(base);
    }
    return node;
}

Json Expand(Json node, Expansion& expansion, int depth) {
    if (!node.IsObject()) throw Error("a node must be an object");
    if (node.Find(kPassing)) throw Error("there is no child {} to reach into", node["name"].Dump());
    if (depth > kMaxDepth) throw expansion.TooDeep("objects", "holds");
    if (++expansion.nodes > kMaxNodes) throw Error("it makes more than {} objects", kMaxNodes);
    const size_t outerUses = expansion.uses.size();
    node = ResolveUses(std::move(node), expansion);
    NestChildPaths(node);
    for (const char* key : {"if", "remove", "use"}) node.Erase(key);
    if (node["name"].IsNull()) node.Set("name", "node");
    if (!node["children"].IsNull()) {
        Json::Array& children = node.Find("children")->AsArray();
        std::erase_if(children, IsDropped);
        try {
            for (Json& child : children) child = Expand(std::move(child), expansion, depth + 1);
        } catch (const Error& error) {
            throw Error("{}: {}", node["name"].AsString(), error.what());
        }
    }
    expansion.uses.resize(outerUses);
    return node;
}

}  // namespace

Json ExpandNode(Json node, const NodeSource& source) {
    Expansion expansion{source};
    return Expand(std::move(node), expansion, 0);
}

}  // namespace vantoria
