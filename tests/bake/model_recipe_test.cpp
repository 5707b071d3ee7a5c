/*
 * Writes small recipes into a temporary art folder, builds or bakes them, and checks the outcome.
 * Build stops at the model in memory, for the tests of shape and paint; Bake goes on to the .glb
 * file, which is then read back; ComplaintAbout keeps the text of the error that a bad recipe
 * raises. They share one source file, so each call replaces the recipe before it.
 */
#include "bake/models/model_recipe.h"

#include <gtest/gtest.h>

#include "bake/job.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/render/gltf.h"

namespace vantoria::bake::models {
namespace {

// An art folder with two paints and one shared part, for one recipe at a time.
class ModelRecipe : public testing::Test {
protected:
    ModelRecipe() {
        WriteFile(folder.path() / "models/_palette.json",
                  R"({"colours": {"red": "#FF0000", "lamp": ["#00FF00", 0, 1]}})");
        // The part names itself, for the check that such a circle is reported and not followed
        // without end.
        WriteFile(folder.path() / "models/_parts/kit.json", R"({"loop": {"use": "kit/loop"}})");
    }

    Model Build(std::string_view recipe) {
        WriteFile(job.source(), recipe);
        return BuildRecipe(job.source()).models.front();
    }

    std::filesystem::path Bake(std::string_view recipe) {
        WriteFile(job.source(), recipe);
        BakeModel(job);
        return job.Result(".glb");
    }

    std::string ComplaintAbout(std::string_view recipe) {
        try {
            Build(recipe);
        } catch (const Error& error) {
            return error.what();
        }
        // Stands for a recipe that built without an error, so a complaint that fails to come shows
        // in the comparison.
        return "none";
    }

    TemporaryFolder folder;
    // Must stay below folder, whose path it takes: members are initialised in the order of their
    // declaration.
    const Job job{folder.path(), "models/thing.json", folder.path() / "baked"};
};

// Comes out right only for a closed mesh that faces outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (auto corner = mesh.vertices.begin(); corner != mesh.vertices.end(); corner += 3) {
        // Adds up signed tetrahedra between the origin and each triangle. What lies outside the
        // body cancels out, and a mesh turned inside out gives a negative sum. The vertices must
        // come in threes.
        volume += dot(corner[0].position, cross(corner[1].position, corner[2].position)) / 6;
    }
    return volume;
}

TEST_F(ModelRecipe, ShapesAreClosedAndFaceOutwardsHoweverTheyAreWritten) {
    // The volumes can be worked out by hand: the block is 3 long and, from half sizes 1 and 2, 2
    // by 4 across, so 24; a four-sided lathe of radius 1 has a square section of area 2, so 4 over
    // a length of 2. Mirroring doubles the volume only if the copy faces outwards too.
    const struct {
        std::string shape;
        float volume;
    } cases[] = {{R"("block": [[0, 1, 2], [3, 1, 2]], "bevel": 0)", 24},
                 {R"("block": [[3, 1, 2], [0, 1, 2]], "bevel": 0)", 24},
                 {R"("block": [[0, 1, 2], [3, 1, 2]], "bevel": 0, "at": [5, 0, 0], "mirror": true)", 48},
                 {R"("block": [[0, 1, 2], [3, 1, 2]], "bevel": 0, "livery": ["lamp red: disc xz 0.5 1 0.8"])", 24},
                 {R"("lathe": [[0, 1], [2, 1]], "sides": 4)", 4},
                 {R"("rod": [[1, 0, 0], [1, 3, 0]], "radius": 1, "sides": 4)", 6},
                 {R"("plate": [[0, 0], [0, 2], [3, 0]], "thickness": 2)", 6},
                 {R"("wing": [[0, 0, 0, 2, 1], [5, 0, 0, 2, 1]])", 6.27F},
                 {R"("wing": [[0, 0, 0, 2, 1], [5, 0, 0, 2, 1]], "flap": "elevatorR", "mirror": true)", 12.53F}};
    for (const auto& c : cases) {
        const Model model = Build(R"({"paint": "red", )" + c.shape + "}");
        EXPECT_NEAR(Volume(model.Flattened()), c.volume, 0.02F) << c.shape;
    }
}

TEST_F(ModelRecipe, AStripeEndsExactlyAtItsRegionAndRunsOnAcrossAFlap) {
    const Model model = Build(R"({"wing": [[0, 0, 0, 2, 0.3], [6, 1, -2, 1, 0.1]], "paint": "red",
                                  "flap": ["aileronR", 0.2, 0.9], "livery": ["lamp: 2 < x + 0.5z < 3"]})");
    const auto isStripe = [](const Vertex& vertex) { return vertex.paint.glow > 0; };
    EXPECT_TRUE(std::ranges::any_of(model.Find("aileronR")->mesh.vertices, isStripe));
    for (const Vertex& vertex : model.Flattened().vertices) {
        // The stripe runs from 2 to 3, so its edges lie 0.5 from the middle at 2.5. Vertices on an
        // edge may have either paint, hence the two limits overlap a little.
        const float fromMiddle = std::abs(vertex.position.x + 0.5F * vertex.position.z - 2.5F);
        ASSERT_TRUE(isStripe(vertex) ? fromMiddle < 0.501F : fromMiddle > 0.499F) << fromMiddle;
    }
}

