/*
 * Picks, at compile time, how a field of a given type is read from JSON, copied and written back.
 * ReadField, CopyField and WriteField each test the type's kind in turn and call themselves for
 * what it contains, down to plain values; described records go to their TypeInfo, and references
 * to the Reader or Copier. The order of the tests matters, as a type can fit several kinds. The
 * functions at the end are the entry points for whole records.
 */
#pragma once

// Reading, copying and writing each kind of value that a field can have.
#include <array>
#include <map>
#include <optional>

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/json_values.h"
#include "engine/core/maybe_absent.h"
#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace vantoria {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept DescribedRecord = requires {
    &T::Describe;
};
// For a type without a value_type the second half just does not hold; it is no compile error.
template <class T>
concept ListField =
    kIs<T, std::vector> || std::is_same_v<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;
template <class T>
concept NullableField = kIs<T, std::optional> || kIs<T, std::shared_ptr>;
// A type with its own ReadValue is a plain value, whatever it is made of. Asset handles are: they are shared, not
// copied.
template <class T>
concept PlainField = requires(const Json& json, T& value) {
    ReadValue(json, value);
};

template <class T>
void ReadField(const Json& json, T& value, Reader& reader);

// Puts the place in front of the error. As parts nest, a fault in item 2 of the map member "smoke"
// reads "smoke: 2: " and then the message.
template <class T>
void ReadPart(std::string_view where, const Json& json, T& value, Reader& reader) {
    try {
        ReadField(json, value, reader);
    } catch (const Error& error) {
        throw Error("{}: {}", where, error.what());
    }
}

template <class T>
void ReadReference(const Json& json, Ref<T>& value, const Reader& reader) {
    if (json.IsNull()) {
        value = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
        value = reader.ResolveObject(json.AsString());
    } else {
        // The resolver knows only the base class, so this test lets it find components that derive
        // from T or implement it.
        const auto isWanted = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
        value = static_cast<T&>(reader.ResolveComponent(json.AsString(), typeid(T), isWanted));
    }
}

template <class T>
void ReadList(const Json& json, T& list, Reader& reader) {
    // Old items must not survive. Null therefore gives an empty vector, or an array of default
    // values.
    list = {};
    if (json.IsNull()) return;
    const Json::Array& items = json.AsArray();
    if constexpr (kIs<T, std::vector>) list.resize(items.size());
    // Only an array can fail this, as a vector has just been resized. Two items for an array of
    // three throw "expected a list of 3".
    if (list.size() != items.size()) throw Error("expected a list of {}", list.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // Read into a local first, because an element of a vector<bool> cannot be bound to a
        // reference.
        typename T::value_type item{};
        ReadPart(std::to_string(i), items[i], item, reader);
        list[i] = std::move(item);
    }
}

