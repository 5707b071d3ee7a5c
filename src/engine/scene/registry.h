#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/scene/type.h"

namespace vantoria {

// The components that data may name, and the rules that the data as a whole must keep.
class Registry : public System<Registry> {
public:
    // Each under the name of its class.
    template <class... Components>
    void Add() {
        (Add(TypeOf<Components>()), ...);
    }
    void Add(const TypeInfo& type) { types[type.name] = &type; }
    // Lets a node give these fields of a component as keys of its own, which also gives it that component.
    void Shorthand(std::string component, std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) shorthands[key] = component;
    }
    // A rule of `--check-assets` that spans several assets.
    void Rule(std::function<void(AssetCheck&)> rule) { rules_.push_back(std::move(rule)); }

    const TypeInfo* Find(std::string_view name) const {
        const auto found = types.find(name);
        return found == types.end() ? nullptr : found->second;
    }
    const std::string* ComponentOfShorthand(std::string_view key) const {
        const auto found = shorthands.find(key);
        return found == shorthands.end() ? nullptr : &found->second;
    }
    const std::vector<std::function<void(AssetCheck&)>>& rules() const { return rules_; }

private:
    std::map<std::string, const TypeInfo*, std::less<>> types;
    std::map<std::string, std::string, std::less<>> shorthands;
    std::vector<std::function<void(AssetCheck&)>> rules_;
};

}  // namespace vantoria
