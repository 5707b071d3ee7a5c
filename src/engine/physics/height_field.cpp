/*
 * Turns a position or grid index into a height: HeightAt blends three corners of a cell, fetched
 * through Sample, which accepts indices off the grid.
 */
#include "engine/physics/height_field.h"

namespace vantoria {

float HeightField::Sample(int x, int z) const {
    const auto fit = [this](int index, int count) {
        if (index >= 0 && index < count) return index;
        // A remainder in C++ can be negative, hence the second one: with 4 columns, index -1 gives
        // -1, then 3.
        return repeats ? (index % count + count) % count : std::clamp(index, 0, count - 1);
    };
    return heights[static_cast<size_t>(fit(z, rows)) * columns + fit(x, columns)];
}

Vec3 HeightField::Corner(int x, int z) const {
    return {origin.x + static_cast<float>(x) * cellSize, Sample(x, z), origin.y + static_cast<float>(z) * cellSize};
}

float HeightField::HeightAt(float x, float z) const {
    const Vec2 point = (Vec2{x, z} - origin) / cellSize;
    const glm::ivec2 cell{glm::floor(point)};
    const Vec2 within = point - Vec2{cell};
    const float first = Sample(cell.x, cell.y);
    const float last = Sample(cell.x + 1, cell.y + 1);
    const float side = within.x > within.y ? Sample(cell.x + 1, cell.y) : Sample(cell.x, cell.y + 1);
    // With first 0, side 2, last 3 and within (0.75, 0.25), this gives 0 + 1.5 + 0.25 = 1.75.
    return first + (side - first) * std::max(within.x, within.y) + (last - side) * std::min(within.x, within.y);
}

}  // namespace vantoria
