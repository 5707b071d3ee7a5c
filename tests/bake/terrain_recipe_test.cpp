/*
 * Builds terrain from small recipes and checks the geometry that results. One recipe is shaped
 * into relief, levelled at its pad and cut into facets, whose areas and heights are measured.
 * FarLand cuts its ground into chunks at three levels of detail, and its test compares the coarser
 * ones with the finest, using RimOf for their outlines and PlanOf for the ground they cover. The
 * last test sees that a wrong recipe raises an error naming the field.
 */
#include <gtest/gtest.h>

#include <map>

#include "bake/terrain/chunks.h"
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
        // The signed area seen from above, positive for a facet that faces up. The sum is compared
        // with the world's square without any tolerance.
        covered += (a.y * b.x - a.x * b.y) / 2;
    }
    EXPECT_EQ(covered, double{kWorldSize} * kWorldSize);

    const Grid surface = SurfaceHeights(ground);
    // The offsets reach at most about 71 from the pad's centre, within its radius of 80, so the
    // ground at each must be at the pad's height of 40.
    for (const Vec2& offset : {Vec2(0), Vec2(70, 0), Vec2(-50, 50), Vec2(0, -70)}) {
        EXPECT_NEAR(surface.Sample(Vec2(300, -200) + offset), 40, 0.2F);
    }
}

using Edge = std::pair<std::array<float, 3>, std::array<float, 3>>;

// Twice the ground that a mesh covers on the map, and its facets that have turned over.
std::pair<double, int> PlanOf(const models::Mesh& mesh) {
    double covered = 0;
    int turned = 0;
    for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const glm::dvec2 a = Flat(mesh.vertices[i + 1].position - mesh.vertices[i].position);
        const glm::dvec2 b = Flat(mesh.vertices[i + 2].position - mesh.vertices[i].position);
        covered += a.y * b.x - a.x * b.y;
        // A facet with no area on the map, such as an upright one, counts as turned too.
        turned += a.y * b.x - a.x * b.y <= 0;
    }
    return {covered, turned};
}

// The edges that an odd number of triangles have: those with nothing on their other side.
std::set<Edge> RimOf(const models::Mesh& mesh) {
    std::map<Edge, int> edges;
    for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vec3 a = mesh.vertices[i + corner].position, b = mesh.vertices[i + (corner + 1) % 3].position;
            // Neighbours that walk a shared edge in opposite directions get the same key, as its
            // ends are sorted. Positions are compared exactly, so corners that nearly meet make
            // different edges. minmax returns references to the temporary arrays, so the key has
            // to be formed within this statement.
            ++edges[std::minmax(std::array{a.x, a.y, a.z}, std::array{b.x, b.y, b.z})];
        }
    }
    std::set<Edge> rim;
    for (const auto& [edge, count] : edges) {
        if (count % 2 == 1) rim.insert(edge);
    }
    return rim;
}

class FarLand : public TerrainRecipe {
protected:
    void SetUp() override {
        const Recipe recipe =
            Write(R"({"base": -40, "relief": [{"layer": "noise", "size": 700, "heights": [0, 300]}]})");
        Facets ground = FacetRelief(ShapeRelief(recipe), 1);
        std::erase_if(ground, [](const Facet& facet) { return facet.centre().y < 0; });  // Islands, with shores.
        // Wound so that it faces down: in PlanOf it gives 0 * 0 - 10 * 10 = -100 and so counts as
        // turned.
        const Facet landmark{.corners = {Vec3(0, 900, 0), Vec3(10, 900, 0), Vec3(0, 900, 10)}};
        AddChunks(model, "land", ground, {.cellSize = 96, .fartherCellSize = 192, .keptWhole = {landmark}});
        for (const models::Model& node : model.nodes) {
            // A name without "_f" is near land, one whose mark reads "_far" is far, and the rest
            // are farther. The part before the mark is the key that pairs the levels. The maps
            // point into model, whose nodes must not change afterwards.
            const size_t mark = node.name.find("_f");
            auto& kind = mark == std::string::npos ? near : node.name.substr(mark) == "_far" ? far : farther;
            kind[node.name.substr(0, mark)] = &node.mesh;
            counts[&kind] += node.mesh.vertices.size() / 3;
        }
    }

    models::Model model;
    std::map<std::string, const models::Mesh*> near, far, farther;
    std::map<const void*, size_t> counts;
};

TEST_F(FarLand, HasFewerFacetsTheFartherAndMeetsTheNearLandWithoutACrack) {
    EXPECT_LT(counts[&far], counts[&near] / 2);
    EXPECT_LT(counts[&farther], counts[&far] * 4 / 5);
    for (const auto* kind : {&far, &farther}) {
        for (const auto& [name, mesh] : *kind) {
            const models::Mesh& fine = *near.at(name);
            // Where either meets a neighbour or the sea, it does so along the same edges, and it covers the same
            // ground between them, with no facet folded over another.
            EXPECT_EQ(RimOf(*mesh), RimOf(fine)) << name;
            const auto [covered, turned] = PlanOf(*mesh);
            EXPECT_NEAR(covered, PlanOf(fine).first, 1e-4 * covered) << name;
            EXPECT_EQ(turned, PlanOf(fine).second) << name;  // The landmark's.
        }
    }
    const auto keepsLandmark = [&](const models::Model& node) {
        return std::ranges::any_of(node.mesh.vertices, [](const models::Vertex& v) { return v.position.y == 900; });
    };
    // Once for each level of detail. The ground, built from -40 with noise of up to 300, does not
    // reach 900, so that height tells the landmark apart.
    EXPECT_EQ(std::ranges::count_if(model.nodes, keepsLandmark), 3);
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
            // Reached only if the mistake raised no error.
            ADD_FAILURE() << layer;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace vantoria::bake::terrain
