#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace vantoria::bake {

// A value in a recipe that knows where it stands, so that every complaint names its field.
class Recipe {
public:
    static Recipe Load(const std::filesystem::path& file);

    const Json& json() const { return *json_; }
    bool Has(std::string_view key) const { return json_->Find(key) != nullptr; }
    // The member or item, which must be there.
    Recipe operator[](std::string_view key) const;
    Recipe operator[](size_t index) const;
    std::vector<Recipe> Items() const;
    // The items of a member, or none when it is absent.
    std::vector<Recipe> Items(std::string_view key) const;

    // T is bool, int, float, std::string, Vec2, Vec3, Vec4 or Color.
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }

    // Refuses any member that is not listed: a misspelt field would otherwise be passed over in silence.
    void Allow(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Recipe(std::shared_ptr<const Json> json, std::string where) : json_(std::move(json)), where(std::move(where)) {}

    std::shared_ptr<const Json> json_;
    std::string where;
};

}  // namespace vantoria::bake
