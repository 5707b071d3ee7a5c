#pragma once

#include <filesystem>
#include <string>

namespace vantoria::bake {

// One recipe to bake.
struct Job {
    std::filesystem::path art;     // The folder that holds all recipes.
    std::filesystem::path recipe;  // From there: "models/pipit.json".
    std::filesystem::path baked;   // The folder that takes all results.

    std::filesystem::path source() const { return art / recipe; }
    // The recipe's own path among the results, with another ending: "models/pipit.glb".
    std::filesystem::path Result(const std::string& ending) const {
        return (baked / recipe).replace_extension().concat(ending);
    }
};

// One baker for each folder of art/. They throw an Error at a bad recipe.
void BakeModel(const Job& job);
void BakeTerrain(const Job& job);
void BakeSprite(const Job& job);
void BakeSound(const Job& job);

}  // namespace vantoria::bake
