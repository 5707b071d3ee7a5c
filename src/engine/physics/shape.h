#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/physics/height_field.h"

class btCollisionShape;

namespace vantoria::collision {

// A sphere, or with no radius a point, that moves along a line.
struct Sweep {
    Vec3 from;
    Vec3 direction;  // Of length 1.
    float length = 0;
    float radius = 0;

    Vec3 At(float distance) const { return from + direction * distance; }
    // The stretch of the sweep, as two distances, that comes within its radius of the box.
    std::optional<Vec2> Crossing(Vec3 min, Vec3 max) const;
};

struct SweepHit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

// The geometry of a collider, in the collider's own frame and at its size in the world. Bullet's shape serves the
// solver. Queries are answered here, because Bullet's sweeps are inexact and report shapes that they start inside.
class Shape {
public:
    // A box with rounded edges. With no radius it is a box, with one extent a capsule, and with none a sphere.
    static std::unique_ptr<Shape> Rounded(Vec3 halfExtents, float radius);
    // Everything below y = 0.
    static std::unique_ptr<Shape> Plane();
    static std::unique_ptr<Shape> Terrain(std::shared_ptr<const HeightField> field);
    static std::unique_ptr<Shape> Mesh(std::span<const Vec3> corners, Vec3 scale);

    virtual ~Shape();

    btCollisionShape& solid() const { return *solid_; }
    // The radius of the largest sphere that fits about its centre; 0 for the shapes that only scenery has.
    virtual float innerRadius() const { return 0; }

    // Nothing for a sweep that starts inside.
    virtual std::optional<SweepHit> Cast(const Sweep& sweep) const = 0;
    virtual bool Touches(Vec3 center, float radius) const = 0;
    // The point itself when it is inside. Terrain and meshes are not convex, and always give the point itself.
    virtual Vec3 ClosestPoint(Vec3 point) const { return point; }

protected:
    Shape();

    std::unique_ptr<btCollisionShape> solid_;
};

// Sweeps against any convex thing, given as the function that finds its point closest to another. Each round goes as
// far as the plane through that point allows, which is exact for a face and closes in fast on a curve.
template <class Closest>
std::optional<SweepHit> CastAtConvex(const Sweep& sweep, Closest closest) {
    constexpr int kMaxRounds = 32;
    constexpr float kTolerance = 0.002F;
    SweepHit hit{.normal = -sweep.direction};
    for (int round = 0; round < kMaxRounds; ++round) {
        const Vec3 center = sweep.At(hit.distance);
        hit.point = closest(center);
        const float away = distance(center, hit.point);
        if (away > kTolerance) hit.normal = (center - hit.point) / away;

        const float gap = away - sweep.radius;
        if (round == 0 && gap <= 0) return std::nullopt;
        const float approach = -dot(sweep.direction, hit.normal);
        if (gap <= kTolerance && approach > 0) return hit;
        if (approach <= 0) return std::nullopt;
        hit.distance += gap / approach;
        if (hit.distance > sweep.length) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace vantoria::collision
