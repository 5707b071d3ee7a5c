/*
 * Builds the models of one recipe and writes each as a binary glTF file, with a picture besides if
 * the recipe is a plane.
 */
#include "bake/job.h"
#include "bake/models/glb_writer.h"
#include "bake/models/model_recipe.h"
#include "bake/models/rig.h"
#include "bake/models/studio.h"
#include "bake/png_file.h"
#include "engine/core/files.h"

namespace vantoria::bake {
namespace {

constexpr models::Shot kIconShot{.yaw = 42, .elevation = 27, .width = 512, .height = 320};

void WriteIcon(const models::Model& plane, const std::filesystem::path& file) {
    WritePng(file, kIconShot.width, kIconShot.height, Photograph(InFlight(plane), kIconShot));
}

}  // namespace

void BakeModel(const Job& job) {
    const models::RecipeResult result = models::BuildRecipe(job.source());
    for (const models::Model& model : result.models) {
        // Keeps the recipe's folder but takes the model's name, so that variants do not overwrite
        // each other: models/tank.json can give models/tank.glb and models/tank_wreck.glb.
        WriteFile(job.Result(".glb").replace_filename(model.name + ".glb"), EncodeGlb(model));
        if (result.isPlane) WriteIcon(model, job.baked / "sprites/planes" / (model.name + ".png"));
    }
}

}  // namespace vantoria::bake
