#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ref.h"

namespace vantoria {

class Component;
class Copier;
class Object;
class Reader;
struct ActionInfo;

// Actions wired up in data: a button's click, an animation's event. In data it is one call or a list of them:
//   "UiStore.Open"                                          the nearest component of that type
//   {"target": "#panel", "call": "UiStore.Open", "arg": 1}  that object's
//   {"target": "#panel", "call": "Object.SetActive", "arg": false}
class Binding {
public:
    // A call that has no "arg" of its own is given this value.
    void Invoke(const Json& value = {}) const;
    bool empty() const { return calls.empty(); }
    // Each call as it is named in data: "UiStore.Open".
    std::vector<std::string> names() const;

    void Read(const Json& json, Reader& reader);
    void CopyFrom(const Binding& original, const Copier& copier);

private:
    struct Call {
        std::string name;
        Ref<Object> object;
        Ref<Component> component;
        const ActionInfo* action = nullptr;  // None for Object.SetActive.
        Json argument;
    };
    static Call ReadCall(const Json& json, Reader& reader);

    std::vector<Call> calls;
};

}  // namespace vantoria
