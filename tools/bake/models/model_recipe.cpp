/*
 * Builds a recipe's main model and then its variants, all with one part builder and a palette read
 * from beside the recipe. Planes are completed after assembly, each variant separately.
 */
#include "bake/models/model_recipe.h"

#include "bake/models/part_recipe.h"
#include "bake/models/rig.h"

namespace vantoria::bake::models {

RecipeResult BuildRecipe(const std::filesystem::path& file) {
    const Recipe recipe = Recipe::Load(file);
    const Palette palette = Palette().With(Recipe::Load(file.parent_path() / "_palette.json"));
    const std::string name = file.stem().string();
    PartBuilder builder(file.parent_path() / "_parts");

    RecipeResult result{{Assemble(name, builder.Build(recipe, palette))}, recipe.Get("plane", false)};
    // Flattened includes the nodes, so a recipe whose shapes all sit in nodes passes.
    if (result.models.front().Flattened().vertices.empty()) recipe.Fail("describes no shape");
    if (result.isPlane) CompletePlane(result.models.front());

    for (const Recipe& variant : recipe.Items("variants")) {
        // The main recipe is built again with the variant's colours, and the variant's own build
        // then starts from that base.
        Model base = builder.Build(recipe, palette.With(variant));
        const std::string variantName = name + "_" + variant.Get<std::string>("suffix");
        result.models.push_back(Assemble(variantName, builder.Build(variant, palette, std::move(base))));
        if (result.isPlane) CompletePlane(result.models.back());
    }
    return result;
}

}  // namespace vantoria::bake::models
