#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace vantoria {

// Makes objects of an expanded node. It takes two passes, so that a field can refer to any object of the tree.
class TreeBuilder {
public:
    // The root is left inactive unless it is a template.
    TreeBuilder(std::string file, Json node, bool isTemplate);

    Object& root() const { return *root_; }
    bool wantsActiveRoot() const { return node["active"] != Json(false); }
    // The second pass. At any fault it discards the tree and throws an AssetError.
    void ReadFields();

private:
    struct Unread {
        Component* component;
        const Json* fields;
    };

    Object& Build(Json& description, Object* parent);
    void Apply(Object& object, const std::string& key, const Json& value);
    void AddComponent(Object& object, const std::string& key, const Json& fields);
    void Complain(const Object& object, std::string_view key, const std::exception& error);

    std::string file;
    Json node;
    bool isTemplate;
    std::vector<Unread> unread;
    std::vector<std::string> problems;
    Object* root_;
};

}  // namespace vantoria
