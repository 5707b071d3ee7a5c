// Bakes the recipes of art/terrain; docs/scenery.md tells their fields.
#include "bake/job.h"
#include "bake/models/glb_writer.h"
#include "bake/terrain/chunks.h"
#include "bake/terrain/clouds.h"
#include "bake/terrain/ground_paint.h"
#include "bake/terrain/maps.h"
#include "bake/terrain/props.h"
#include "bake/terrain/relief.h"
#include "bake/terrain/ripples.h"
#include "engine/core/files.h"

namespace vantoria::bake {
namespace {

using namespace terrain;

// The trees and cottages are drawn only within 2,000 units, and sunk into the ground from 1,550 on. Squares half as
// wide as the land's leave fewer of them drawn beyond, out of sight.
constexpr int kDetailChunksAcross = kChunksAcross * 2;

// The far land's facets are about this wide. Wider ones blur the strata and the terraces that show from afar.
constexpr float kFarCellSize = 64;
// Beyond 4,500 units the haze has thickened, and facets twice as wide look no larger than those of the far land at
// 3,000.
constexpr float kFartherCellSize = 128;

bool IsUnderWater(const Facet& facet) {
    return std::ranges::all_of(facet.corners, [](Vec3 corner) { return corner.y < 0; });
}

void SaveLand(const Job& job, const Recipe& recipe, Facets ground, const Grid& surface) {
    std::erase_if(ground, IsUnderWater);
    PaintGround(ground, recipe);
    Props props = PlaceProps(job, recipe, surface);
    BakeShade(ground, surface);
    BakeShade(props.solid, surface);
    BakeShade(props.detail, surface);

    models::Model model{.name = job.recipe.stem().string()};
    AddChunks(model, "land", ground,
              {.cellSize = kFarCellSize, .fartherCellSize = kFartherCellSize, .keptWhole = props.solid});
    AddChunks(model, "detail", props.detail, {}, kDetailChunksAcross);
    WriteFile(job.Result(".glb"), models::EncodeGlb(model));
    WriteFile(job.Result("_solid.glb"), models::EncodeGlb({.name = "solid", .mesh = FlatMesh(props.solid)}));
}

void BakeBackground(const Job& job, const Recipe& recipe) {
    recipe.Allow({"kind", "base", "fineness", "relief", "pads", "paint", "colours", "landmarks", "scatter", "map"});
    const Grid relief = ShapeRelief(recipe);
    const Facets ground = FacetRelief(WithPads(relief, recipe), recipe.Get("fineness", 1.F));
    const Grid surface = SurfaceHeights(ground);
    const Grid shore = ShoreDistances(surface);

    SaveLand(job, recipe, ground, surface);
    SaveHeightMap(job.Result("_heights.png"), surface);
    SaveHeightSamples(job.Result("_heights.bin"), surface);
    SaveSeaChart(job.Result("_chart.png"), shore);
    const Recipe map = recipe["map"];
    SaveAreaPicture(job.baked / "sprites" / (map.Get<std::string>("sprite") + ".png"), map, relief, shore);
}

}  // namespace

void BakeTerrain(const Job& job) {
    const Recipe recipe = Recipe::Load(job.source());
    const auto kind = recipe.Get<std::string>("kind");
    if (kind == "background") {
        BakeBackground(job, recipe);
    } else if (kind == "clouds") {
        WriteFile(job.Result(".glb"), models::EncodeGlb(BuildClouds(recipe)));
    } else if (kind == "waves") {
        SaveWaves(job.Result(".png"), recipe);
    } else if (kind == "billows") {
        SaveBillows(job.Result(".png"), recipe);
    } else {
        recipe["kind"].Fail("is not background, clouds, waves or billows");
    }
}

}  // namespace vantoria::bake
