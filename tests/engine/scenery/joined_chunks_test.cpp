#include "engine/scenery/joined_chunks.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// Ground 100 wide from `z` on, `length` long, in `cells` by `cells` pieces of two triangles.
std::shared_ptr<Mesh> Patch(float z, int cells, float length = 100) {
    Geometry patch;
    const auto across = static_cast<float>(cells);
    for (int i = 0; i <= cells; ++i) {
        for (int j = 0; j <= cells; ++j) {
            patch.vertices.push_back(
                {{100 * static_cast<float>(i) / across - 50, 0, z + length * static_cast<float>(j) / across}});
        }
    }
    const auto at = [&](int i, int j) { return static_cast<uint32_t>(i * (cells + 1) + j); };
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            patch.indices.insert(patch.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
            patch.indices.insert(patch.indices.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
        }
    }
    return std::make_shared<Mesh>(std::move(patch));
}

class JoinedChunksInView : public testing::Test {
protected:
    // The triangles of each call, fewest first: fine up to 150 away, coarse beyond, and none past 350.
    std::vector<int> CallsFor(const std::vector<std::vector<std::shared_ptr<Mesh>>>& pieces) {
        JoinedChunks chunks(pieces);
        const View view(glm::translate(Mat4(1), Vec3(0, 10, 1)),
                        glm::perspective(radians(60.0F), 16.0F / 9, 1.0F, 1e4F), 720);
        DrawList list;
        list.Begin(view, {}, Vec3(1));
        chunks.Draw(list, *material, 350, [](float range) { return range > 150 ? 1 : 0; });
        std::vector<int> triangles;
        for (const DrawList::Entry* entry : list.Sorted()) triangles.push_back(entry->mesh->triangleCount());
        std::ranges::sort(triangles);
        return triangles;
    }

    TestEngine engine;
    std::shared_ptr<Material> material = Material::Load("vehicle");
};

TEST_F(JoinedChunksInView, NeighboursInSightShareACallAndNothingElseIsDrawn) {
    // In the order of the file: one patch ahead, one behind the eye, then four more ahead.
    std::vector<std::vector<std::shared_ptr<Mesh>>> pieces;
    for (const float z : {0, -300, 100, 200, 300, 400}) pieces.push_back({Patch(z, 10), Patch(z, 1)});
    // The first two fine, each alone since the one behind lies between them, and the next two coarse in one call.
    EXPECT_EQ(CallsFor(pieces), (std::vector{4, 200, 200}));
}

TEST_F(JoinedChunksInView, LeavesOutTheQuartersBehindAndDrawsOverASmallGapInOneCall) {
    // Half of the first lies behind the eye. The second lies behind it, but holds too little to be worth a call.
    const std::vector<std::vector<std::shared_ptr<Mesh>>> pieces{
        {Patch(-100, 10, 200), Patch(-100, 1, 200)}, {Patch(-300, 2), Patch(-300, 1)}, {Patch(100, 10), Patch(100, 1)}};
    EXPECT_EQ(CallsFor(pieces), (std::vector{100 + 8 + 200}));
}

TEST_F(JoinedChunksInView, NeverDrawsOverAGapThatHoldsAChunkDrawnFromAnotherCopy) {
    // The second lies between the other two in the file but farther off: its coarse copy is drawn, and its fine one,
    // small as it is, would lie on top of that were the call to go on over it.
    const std::vector<std::vector<std::shared_ptr<Mesh>>> pieces{
        {Patch(0, 10), Patch(0, 1)}, {Patch(200, 2), Patch(200, 1)}, {Patch(100, 10), Patch(100, 1)}};
    EXPECT_EQ(CallsFor(pieces), (std::vector{2, 200, 200}));
}

}  // namespace
}  // namespace vantoria
