/*
 * Spawns a parent with sailboats as children and checks the helpers that join them into one mesh
 * or set them down on the scenery. Joining is done once a frame has run, while placing can be
 * called directly. The boats stand far from the origin, so a mesh that lost the places of its
 * pieces would show at once.
 */
#include "foundation/mesh_helpers.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// Two boats far out, and a third that is switched off.
Object& SpawnBoats(TestEngine& engine, std::string_view helper) {
    // The helper is a piece of JSON put in as a member of the parent node. Doubled braces are how
    // fmt writes single ones.
    return engine.Spawn(fmt::format(R"({{{}, "MeshRenderer": {{"material": "vehicle"}}, "children": [
        {{"name": "west", "position": [-300, 40, 900], "MeshRenderer": {{"mesh": "models/sailboat.glb"}}}},
        {{"name": "east", "position": [300, 40, 900], "MeshRenderer": {{"mesh": "models/sailboat.glb"}}}},
        {{"name": "off", "active": false, "MeshRenderer": {{"mesh": "models/sailboat.glb"}}}}]}})",
                                    helper));
}

TEST(MeshHelpers, ActivePiecesBecomeOneMeshWhereTheyStood) {
    const struct {
        const char* helper;
        int childrenLeft;
    } cases[] = {{R"("MeshMerger": {})", 3}, {R"("ObjPlaceAndCombine": {"roots": ["."]})", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.helper);
        TestEngine engine;
        const Object& boats = SpawnBoats(engine, c.helper);
        engine.RunFrames(1);
        const Mesh& whole = *boats.Get<MeshRenderer>()->mesh;
        // Twice one boat: the switched-off third must not be joined in.
        EXPECT_EQ(whole.triangleCount(), 2 * Mesh::Load("models/sailboat.glb")->triangleCount());
        EXPECT_NEAR(whole.bounds().center.z, 900, 5);
        // The boats stand 300 to either side of the middle, so a sphere around both has a radius
        // of about 300.
        EXPECT_NEAR(whole.bounds().radius, 300, 10);
        EXPECT_TRUE(boats.isActive());
        // Only the parent's renderer is left; otherwise the boats would be drawn twice.
        EXPECT_EQ(boats.GetAllInChildren<MeshRenderer>().size(), 1U);
        EXPECT_EQ(boats.childCount(), c.childrenLeft);
    }
}

TEST(MeshHelpers, PlacingDropsPiecesOntoSceneryAndNothingElse) {
    TestEngine engine;
    engine.Spawn(R"({"position": [-300, 5, 900], "BoxCollider": {"size": 10}})");
    engine.Spawn(R"({"position": [300, 5, 900], "layer": 8, "BoxCollider": {"size": 10}})");
    const Object& boats = SpawnBoats(engine, R"("ObjPlaceAndCombine": {"roots": ["."]})");
    boats.Get<ObjPlaceAndCombine>()->Place();
    // The box is 10 high around y = 5, so its top is at 10 and the boat comes down from 40 to
    // there.
    EXPECT_NEAR(boats.Find("west")->position().y, 10, 0.01);
    // The box beneath this boat is on layer 8, which placing passes over, so the boat keeps its
    // height.
    EXPECT_EQ(boats.Find("east")->position().y, 40);
    // Both were spawned facing the same way, so placing has also turned them.
    EXPECT_NE(boats.Find("west")->forward(), boats.Find("east")->forward());
}

}  // namespace
}  // namespace vantoria
