#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/json.h"

namespace vantoria {

class AssetCheck;
class Component;
class Object;

// What is being read, and where.
class Reader {
public:
    // The object whose component is being read; references start from it. None for a record on its own.
    Object* object = nullptr;
    // An asset may hold no unknown member. A save may: it could come from a later version of the game.
    bool isSave = false;

    // The object that passes the test below the one being read, else below its parent, and so on up. Throws when two
    // are equally near.
    Object* FindNearest(const std::function<bool(const Object&)>& isWanted) const;
    // The object that a reference names (see docs/assets.md). Throws when there is none.
    Object& ResolveObject(std::string_view reference) const;
    // Its first component that passes the test, or the one with the label that follows a ":".
    Component& ResolveComponent(std::string_view reference, const std::type_info& wanted,
                                bool (*isWanted)(Component&)) const;
};

// Knows which object or component of a copy stands for which of the original.
class Copier {
public:
    void Pair(const Object& original, Object& copy);
    // What lies outside the copied tree stands for itself.
    Object* Redirect(Object* original) const;
    Component* Redirect(Component* original) const;

private:
    std::unordered_map<const Object*, Object*> copies;
};

enum class Saved { Yes, No };

struct FieldInfo {
    FieldInfo(std::string_view name, Saved saved) : name(name), saved(saved) {}
    virtual ~FieldInfo() = default;
    virtual void Read(void* owner, const Json& json, Reader& reader) const = 0;
    virtual void Copy(void* owner, const void* original, const Copier& copier) const = 0;
    virtual Json Write(const void* owner) const = 0;

    std::string_view name;
    Saved saved;
};

struct ActionInfo {
    std::string_view name;
    std::function<void(Component&, const Json&)> call;
    void (*checkArgument)(const Json&) = nullptr;  // None when the action takes no argument.
};

// The list that a class made in its Describe. The pointers that it takes are to an instance of exactly that class.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& type);

    void Read(void* instance, const Json& json, Reader& reader) const;
    void Copy(void* instance, const void* original, const Copier& copier) const;
    Json Write(const void* instance) const;
    // One field, of this class or a base; none when neither has it.
    std::optional<Json> WriteField(const void* instance, std::string_view name) const;
    void RunChecks(Component& component, AssetCheck& check) const;
    const ActionInfo* FindAction(std::string_view name) const;
    // Whether this class or one of its bases has that name.
    bool IsNamed(std::string_view wanted) const;

    std::string name;  // The class's own, without its namespace.
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<ActionInfo> actions;
    std::vector<std::function<void(Component&, AssetCheck&)>> checks;

private:
    bool ReadMember(void* instance, const Json::Member& member, Reader& reader) const;
    const FieldInfo* FindField(std::string_view name) const;
};

std::string ClassName(const std::type_info& type);

}  // namespace vantoria
