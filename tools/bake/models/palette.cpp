/*
 * Keeps paints by name and resolves the colours that recipes define or mention. With copies the
 * palette before adding to it, so a variant's colours do not leak into the one it came from.
 */
#include "bake/models/palette.h"

#include <sstream>

namespace vantoria::bake::models {
namespace {

constexpr float kUsualGloss = 0.35F;

Vec3 Linear(const Recipe& colour) {
    const Vec3 shown = colour.As<Color>().rgb();
    // Squaring approximates the step from display values to linear light: 0.5 becomes 0.25.
    return shown * shown;
}

}  // namespace

Palette Palette::With(const Recipe& recipe) const {
    Palette wider = *this;
    if (!recipe.Has("colours")) return wider;
    const Recipe colours = recipe["colours"];
    if (!colours.json().IsObject()) colours.Fail("expected an object");
    // Entries are read through the growing copy, so one can name an inherited paint or one added
    // before it.
    for (const auto& member : colours.json().AsObject()) wider.paints[member.first] = wider.Read(colours[member.first]);
    return wider;
}

std::vector<Paint> Palette::Named(const std::string& names, const Recipe& source) const {
    std::vector<Paint> named;
    std::istringstream words(names);
    for (std::string name; words >> name;) {
        const auto found = paints.find(name);
        if (found == paints.end()) source.Fail("there is no paint \"" + name + "\"");
        named.push_back(found->second);
    }
    if (named.empty()) source.Fail("names no paint");
    return named;
}

Paint Palette::Read(const Recipe& entry) const {
    if (entry.json().IsArray()) {
        // An array holds colour, gloss and, optionally, glow, which is otherwise 0.
        return {Linear(entry[0]), entry[1].As<float>(), entry.json().size() > 2 ? entry[2].As<float>() : 0};
    }
    const auto text = entry.As<std::string>();
    return text.starts_with('#') ? Paint{Linear(entry), kUsualGloss} : Named(text, entry).front();
}

}  // namespace vantoria::bake::models
