#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vantoria::bake::terrain {

// A background is a square centred on the origin that repeats without end.
constexpr float kWorldSize = 12288;

// The shortest way from one point of the repeating world to another.
inline Vec2 Offset(Vec2 from, Vec2 to) {
    const Vec2 offset = to - from;
    return offset - glm::floor(offset / kWorldSize + 0.5F) * kWorldSize;
}

inline Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

// One number at each point of a lattice over the world. Sample (0, 0) is the south-west corner; indices wrap.
class Grid {
public:
    static constexpr int kSide = 1024;
    static constexpr float kCell = kWorldSize / kSide;

    explicit Grid(float value = 0) : values(kSide * kSide, value) {}

    static size_t Index(int x, int z) { return (z & (kSide - 1)) * kSide + (x & (kSide - 1)); }
    static Vec2 Position(int x, int z) { return Vec2(x, z) * kCell - kWorldSize / 2; }
    static glm::ivec2 CellOf(Vec2 point) { return glm::floor((point + kWorldSize / 2) / kCell); }

    float& At(int x, int z) { return values[Index(x, z)]; }
    float At(int x, int z) const { return values[Index(x, z)]; }

    float Sample(Vec2 point) const {
        const glm::ivec2 cell = CellOf(point);
        const Vec2 blend = (point - Position(cell.x, cell.y)) / kCell;
        return glm::mix(glm::mix(At(cell.x, cell.y), At(cell.x + 1, cell.y), blend.x),
                        glm::mix(At(cell.x, cell.y + 1), At(cell.x + 1, cell.y + 1), blend.x), blend.y);
    }

    // Calls `change(position, value)` for the samples of a rectangle, which may reach over the world's edge.
    void Change(Vec2 low, Vec2 high, auto change) {
        const glm::ivec2 first = CellOf(low);
        const glm::ivec2 last = glm::min(CellOf(high) + 1, first + (kSide - 1));
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) change(Position(x, z), At(x, z));
        }
    }
    void ChangeAround(Vec2 centre, float reach, auto change) { Change(centre - reach, centre + reach, change); }
    void ChangeAll(auto change) { ChangeAround({0, 0}, kWorldSize / 2, change); }

private:
    std::vector<float> values;
};

}  // namespace vantoria::bake::terrain
