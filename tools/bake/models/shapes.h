#pragma once

#include <span>

#include "bake/models/mesh.h"

namespace vantoria::bake::models {

// One paint for each band between two rows of a shape; the last one repeats.
using Paints = std::span<const Paint>;
using Ring = std::vector<Vec3>;

// How a body is skinned.
struct Section {
    int sides = 12;
    float box = 2;   // The cross-section: 1 is a diamond, 2 an ellipse, 4 nearly square.
    int steps = 1;   // Rings for each station; the added ones follow a curve through the stations.
    float soft = 0;  // From 0, faceted, to 1, smooth.
};

// A cross-section of a body that lies along z.
struct Station {
    float z, y, halfWidth, up, down;
};

// A storey of a block.
struct Floor {
    float y, halfWidth, halfLength;
};

// Skins rings of equally many points and closes both ends. The rings may run either way round.
Mesh Loft(std::vector<Ring> rings, Paints paints, float soft = 0, int ringsPerPaint = 1);
Mesh Hull(std::span<const Station> stations, Paints paints, Section section);
// A turned shape along z, from {z, radius} pairs.
Mesh Lathe(std::span<const Vec2> profile, Paints paints, Section section);
// Stacked floors with their corners cut by the share `bevel` of the shorter side.
Mesh Block(std::span<const Floor> floors, Paints paints, float bevel);
// An outline in the x-y plane, given thickness along z. Every corner must be in sight of the outline's centre.
Mesh Plate(std::span<const Vec2> outline, float thickness, Paints paints);
Mesh Rod(Vec3 from, Vec3 to, float radius, Paints paints, Section section);
Mesh Ball(float radius, Paints paints, Section section);
// A ring around z; the paints take turns along it.
Mesh Hoop(float radius, float tubeRadius, Paints paints, Section section);

}  // namespace vantoria::bake::models
