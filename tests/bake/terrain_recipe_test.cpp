#include <gtest/gtest.h>

#include "bake/terrain/facets.h"
#include "bake/terrain/relief.h"
#include "engine/core/error.h"
#include "engine/core/files.h"

namespace vantoria::bake::terrain {
namespace {

class TerrainRecipe : public testing::Test {
protected:
    Recipe Write(std::string_view text) {
        WriteFile(folder.path() / "land.json", text);
        return Recipe::Load(folder.path() / "land.json");
    }

    TemporaryFolder folder;
};

TEST_F(TerrainRecipe, FacetsCoverTheWorldExactlyOnceAndPadsAreLevel) {
    const Recipe recipe = Write(R"({"base": -20, "pads": [{"at": [300, 40, -200], "radius": 80}],
        "relief": [{"layer": "noise", "size": 900, "octaves": 2, "heights": [0, 160]}]})");
    const Facets ground = FacetRelief(WithPads(ShapeRelief(recipe), recipe), 1);

    // A gap or an overlap where the world repeats would show in the sum.
    double covered = 0;
    for (const Facet& facet : ground) {
        ASSERT_GT(facet.normal().y, 0);
        const glm::dvec2 a = Flat(facet.corners[1] - facet.corners[0]), b = Flat(facet.corners[2] - facet.corners[0]);
        covered += (a.y * b.x - a.x * b.y) / 2;
    }
    EXPECT_EQ(covered, double{kWorldSize} * kWorldSize);

    const Grid surface = SurfaceHeights(ground);
    for (const Vec2& offset : {Vec2(0), Vec2(70, 0), Vec2(-50, 50), Vec2(0, -70)}) {
        EXPECT_NEAR(surface.Sample(Vec2(300, -200) + offset), 40, 0.2F);
    }
}

TEST_F(TerrainRecipe, AMistakeIsNamedByItsField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layer": "dunes"})", "layer"},
        {R"({"layer": "hills", "profile": "alp"})", "profile"},
        {R"({"layer": "terrace", "step": 10, "riser": 0.3, "abov": 2})", "abov"},
        {R"({"layer": "channel", "path": [], "width": 1, "bed": 0, "slope": 1})", "path"}};
    for (const auto& [layer, field] : cases) {
        try {
            ShapeRelief(Write(fmt::format(R"({{"base": 0, "relief": [{}]}})", layer)));
            ADD_FAILURE() << layer;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace vantoria::bake::terrain
