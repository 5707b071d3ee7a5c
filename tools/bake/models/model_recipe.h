#pragma once

#include <filesystem>

#include "bake/models/model.h"

namespace vantoria::bake::models {

struct RecipeResult {
    std::vector<Model> models;  // The recipe's own model, then its variants: "tank", "tank_wreck".
    bool isPlane = false;
};

// The palette and the shared parts are looked for beside the recipe.
RecipeResult BuildRecipe(const std::filesystem::path& file);

}  // namespace vantoria::bake::models
