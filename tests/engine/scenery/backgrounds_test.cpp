/*
 * Checks each background's drawn triangles against what can be hit and against the limits of the
 * arena. The triangles are read from the model file itself, while the ground to hit comes from the
 * template spawned in the engine, so the two can disagree. Both tests run once for each name in
 * the list at the end, which stands for a model and a template alike.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/physics/physics.h"
#include "engine/render/gltf.h"
#include "engine/scenery/endless.h"
#include "engine/scenery/terrain.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// One drawn triangle, with its normal worked out from the order of its corners and its height
// taken at the highest corner.
struct Facet {
    Vec3 center;
    Vec3 normal;
    Vec3 shadedNormal;  // That of the vertex which the shader lights it by.
    float top;
    bool isDetail;
};

class Background : public testing::TestWithParam<std::string> {
protected:
    std::vector<Facet> DrawnFacets() const {
        std::vector<Facet> facets;
        for (const ModelNode& chunk : ReadModel(*Assets::Get().Locate("terrain/" + GetParam() + ".glb")).children) {
            // Seen from too far to tell where one would crash.
            if (chunk.name.ends_with("_far") || chunk.name.ends_with("_farther")) continue;
            const Geometry& geometry = chunk.parts.at(0).mesh->geometry();
            for (size_t i = 0; i < geometry.indices.size(); i += 3) {
                const Vec3 a = geometry.vertices[geometry.indices[i]].position;
                const Vec3 b = geometry.vertices[geometry.indices[i + 1]].position;
                // Kept as a whole vertex because the normal of the third corner is the one that
                // lights the triangle.
                const Vertex& c = geometry.vertices[geometry.indices[i + 2]];
                facets.push_back({(a + b + c.position) / 3.0F, Normalized(cross(b - a, c.position - a)), c.normal,
                                  std::max({a.y, b.y, c.position.y}), chunk.name.starts_with("detail")});
            }
        }
        return facets;
    }

    TestEngine engine;
};

TEST_P(Background, CollidesWhereItIsDrawnHoweverFarOneFlies) {
    constexpr float kTolerance = 4;
    constexpr size_t kEveryNth = 23;
    Templates::Get().Load("Bgs/" + GetParam()).Instantiate();
    Object& camera = engine.Spawn(R"({"Camera": {}})");
    const std::vector<Facet> facets = DrawnFacets();

    // Once at the origin and once whole periods away, where the same facets must be found again,
    // shifted by that distance.
    for (const Vec3& repeat : {Vec3(0), Vec3(-3, 0, 2) * kWorldPeriod}) {
        camera.SetPosition(repeat);
        engine.RunFrames(3);
        int tried = 0;
        int missed = 0;
        for (size_t i = 0; i < facets.size(); i += kEveryNth) {
            const Facet& facet = facets[i];
            // The ray starts 4 off the facet and runs 8 back through it, so a surface up to 4 to
            // either side counts as a hit.
            const Vec3 above = facet.center + repeat + facet.normal * kTolerance;
            // Detail is flown through, and the feet of landmarks lie buried.
            if (facet.isDetail || Terrain::ins->HeightAt(above.x, above.z) > above.y + kTolerance) continue;
            ++tried;
            if (!Physics::Get().Raycast(above, -facet.normal, 2 * kTolerance)) missed++;
        }
        // Without this a background whose facets were all skipped would pass. The next line allows
        // fewer than one miss in fifty: with 5000 tried, at most 99.
        EXPECT_GT(tried, 1000);
        EXPECT_LT(missed, tried / 50) << "of " << tried << " at x " << repeat.x;
    }
}

TEST_P(Background, LeavesRoomToFightOverTheMiddleAndLightsEachFacetByItsOwnNormal) {
    int wronglyLit = 0;
    const std::vector<Facet> facets = DrawnFacets();
    for (const Facet& facet : facets) {
        const float radius = length(Vec2(facet.center.x, facet.center.z));
        // Tops stay under 120 within 700 of the middle and under 220 from there to 1500. Farther
        // out there is no limit.
        if (radius < 1500) {
            ASSERT_LT(facet.top, radius < 700 ? 120 : 220) << "at " << facet.center.x << ", " << facet.center.z;
        }
        // A cosine of 0.99 is an angle of about 8 degrees.
        if (dot(facet.normal, facet.shadedNormal) < 0.99F) wronglyLit++;
    }
    EXPECT_LT(wronglyLit, std::ssize(facets) / 1000);
}

INSTANTIATE_TEST_SUITE_P(All, Background,
                         testing::Values("isles", "mesa", "fjord", "harbour", "canyon", "volcano", "cloudsea"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace vantoria