template <class T>
void ReadField(const Json& json, T& value, Reader& reader) {
    if constexpr (kIs<T, MaybeAbsent>) {
        // The content is read even from null, and only then is the value marked absent, so the
        // content's type has to cope with null.
        ReadField(json, value.content(), reader);
        value.SetAbsent(json.IsNull());
    } else if constexpr (PlainField<T>) {
        ReadValue(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        // Data may give the name or the number; WriteField saves the number.
        value = static_cast<T>(json.IsString() ? NamesOf<T>().ValueOf(json.AsString()) : json.AsInt());
    } else if constexpr (kIs<T, Ref>) {
        ReadReference(json, value, reader);
    } else if constexpr (std::is_same_v<T, Binding>) {
        value.Read(json, reader);
    } else if constexpr (ListField<T>) {
        ReadList(json, value, reader);
    } else if constexpr (kIs<T, std::map>) {
        value.clear();
        for (const auto& [name, member] : json.AsObject()) {
            typename T::key_type key{};
            // JSON names are strings, so the key is read as a string value of its own. This lets a
            // map be keyed by an enumeration.
            ReadField(Json(name), key, reader);
            ReadPart(name, member, value[key], reader);
        }
    } else if constexpr (NullableField<T>) {
        value = {};
        if (json.IsNull()) return;
        if constexpr (kIs<T, std::optional>) {
            value.emplace();
        } else {
            // Each reading makes a new record, so others that hold the old pointer do not see it
            // change.
            value = std::make_shared<typename T::element_type>();
        }
        ReadField(json, *value, reader);
    } else {
        static_assert(DescribedRecord<T>, "a field needs a ReadValue overload or a Describe");
        TypeOf<T>().Read(&value, json, reader);
    }
}

template <class T>
void CopyField(T& value, const T& original, const Copier& copier) {
    if constexpr (kIs<T, MaybeAbsent>) {
        CopyField(value.content(), original.content(), copier);
        value.SetAbsent(original.isAbsent());
    } else if constexpr (PlainField<T> || std::is_enum_v<T> || std::is_same_v<T, std::vector<bool>>) {
        value = original;
    } else if constexpr (kIs<T, Ref>) {
        // The copier decides which object the copy refers to, so that a reference within what is
        // copied can lead to the copy instead of the original.
        value = static_cast<decltype(original.get())>(copier.Redirect(original.get()));
    } else if constexpr (std::is_same_v<T, Binding>) {
        value.CopyFrom(original, copier);
    } else if constexpr (ListField<T>) {
        if constexpr (kIs<T, std::vector>) value.resize(original.size());
        for (size_t i = 0; i < original.size(); ++i) CopyField(value[i], original[i], copier);
    } else if constexpr (kIs<T, std::map>) {
        value.clear();
        for (const auto& [key, member] : original) CopyField(value[key], member, copier);
    } else if constexpr (NullableField<T>) {
        // This fills an optional, so that there is a value to copy into, and carries over null.
        value = original;
        if (!original) return;
        // The assignment above made both share one record. Without a new one, the copy would be
        // written onto the original itself.
        if constexpr (kIs<T, std::shared_ptr>) value = std::make_shared<typename T::element_type>();
        CopyField(*value, *original, copier);
    } else {
        // Assignment carries over the members that Describe does not list; Copy then goes over the
        // listed ones, which may need redirecting or records of their own.
        value = original;
        TypeOf<T>().Copy(&value, &original, copier);
    }
}

template <class T>
Json WriteField(const T& value) {
    if constexpr (kIs<T, MaybeAbsent>) {
        return value.isAbsent() ? Json() : WriteField(value.content());
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (requires { WriteValue(value); }) {
        return WriteValue(value);
    } else if constexpr (ListField<T>) {
        Json list = Json::Array{};
        for (const typename T::value_type& item : value) list.Push(WriteField(item));
        return list;
    } else if constexpr (NullableField<T>) {
        return value ? WriteField(*value) : Json();
    } else if constexpr (DescribedRecord<T>) {
        return TypeOf<T>().Write(&value);
    } else {
        // Thrown when it is run and not when it is compiled, so a type that cannot be saved may
        // still be a field that is read and copied.
        throw Error("a {} cannot be saved", ClassName(typeid(T)));
    }
}

// A record, or any other value, from an asset. Throws an Error that names the member at fault.
template <class T>
T ReadRecord(const Json& json, Reader reader = {}) {
    T value{};
    ReadField(json, value, reader);
    return value;
}

// The same from a save: absent members keep their defaults and unknown ones are passed over.
template <class T>
T ReadSavedRecord(const Json& json) {
    return ReadRecord<T>(json, {.isSave = true});
}

// The saved members in the order of Describe, enumerations as numbers, and null for what is absent.
template <class T>
Json WriteRecord(const T& record) {
    return WriteField(record);
}

// A copy that shares no record with the original.
template <class T>
T DeepCopy(const T& original) {
    T copy{};
    // The copier is a default one, tied to no objects being copied.
    CopyField(copy, original, Copier{});
    return copy;
}

}  // namespace vantoria
