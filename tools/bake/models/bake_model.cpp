#include <SDL_image.h>

#include "bake/job.h"
#include "bake/models/glb_writer.h"
#include "bake/models/model_recipe.h"
#include "bake/models/rig.h"
#include "bake/models/studio.h"
#include "engine/core/error.h"
#include "engine/core/files.h"

namespace vantoria::bake {
namespace {

constexpr models::Shot kIconShot{.yaw = 42, .elevation = 27, .width = 512, .height = 320};

void WriteIcon(const models::Model& plane, const std::filesystem::path& file) {
    std::vector<std::uint8_t> pixels = Photograph(InFlight(plane), kIconShot);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconShot.width, kIconShot.height, 32, kIconShot.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::filesystem::create_directories(file.parent_path());
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        throw Error("{} cannot be written: {}", file.string(), SDL_GetError());
    }
}

}  // namespace

void BakeModel(const Job& job) {
    const models::RecipeResult result = models::BuildRecipe(job.source());
    for (const models::Model& model : result.models) {
        WriteFile(job.Result(".glb").replace_filename(model.name + ".glb"), EncodeGlb(model));
    }
    const models::Model& model = result.models.front();
    if (result.isPlane) WriteIcon(model, job.baked / "sprites/planes" / (model.name + ".png"));
}

}  // namespace vantoria::bake
