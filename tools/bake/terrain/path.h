#pragma once

#include <limits>
#include <vector>

#include "bake/recipe.h"
#include "bake/terrain/noise.h"

namespace vantoria::bake::terrain {

// A line of [x, z] points on the map, or a single point.
class Path {
public:
    explicit Path(const Recipe& recipe) {
        for (const Recipe& point : recipe.Items()) points.push_back(point.As<Vec2>());
        if (points.empty()) recipe.Fail("needs a point");
    }

    float DistanceTo(Vec2 point) const {
        float nearest = distance(point, points[0]);
        for (size_t i = 1; i < points.size(); ++i) {
            const Vec2 leg = points[i] - points[i - 1];
            const float along = Clamp01(dot(point - points[i - 1], leg) / std::max(dot(leg, leg), 1.F));
            nearest = std::min(nearest, distance(point, points[i - 1] + leg * along));
        }
        return nearest;
    }

private:
    std::vector<Vec2> points;
};

// Pushes a point about by noise, so that straight lines measured from it meander.
inline Vec2 Wobble(Vec2 point, float amount) {
    if (amount == 0) return point;
    const float size = amount * 3;
    return point + (Vec2(WorldNoise(point, size, 3, 71), WorldNoise(point, size, 3, 72)) - 0.5F) * (2 * amount);
}

}  // namespace vantoria::bake::terrain