TEST_F(ModelRecipe, TheGameReadsBackWhatWasModelledAndASecondBakeGivesTheSameBytes) {
    const char* recipe = R"({"parts": [
        {"ball": 1, "paint": "lamp", "at": [3, 0, 0]}, {"node": "mount#", "at": [4, 1, 2], "turn": [0, 90, 0], "mirror": true}]})";
    // Both bakes write the same file, so its bytes are taken before the second.
    const auto firstBytes = ReadFile(Bake(recipe));
    EXPECT_EQ(ReadFile(Bake(recipe)), firstBytes);

    const ModelNode root = ReadModel(job.Result(".glb"));
    // The ball, the mount and the mount's mirrored copy, which gets the number 2 for the # and the
    // opposite sign in x.
    ASSERT_EQ(root.children.size(), 3U);
    EXPECT_EQ(root.children[2].name, "mount2");
    EXPECT_EQ(root.children[2].position, Vec3(-4, 1, 2));
    EXPECT_LT(Angle(root.children[2].rotation * kForward, -kRight), 0.1F);

    const Geometry& ball = root.children[0].parts.at(0).mesh->geometry();
    const auto corner = [&](int i) { return ball.vertices[ball.indices[i]].position; };
    EXPECT_GT(dot(cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0) - Vec3(3, 0, 0)), 0);
    EXPECT_NEAR(distance(corner(0), Vec3(3, 0, 0)), 1, 0.001F);
    EXPECT_EQ(ball.vertices[0].color, Vec4(0, 1, 0, 0));
    EXPECT_EQ(ball.vertices[0].uv.x, 1);
}

TEST_F(ModelRecipe, ABadRecipeNamesItsFileAndField) {
    const struct {
        std::string part, complaint;
    } cases[] = {
        {R"("ball": 1, "paint": "puce")", R"(/paint: there is no paint "puce")"},
        {R"("ball": 1, "pain": "red")", R"(: unknown field "pain")"},
        {R"("ball": 1, "paint": "red", "sides": 2)", "/sides: must be 3 or more"},
        {R"("ball": 1, "paint": "red", "livery": ["red: x >"])", "/livery[0]: cannot read"},
        {R"("lathe": [[0, 1], [2]], "paint": "red")", "/lathe[1]: expected 2 numbers"},
        {R"("wing": [[0, 0, 0, 2, 1], [5, 0, 0, 2, 1]], "paint": "red", "flap": ["a", 0, 2])", "/flap: does not lie"},
        {R"("use": "kit/absent")", R"(/use: kit.json has no part "absent")"}};
    for (const auto& c : cases) {
        const std::string complaint = ComplaintAbout(R"({"parts": [{)" + c.part + "}]}");
        EXPECT_TRUE(complaint.starts_with("thing.json/parts[0]" + c.complaint)) << c.part << ": " << complaint;
    }
    EXPECT_EQ(ComplaintAbout(R"({"use": "kit/loop"})"), "kit.json/loop/use: the part uses itself");
}

}  // namespace
}  // namespace vantoria::bake::models
