#pragma once

#include <map>

#include "bake/models/mesh.h"
#include "bake/recipe.h"

namespace vantoria::bake::models {

// The paints that a recipe may name.
class Palette {
public:
    // A copy with the "colours" of the recipe added, when it has any. Each is another paint's name, a colour, or a list
    // of colour, gloss and glow.
    Palette With(const Recipe& recipe) const;
    // The paints of a text of names such as "soot brass ivory". `source` is blamed for an unknown one.
    std::vector<Paint> Named(const std::string& names, const Recipe& source) const;

private:
    Paint Read(const Recipe& entry) const;

    std::map<std::string, Paint> paints;
};

}  // namespace vantoria::bake::models
