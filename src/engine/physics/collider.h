#pragma once

#include <future>

#include "engine/physics/height_field.h"
#include "engine/scene/component.h"

namespace vantoria {

class Rigidbody;
namespace collision {
struct Fixture;
class Shape;
class Space;
}  // namespace collision

// A shape in the physics world, on its object's layer, for as long as it is enabled. It follows the object's pose and
// scale. Without a Rigidbody on or above its object it is scenery, which scripts may still move.
class Collider : public Component {
public:
    ~Collider() override;
    static void Describe(Type<Collider>& type);

    // A trigger stops nothing and no query finds it: it only tells TriggerReceivers what is inside.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec3 center() const { return center_; }
    // The nearest one on or above its object.
    Rigidbody* body() const;

protected:
    Collider();
    // For a change of size or form.
    void Reshape();

private:
    friend class Physics;
    friend class Rigidbody;
    friend class collision::Space;

    // Nothing while it has no form yet.
    virtual std::unique_ptr<collision::Shape> MakeShape(Vec3 scale) const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnLayerChanged() override { Refit(); }
    void Refit();

    bool isTrigger_ = false;
    Vec3 center_;
    std::unique_ptr<collision::Fixture> fixture;
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);
    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    std::unique_ptr<collision::Shape> MakeShape(Vec3 scale) const override;

    float radius_ = 0.5F;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    Vec3 size() const { return size_; }

private:
    std::unique_ptr<collision::Shape> MakeShape(Vec3 scale) const override;

    Vec3 size_{1};
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Type<CapsuleCollider>& type);

private:
    std::unique_ptr<collision::Shape> MakeShape(Vec3 scale) const override;

    float radius = 0.5F;
    float height = 2;  // From tip to tip.
    Axis axis = Axis::Y;
};

// The three below are for scenery: no body carries them.

// Everything below the object's own y = 0, without end: the sea.
class PlaneCollider : public Collider {
    std::unique_ptr<collision::Shape> MakeShape(Vec3 scale) const override;
};

// Takes no notice of scale.
class TerrainCollider : public Collider {
public:
    using Heights = std::shared_ptr<const HeightField>;

    // Throws when the heights do not fill the grid.
    void SetField(Heights heights);
    // Heights still being read on another thread: the ground waits for them only when its shape is first needed, at
    // the first step or query. Heights that cannot be read or do not fill the grid leave it without one, and say why.
    void SetField(std::shared_future<Heights> heights);

private:
    std::unique_ptr<collision::Shape> MakeShape(Vec3 scale) const override;
    void TakeReadHeights() const;

    mutable Heights field;
    mutable std::shared_future<Heights> reading;
};

// A hollow skin of triangles, hit from either side.
class MeshCollider : public Collider {
public:
    // Three corners for each triangle.
    void SetTriangles(std::span<const Vec3> triangleCorners);

private:
    std::unique_ptr<collision::Shape> MakeShape(Vec3 scale) const override;

    std::vector<Vec3> corners;
};

}  // namespace vantoria
