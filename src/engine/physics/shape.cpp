/*
 * Provides the rounded solids and the ground plane, each with a Bullet shape for the solver and
 * its own arithmetic for queries. A rounded shape is a core box plus a radius around it, so boxes,
 * capsules and spheres share one set of methods built on the core's closest point. Sweep::Crossing
 * is the box test for sweeps.
 */
#include "engine/physics/shape.h"

#include "engine/physics/bullet.h"

namespace vantoria::collision {
namespace {

// Bullet measures a capsule's height between the centres of its round ends, which is twice the
// half extent: 1 with radius 0.5 gives height 2 and a total length of 3.
std::unique_ptr<btCollisionShape> RoundedSolid(Vec3 halfExtents, float radius) {
    if (radius == 0) return std::make_unique<btBoxShape>(ToBullet(halfExtents));
    if (halfExtents.x > 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * halfExtents.x);
    if (halfExtents.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * halfExtents.y);
    if (halfExtents.z > 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * halfExtents.z);
    return std::make_unique<btSphereShape>(radius);
}

class RoundedShape : public Shape {
public:
    RoundedShape(Vec3 halfExtents, float radius) : halfExtents(halfExtents), radius(radius) {
        solid_ = RoundedSolid(halfExtents, radius);
    }

    float innerRadius() const override { return radius + std::min({halfExtents.x, halfExtents.y, halfExtents.z}); }

    std::optional<SweepHit> Cast(const Sweep& sweep) const override {
        Sweep widened = sweep;
        // Sweeping a sphere at the rounded shape equals sweeping one wider by the shape's radius
        // at the core. The hit then lies on the core and is moved out to the surface.
        widened.radius += radius;
        auto hit = CastAtConvex(widened, [this](Vec3 point) { return OnCore(point); });
        if (hit) hit->point += hit->normal * radius;
        return hit;
    }

    bool Touches(Vec3 center, float reach) const override { return distance(center, OnCore(center)) <= radius + reach; }

    Vec3 ClosestPoint(Vec3 point) const override {
        const Vec3 core = OnCore(point);
        // A point within the radius of the core comes back unchanged.
        return core + ClampLength(point - core, radius);
    }

private:
    Vec3 OnCore(Vec3 point) const { return glm::clamp(point, -halfExtents, halfExtents); }

    Vec3 halfExtents;
    float radius;
};

class PlaneShape : public Shape {
public:
    PlaneShape() { solid_ = std::make_unique<btStaticPlaneShape>(ToBullet(kUp), 0); }

    std::optional<SweepHit> Cast(const Sweep& sweep) const override {
        const float gap = sweep.from.y - sweep.radius;
        // The second test also rejects level and rising sweeps, whose right side is at most 0, so
        // the division below is by a positive number. From y = 5 with radius 1 and a slope of
        // -0.5, the gap is 4 and the distance 8.
        if (gap <= 0 || gap > -sweep.direction.y * sweep.length) return std::nullopt;
        const float distance = gap / -sweep.direction.y;
        return SweepHit{distance, sweep.At(distance) * Vec3{1, 0, 1}, kUp};
    }

    bool Touches(Vec3 center, float radius) const override { return center.y <= radius; }
    Vec3 ClosestPoint(Vec3 point) const override { return {point.x, std::min(point.y, 0.0F), point.z}; }
};

}  // namespace

std::optional<Vec2> Sweep::Crossing(Vec3 min, Vec3 max) const {
    // Starts as the whole sweep, and each axis cuts it down to the part between that axis's two
    // faces.
    Vec2 stretch{0, length};
    for (int axis = 0; axis < 3; ++axis) {
        const float low = min[axis] - radius - from[axis];
        const float high = max[axis] + radius - from[axis];
        // A sweep parallel to the faces is between them all the way or not at all, and dividing by
        // 0 would give no usable distance.
        if (direction[axis] == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        const float atLow = low / direction[axis];
        const float atHigh = high / direction[axis];
        // A negative direction reaches the high face first, hence the inner min and max.
        stretch = {std::max(stretch.x, std::min(atLow, atHigh)), std::min(stretch.y, std::max(atLow, atHigh))};
        if (stretch.x > stretch.y) return std::nullopt;
    }
    return stretch;
}

Shape::Shape() = default;
Shape::~Shape() = default;

std::unique_ptr<Shape> Shape::Rounded(Vec3 halfExtents, float radius) {
    return std::make_unique<RoundedShape>(halfExtents, radius);
}

std::unique_ptr<Shape> Shape::Plane() {
    return std::make_unique<PlaneShape>();
}

}  // namespace vantoria::collision
