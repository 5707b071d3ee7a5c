/*
 * Bakes seamless square textures by evaluating a height function at each pixel and at two points a
 * small step away. Wave and billow textures share that routine and differ in the functions they
 * pass; these repeat over 0..1, so the steps across an edge match the opposite side.
 */
#include "bake/terrain/ripples.h"

#include "bake/terrain/noise.h"
#include "bake/terrain/picture.h"

namespace vantoria::bake::terrain {
namespace {

using Surface = float (*)(Vec2);

// Two noises that cross, folded into crests.
float Swell(Vec2 uv) {
    // Moving one tile along either axis shifts each diagonal coordinate by a whole tile too, so
    // the turned noise still repeats.
    const Vec2 diagonal(uv.x + uv.y, uv.y - uv.x);
    return 1 - std::abs(TiledNoise(uv * 16.F, 16, 3) + TiledNoise(diagonal * 8.F + 0.5F, 8, 3) - 1);
}

float Mottle(Vec2 uv) {
    return TiledNoise(uv * 8.F, 8, 5);
}

// Domes that crowd each other, one in each cell of a lattice.
float Domes(Vec2 uv, int cells) {
    const Vec2 point = uv * float(cells);
    float height = 0;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const glm::ivec2 cell = glm::ivec2(glm::floor(point)) + glm::ivec2(neighbour % 3, neighbour / 3) - 1;
        // The hashes use the wrapped cell, but the distance below uses the unwrapped one, so a
        // dome cut by an edge continues on the other side.
        const int x = (cell.x + cells) % cells, y = (cell.y + cells) % cells;
        const Vec2 away = point - Vec2(cell) - Vec2(Hash(x, y, 1), Hash(x, y, 2));
        height = std::max(height, (1 - dot(away, away)) * glm::mix(0.7F, 1.F, Hash(x, y, 3)));
    }
    return height;
}

float Billow(Vec2 uv) {
    return Domes(uv, 6) * 0.58F + Domes(uv, 15) * 0.3F + Domes(uv, 37) * 0.12F;
}

void SaveSurface(const std::filesystem::path& file, const Recipe& recipe, Surface height, Surface value) {
    constexpr float kStep = 0.003F;
    recipe.Allow({"kind", "pixels", "steepness"});
    const int pixels = recipe.Get<int>("pixels");
    const auto steepness = recipe.Get<float>("steepness");
    SavePicture(file, pixels, pixels, [&](int x, int y) {
        const Vec2 uv = (Vec2(x, y) + 0.5F) / float(pixels);
        // The differences are not divided by the step, so changing kStep also changes the effect
        // of "steepness". At a steepness of 10, a rise of 0.02 is stored as 0.7, and level ground
        // as 0.5.
        const Vec2 slope = Vec2(height(uv + Vec2(kStep, 0)), height(uv + Vec2(0, kStep))) - height(uv);
        return Vec3(slope * steepness + 0.5F, value(uv));
    });
}

}  // namespace

void SaveWaves(const std::filesystem::path& file, const Recipe& recipe) {
    SaveSurface(file, recipe, Swell, Mottle);
}

void SaveBillows(const std::filesystem::path& file, const Recipe& recipe) {
    SaveSurface(file, recipe, Billow, Billow);
}

}  // namespace vantoria::bake::terrain
