#pragma once

#include <optional>

#include "bake/terrain/path.h"

namespace vantoria::bake::terrain {

// The part of the ground that a rule applies to: its "where", all of whose conditions must hold.
class Zone {
public:
    explicit Zone(const Recipe& rule);

    // `level` is 1 on flat ground and 0 on a wall.
    bool Holds(Vec3 point, float level) const;

private:
    Vec2 heights{-1e4F, 1e4F};
    Vec2 levels{-2, 2};
    float fray = 0;  // How far the height limits wander.
    float patchSize = 0;
    Vec2 patchRange{0, 1};
    int seed = 0;
    std::optional<Path> path;
    float within = 0;
    float wobble = 0;
};

}  // namespace vantoria::bake::terrain
