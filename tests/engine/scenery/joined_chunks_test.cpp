#include "engine/scenery/joined_chunks.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// A square of ground 100 wide whose near edge lies `z` ahead, in two triangles, or in one when it is coarse.
std::shared_ptr<Mesh> Square(float z, bool isCoarse) {
    Geometry square{{{{-50, 0, z}}, {{-50, 0, z + 100}}, {{50, 0, z + 100}}, {{50, 0, z}}}, {0, 1, 2}};
    if (!isCoarse) square.indices.insert(square.indices.end(), {0, 2, 3});
    return std::make_shared<Mesh>(std::move(square));
}

TEST(JoinedChunks, NeighboursInSightShareACallAndNothingElseIsDrawn) {
    TestEngine engine;
    const auto material = Material::Load("vehicle");
    // In the order of the file: one square ahead, one behind the eye, then four more ahead.
    const float nearEdges[] = {0, -300, 100, 200, 300, 400};
    std::vector<std::vector<std::shared_ptr<Mesh>>> pieces;
    for (const float z : nearEdges) pieces.push_back({Square(z, false), Square(z, true)});
    JoinedChunks chunks(pieces);

    const View view(glm::translate(Mat4(1), Vec3(0, 10, 1)), glm::perspective(radians(60.0F), 16.0F / 9, 1.0F, 1e4F),
                    720);
    DrawList list;
    list.Begin(view, {}, Vec3(1));
    // Fine up to 150 away, coarse beyond, and none past 350: the last square is out of range.
    chunks.Draw(list, *material, 350, [](float range) { return range > 150 ? 1 : 0; });

    std::vector<int> triangles;
    for (const DrawList::Entry* entry : list.Sorted()) triangles.push_back(entry->mesh->triangleCount());
    std::ranges::sort(triangles);
    // The first two fine, each alone since the one behind lies between them, and the next two coarse in one call.
    EXPECT_EQ(triangles, (std::vector{2, 2, 2}));
}

}  // namespace
}  // namespace vantoria
