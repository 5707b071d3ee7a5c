/*
 * Walks a JSON document while keeping the path to the current value, so that an error reads like
 * "ui.json/click/voices[0]: ...". Load starts the path with the file's name, the index operators
 * extend it, and Fail puts it in front of the problem. Values are converted only when As is
 * called.
 */
#include "bake/recipe.h"

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/json_values.h"

namespace vantoria::bake {

Recipe Recipe::Load(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const auto text = ReadFile(file);
    if (!text) throw Error("{} cannot be read", name);
    try {
        return {std::make_shared<Json>(Json::Parse(*text, Json::Comments::Allowed)), name};
    } catch (const Error& error) {
        // The parser does not know the file, so its name is added here. The error for an
        // unreadable file is thrown outside the try and is not prefixed twice.
        throw Error("{}: {}", name, error.what());
    }
}

Recipe Recipe::operator[](std::string_view key) const {
    const Json* member = json_->Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    // The pointer aims at the member but shares ownership of the whole document, so a child stays
    // valid after its parent Recipe is gone.
    return {{json_, member}, fmt::format("{}/{}", where, key)};
}

Recipe Recipe::operator[](size_t index) const {
    if (!json_->IsArray() || index >= json_->size()) Fail(fmt::format("expected a list of {} or more", index + 1));
    return {{json_, &json_->AsArray()[index]}, fmt::format("{}[{}]", where, index)};
}

std::vector<Recipe> Recipe::Items() const {
    if (!json_->IsArray()) Fail("expected a list");
    std::vector<Recipe> items;
    // Going through operator[] gives each item its own numbered path.
    for (size_t i = 0; i < json_->size(); ++i) items.push_back((*this)[i]);
    return items;
}

std::vector<Recipe> Recipe::Items(std::string_view key) const {
    return Has(key) ? (*this)[key].Items() : std::vector<Recipe>{};
}

template <class T>
T Recipe::As() const {
    try {
        T value{};
        ReadValue(*json_, value);
        return value;
    } catch (const Error& error) {
        // Repeats the conversion error with the field's path in front.
        Fail(error.what());
    }
}

// The template's body is visible only in this file, so a further type needs a line here or its
// callers will not link.
template bool Recipe::As() const;
template int Recipe::As() const;
template float Recipe::As() const;
template std::string Recipe::As() const;
template Vec2 Recipe::As() const;
template Vec3 Recipe::As() const;
template Vec4 Recipe::As() const;
template Color Recipe::As() const;

void Recipe::Allow(std::initializer_list<std::string_view> keys) const {
    if (!json_->IsObject()) Fail("expected an object");
    for (const auto& [key, value] : json_->AsObject()) {
        if (std::ranges::find(keys, key) == keys.end()) Fail(fmt::format("unknown field \"{}\"", key));
    }
}

void Recipe::Fail(std::string_view problem) const {
    throw Error("{}: {}", where, problem);
}

}  // namespace vantoria::bake
