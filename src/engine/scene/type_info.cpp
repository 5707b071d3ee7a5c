/*
 * Works through the fields, actions and checks that a class listed in its Describe, and goes on to
 * the base for the rest. Reading and lookups try the class's own list first, so an entry there
 * hides a base's one of the same name. Copying, writing and checking do the base's part first. At
 * each step up, toBase converts the instance pointer, since a field expects a pointer to exactly
 * the class that listed it. Copier maps what was copied to its copy and is handed to each field's
 * Copy.
 */
#include "engine/scene/type_info.h"

#include <cxxabi.h>

#include "engine/core/error.h"
#include "engine/scene/component.h"

namespace vantoria {

std::string ClassName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free as the deleter. It gives null on
    // failure, and the raw name is used then.
    const std::unique_ptr<char, decltype(&free)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       free);
    const std::string name = spelt ? spelt.get() : type.name();
    // The last colon is sought from the first "<" backwards, so that colons in template arguments
    // do not count: "a::Slot<b::Item>" gives "Slot<b::Item>". Without any colon, npos + 1 wraps to
    // 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

TypeInfo::TypeInfo(const std::type_info& type) : name(ClassName(type)) {}

void TypeInfo::Read(void* instance, const Json& json, Reader& reader) const {
    for (const Json::Member& member : json.AsObject()) {
        // In an asset, null takes back what a template said and so leaves the default.
        if (member.second.IsNull() && reader.object && FindField(member.first)) continue;
        // A null under an unknown name gets this far too, so it still fails in an asset. A save's
        // unknown members are dropped.
        if (!ReadMember(instance, member, reader) && !reader.isSave) {
            throw Error("{} has no field \"{}\"", name, member.first);
        }
    }
}

bool TypeInfo::ReadMember(void* instance, const Json::Member& member, Reader& reader) const {
    const auto& [key, value] = member;
    const auto field = std::ranges::find(fields, key, &FieldInfo::name);
    // False comes back only when no class up the chain lists the key.
    if (field == fields.end()) return base && base->ReadMember(toBase(instance), member, reader);
    // True although nothing was read: the field is known, and its value in the save is ignored.
    if (reader.isSave && (*field)->saved == Saved::No) return true;
    try {
        (*field)->Read(instance, value, reader);
    } catch (const Error& error) {
        throw Error("{}: {}", key, error.what());
    }
    return true;
}

void TypeInfo::Copy(void* instance, const void* original, const Copier& copier) const {
    if (base) base->Copy(toBase(instance), toBase(const_cast<void*>(original)), copier);
    for (const auto& field : fields) field->Copy(instance, original, copier);
}

Json TypeInfo::Write(const void* instance) const {
    Json json = base ? base->Write(toBase(const_cast<void*>(instance))) : Json::Object{};
    for (const auto& field : fields) {
        if (field->saved == Saved::Yes) json.Set(field->name, field->Write(instance));
    }
    return json;
}

// Unlike Write, this also gives a field marked Saved::No.
std::optional<Json> TypeInfo::WriteField(const void* instance, std::string_view wanted) const {
    const auto found = std::ranges::find(fields, wanted, &FieldInfo::name);
    if (found != fields.end()) return (*found)->Write(instance);
    return base ? base->WriteField(toBase(const_cast<void*>(instance)), wanted) : std::nullopt;
}

void TypeInfo::RunChecks(Component& component, AssetCheck& check) const {
    if (base) base->RunChecks(component, check);
    for (const auto& rule : checks) rule(component, check);
}

const FieldInfo* TypeInfo::FindField(std::string_view wanted) const {
    const auto found = std::ranges::find(fields, wanted, &FieldInfo::name);
    if (found != fields.end()) return found->get();
    return base ? base->FindField(wanted) : nullptr;
}

const ActionInfo* TypeInfo::FindAction(std::string_view wanted) const {
    const auto found = std::ranges::find(actions, wanted, &ActionInfo::name);
    if (found != actions.end()) return &*found;
    return base ? base->FindAction(wanted) : nullptr;
}

bool TypeInfo::IsNamed(std::string_view wanted) const {
    return name == wanted || (base && base->IsNamed(wanted));
}

void Copier::Pair(const Object& original, Object& copy) {
    copies[&original] = &copy;
}

Object* Copier::Redirect(Object* original) const {
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

Component* Copier::Redirect(Component* original) const {
    if (!original) return nullptr;
    const auto& siblings = original->object().components();
    // A component is matched by its place alone, so a copy must hold its components in the
    // original's order when this is called. For an object that was not paired, this finds the
    // original component again.
    const auto place = std::ranges::find(siblings, original, &std::unique_ptr<Component>::get) - siblings.begin();
    return Redirect(&original->object())->components()[place].get();
}

}  // namespace vantoria
