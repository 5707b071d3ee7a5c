#pragma once

// A component or a record lists its fields and actions once, in Describe; loading, copying, saving and checking all
// use that list. Include this header from the .cpp file that defines Describe.
//
//   void LifeTimer::Describe(Type<LifeTimer>& type) {
//       type.Inherit<Timer>();  // Not needed for Component itself.
//       type.Field("lifeTime", &LifeTimer::lifeTime);
//       type.Action("ActiveOff", &LifeTimer::ActiveOff);
//       type.Check(&LifeTimer::CheckAsset);
//   }
//
// A field may be a plain value (engine/core/json_values.h), an enumeration (by name or by number), a record (a struct
// with a Describe of its own), a Ref to an object or a component, a Binding, or a std::vector, std::array, std::map,
// std::optional or std::shared_ptr of those. A copy of a component has only its listed fields; a copy of a record has
// all of its members.
#include "engine/assets/asset_check.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/type_info.h"

namespace vantoria {

template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    // Saved::No is for a record's member that assets may set but that a save neither holds nor sets.
    template <class Value, class Owner>
    void Field(std::string_view name, Value Owner::*member, Saved saved = Saved::Yes) {
        info.fields.push_back(std::make_unique<MemberField<Value>>(name, saved, member));
    }

    template <class Result, class Owner>
    void Action(std::string_view name, Result (Owner::*action)()) {
        info.actions.push_back({name, [action](Component& target, const Json&) { (Cast(target).*action)(); }});
    }
    // The argument is a plain value or an enumeration.
    template <class Result, class Owner, class Argument>
    void Action(std::string_view name, Result (Owner::*action)(Argument)) {
        using Value = std::decay_t<Argument>;
        const auto call = [action](Component& target, const Json& json) {
            (Cast(target).*action)(ReadRecord<Value>(json));
        };
        info.actions.push_back({name, call, [](const Json& json) { ReadRecord<Value>(json); }});
    }

    // A rule that `--check-assets` holds every such component in every scene and template to.
    void Check(void (T::*rule)(AssetCheck&) const) {
        info.checks.push_back([rule](Component& target, AssetCheck& check) { (Cast(target).*rule)(check); });
    }

    // Takes over the list of a base class.
    template <class Base>
    void Inherit() {
        info.base = &TypeOf<Base>();
        info.toBase = [](void* derived) -> void* { return static_cast<Base*>(static_cast<T*>(derived)); };
    }

private:
    static T& Cast(Component& component) { return static_cast<T&>(component); }

    template <class Value>
    struct MemberField final : FieldInfo {
        MemberField(std::string_view name, Saved saved, Value T::*member) : FieldInfo(name, saved), member(member) {}

        void Read(void* owner, const Json& json, Reader& reader) const override {
            ReadField(json, static_cast<T*>(owner)->*member, reader);
        }
        void Copy(void* owner, const void* original, const Copier& copier) const override {
            CopyField(static_cast<T*>(owner)->*member, static_cast<const T*>(original)->*member, copier);
        }
        Json Write(const void* owner) const override { return WriteField(static_cast<const T*>(owner)->*member); }

        Value T::*member;
    };

    TypeInfo& info;
};

// A class that adds nothing to its base's list needs no Describe of its own.
template <class T, class Described>
void DescribeInto(Type<T>& type, void (*describe)(Type<Described>&)) {
    if constexpr (std::is_same_v<T, Described>) {
        describe(type);
    } else {
        type.template Inherit<Described>();
    }
}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo made(typeid(T));
        Type<T> type(made);
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
            type.template Inherit<Component>();
            if constexpr (std::is_default_constructible_v<T>) {
                made.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            }
        }
        DescribeInto(type, &T::Describe);
        return made;
    }();
    return info;
}

}  // namespace vantoria
