// How data names objects, components and actions. docs/assets.md tells the forms.
#include "engine/assets/templates.h"
#include "engine/scene/binding.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace vantoria {
namespace {

// Turns the references and calls written in data into objects, components and actions. A Reader
// resolves a reference from the object being read: down a path, in a template, or by a search that
// widens from there towards the root. Binding::Read builds its list of calls on top of that and
// throws on what it cannot resolve, so that Invoke has only to run the list. After a tree is
// copied, CopyFrom points the calls into the copy.
constexpr std::string_view kSetActive = "Object.SetActive";

// Level by level, so that the shallowest match wins. One branch has been searched already.
Object* FindShallowest(Object& top, const Object* searched, const std::function<bool(const Object&)>& isWanted) {
    std::vector<Object*> level{&top}, next;
    for (; !level.empty(); level = std::exchange(next, {})) {
        Object* found = nullptr;
        for (Object* object : level) {
            // Skips the object and, as its children are never queued, the whole branch below it.
            if (object == searched) continue;
            if (isWanted(*object)) {
                if (found) throw Error("could be {} or {}", found->path(), object->path());
                found = object;
            }
            next.insert(next.end(), object->children().begin(), object->children().end());
        }
        // Only after the whole level has been seen, or a second match beside the first would go
        // unnoticed.
        if (found) return found;
    }
    return nullptr;
}

// "rest" of "#name/rest", or "".
std::string_view AfterFirstStep(std::string_view path) {
    const size_t slash = path.find('/');
    return slash == std::string_view::npos ? "" : path.substr(slash + 1);
}

std::pair<std::string_view, std::string_view> SplitLabel(std::string_view reference) {
    // "panel/title:big" splits into "panel/title" and "big". Both are views into the reference,
    // which must outlive them.
    const size_t colon = reference.find(':');
    if (colon == std::string_view::npos) return {reference, ""};
    return {reference.substr(0, colon), reference.substr(colon + 1)};
}

Component* FindOfType(const Object& object, std::string_view type, std::string_view label = "") {
    for (const auto& component : object.components()) {
        if (component->type().IsNamed(type) && (label.empty() || component->label() == label)) return component.get();
    }
    return nullptr;
}

Component* FindNearestOfType(const Reader& reader, std::string_view type) {
    // An owner straight above wins over a match in a side branch, however near that is.
    for (const Object* above = reader.object; above; above = above->parent()) {
        if (Component* found = FindOfType(*above, type)) return found;
    }
    const Object* holder = reader.FindNearest([type](const Object& object) { return FindOfType(object, type); });
    return holder ? FindOfType(*holder, type) : nullptr;
}

}  // namespace

Object* Reader::FindNearest(const std::function<bool(const Object&)>& isWanted) const {
    const Object* searched = nullptr;
    // From C in A/B/C this searches C's tree, then B's without C, then A's without B. Two matches
    // at equal depth in one round throw.
    for (Object* top = object; top; searched = std::exchange(top, top->parent())) {
        if (Object* found = FindShallowest(*top, searched, isWanted)) return found;
    }
    return nullptr;
}

Object& Reader::ResolveObject(std::string_view reference) const {
    if (reference.starts_with('@')) return Templates::Get().Load(reference.substr(1));

    Object* found = nullptr;
    if (reference.starts_with('#')) {
        // In "#door/lock" the slash is at 5, so 4 characters are taken: "door". With no slash the
        // count is huge and substr stops at the end.
        const std::string_view name = reference.substr(1, reference.find('/') - 1);
        found = FindNearest([name](const Object& each) { return each.name == name; });
        if (found) found = found->Find(AfterFirstStep(reference));
    } else if (object) {
        // Find takes the leading slash as an empty step and stays at the root, so "/hud" is a
        // child of the root and not the root itself.
        found = (reference.starts_with('/') ? object->root() : *object).Find(reference);
    }
    if (!found) throw Error("there is no object \"{}\"", reference);
    return *found;
}

Component& Reader::ResolveComponent(std::string_view reference, const std::type_info& wanted,
                                    bool (*isWanted)(Component&)) const {
    const auto [path, label] = SplitLabel(reference);
    for (const auto& component : ResolveObject(path).components()) {
        // The choice rests on isWanted and the label; the type_info serves only the error message.
        if (isWanted(*component) && (label.empty() || component->label() == label)) return *component;
    }
    throw Error("\"{}\" has no {}", reference, ClassName(wanted));
}

void Binding::Read(const Json& json, Reader& reader) {
    calls.clear();
    if (json.IsNull()) return;
    if (!json.IsArray()) return calls.push_back(ReadCall(json, reader));
    for (const Json& item : json.AsArray()) {
        Binding part;
        // Reading each item as a Binding of its own flattens nested lists in order, and a null
        // item adds nothing.
        part.Read(item, reader);
        calls.insert(calls.end(), part.calls.begin(), part.calls.end());
    }
}

Binding::Call Binding::ReadCall(const Json& json, Reader& reader) {
    // A bare string is short for a call with neither target nor argument.
    if (json.IsString()) return ReadCall(Json::Object{{"call", json}}, reader);
    for (const auto& [key, value] : json.AsObject()) {
        if (key != "call" && key != "target" && key != "arg") throw Error("a call has no \"{}\"", key);
    }
    Call call{.name = json["call"].AsString(), .argument = json["arg"]};
    const bool hasTarget = !json["target"].IsNull();
    const auto [path, label] = SplitLabel(hasTarget ? std::string_view(json["target"].AsString()) : ".");
    call.object = reader.ResolveObject(path);
    // Leaves component and action unset, by which Invoke knows this call.
    if (call.name == kSetActive) return call;

    const size_t dot = call.name.find('.');
    const std::string type = call.name.substr(0, dot);
    // A given target must hold the component itself; without one the search goes outwards from the
    // object being read, and call.object stays that object.
    call.component = hasTarget ? FindOfType(*call.object, type, label) : FindNearestOfType(reader, type);
    if (!call.component) throw Error("there is no {} to call {} on", type, call.name);
    call.action = call.component->type().FindAction(call.name.substr(dot + 1));
    if (!call.action) throw Error("there is no action {}", call.name);
    if (call.argument.IsNull()) return call;
    if (!call.action->checkArgument) throw Error("{} takes no argument", call.name);
    // A fixed argument is checked while the data is read, not at each Invoke.
    call.action->checkArgument(call.argument);
    return call;
}

void Binding::CopyFrom(const Binding& original, const Copier& copier) {
    calls = original.calls;
    for (Call& call : calls) {
        // The action needs no redirecting, as it belongs to the type, which original and copy
        // share.
        call.object = copier.Redirect(call.object.get());
        call.component = copier.Redirect(call.component.get());
    }
}

void Binding::Invoke(const Json& value) const {
    for (size_t i = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        // The argument from the data wins: with 5 there, Invoke(3) passes 5.
        const Json& argument = call.argument.IsNull() ? value : call.argument;
        Guarded(call.component.get(), [&] {
            if (call.component) call.action->call(*call.component, argument);
            // Testing the action keeps a call whose component is gone from being taken for
            // Object.SetActive.
            if (call.object && !call.action) call.object->SetActive(argument.AsBool());
        });
    }
}

std::vector<std::string> Binding::names() const {
    std::vector<std::string> all;
    for (const Call& call : calls) all.push_back(call.name);
    return all;
}

}  // namespace vantoria
