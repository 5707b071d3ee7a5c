/*
 * Holds one JSON value in a variant and hands it out by kind. The typed readers rely on Expect to
 * throw when another kind is held, while lookups by key answer with nothing or null instead.
 * Objects are plain lists of pairs, so a lookup walks the members one after another.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/error.h"

namespace vantoria {
namespace {

// The double that has the same shortest text as the float, so that 1.1F is not written as 1.10000002384.
double WidenByText(float number) {
    char text[32];
    double wide = number;
    std::from_chars(text, std::to_chars(text, std::end(text), number).ptr, wide);
    return wide;
}

// Variant is deduced, so a const value gives a const reference and a changeable one a changeable
// reference.
template <class Kind, class Variant>
auto& Expect(Variant& value, const char* kind) {
    auto* held = std::get_if<Kind>(&value);
    if (!held) throw Error("expected {}", kind);
    return *held;
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int number) : value(int64_t{number}) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(float number) : value(WidenByText(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::AsBool() const {
    return Expect<bool>(value, "true or false");
}

int Json::AsInt() const {
    const int64_t number = AsInt64();
    if (!std::in_range<int>(number)) throw Error("{} is too large a number", number);
    return static_cast<int>(number);
}

int64_t Json::AsInt64() const {
    if (IsInteger()) return std::get<int64_t>(value);
    const double number = Expect<double>(value, "a whole number");
    // 2.0 passes as 2, while 2.5 and NaN fail the first test. From 2^63 on, infinity included, the
    // cast would be undefined.
    if (number != std::floor(number) || std::abs(number) >= 0x1p63) throw Error("expected a whole number");
    return static_cast<int64_t>(number);
}

float Json::AsFloat() const {
    const auto number = static_cast<float>(AsDouble());
    // 1e39 fits a double but turns into infinity as a float.
    if (!std::isfinite(number)) throw Error("{} is too large a number", AsDouble());
    return number;
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(std::get<int64_t>(value)) : Expect<double>(value, "a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>(value, "a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>(value, "a list");
}

Json::Array& Json::AsArray() {
    return Expect<Array>(value, "a list");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>(value, "an object");
}

Json::Object& Json::AsObject() {
    return Expect<Object>(value, "an object");
}

size_t Json::size() const {
    if (IsArray()) return AsArray().size();
    return IsObject() ? AsObject().size() : 0;
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    // The first match counts. The pointer is into the vector, so do not hold it while members are
    // added or erased.
    const auto found = std::ranges::find(AsObject(), key, &Member::first);
    return found == AsObject().end() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view key) {
    // Casting const away is allowed because this overload is only called on an object that may be
    // changed.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null that lives as long as the program, so the reference stays valid and
    // json["a"]["b"] works even when "a" is absent.
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) value = Object{};
    // A present member keeps its place in the order; a new one goes last. On a number or a text
    // Find gives nothing and AsObject throws.
    if (Json* present = Find(key)) return *present = std::move(member);
    return AsObject().emplace_back(key, std::move(member)).second;
}

Json& Json::Push(Json item) {
    if (IsNull()) value = Array{};
    return AsArray().emplace_back(std::move(item));
}

void Json::Erase(std::string_view key) {
    if (IsObject()) std::erase_if(AsObject(), [key](const Member& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
    // Kinds count as well as contents: 1 and 1.0 differ, and so do objects with the same members
    // in another order.
    return value == other.value;
}

}  // namespace vantoria
