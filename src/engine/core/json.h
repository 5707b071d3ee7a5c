#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantoria {

// A JSON value whose objects keep their members in order. Asking for the wrong kind throws an Error.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;
    enum class Comments { Refused, Allowed };

    Json();
    Json(bool flag);
    Json(int number);
    Json(int64_t number);
    Json(float number);  // Written with the fewest digits that give the same float back: 1.1, 1.0.
    Json(double number);
    Json(const char* text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Safe for text from anywhere: throws an Error at bad syntax, bad UTF-8 or deep nesting.
    static Json Parse(std::string_view text, Comments comments = Comments::Refused);
    static std::optional<Json> TryParse(std::string_view text);
    // With no indent there are no blanks at all.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    bool AsBool() const;
    int AsInt() const;  // A whole number that fits, however it is written.
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    // The number of items or members.
    size_t size() const;
    // The member, or nothing when it is absent or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    // The member, or null.
    const Json& operator[](std::string_view key) const;
    // These two make an object or a list of a null.
    Json& Set(std::string_view key, Json member);
    Json& Push(Json item);
    void Erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

}  // namespace vantoria
