#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace vantoria::bake::models {

// The finish of a surface. The colour is linear; glass is a dark paint with a gloss of 1.
struct Paint {
    Vec3 colour{1};
    float gloss = 0.25F;
    float glow = 0;
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Paint paint;
};

// A convex region: the points that satisfy dot(xyz, point) >= w for every plane. Liveries are regions, so models need
// no textures and their stripes stay sharp at any distance.
using Region = std::vector<Vec4>;

// Loose triangles, three vertices each; cross(b - a, c - a) points outwards.
struct Mesh {
    std::vector<Vertex> vertices;

    void Add(const Mesh& part);
    void Transform(const Mat4& matrix);
    // Moves every point through `bend` and carries the normals along.
    void Warp(const std::function<Vec3(Vec3)>& bend);
    // Cuts triangles along the region's border and recolours what lies inside.
    void Repaint(const Region& region, const Paint& paint);
    // Throws away what lies inside the region.
    void TearOut(const Region& region);
    // Adds the back of every triangle, for a shell that has been opened.
    void Line(const Paint& lining);
    // Gives every triangle its own flat normal.
    void Facet();
};

// The matrix that scales, then turns by Euler degrees as the game does, then moves.
Mat4 Placement(Vec3 position, Vec3 turn = Vec3(0), Vec3 size = Vec3(1));

inline Vec3 Apply(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

}  // namespace vantoria::bake::models
