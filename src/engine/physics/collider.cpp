/*
 * Ties each collider to a `Fixture` in the physics space and gives it a shape to match its fields
 * and scale. A change builds no shape at once: `Reshape` and `Refit` raise a flag on the fixture
 * and tell the space about it if the collider is active. The `MakeShape` overrides do the
 * building, and may return null when there is nothing to build from.
 */
#include "engine/physics/collider.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/space.h"
#include "engine/scene/type.h"

namespace vantoria {

using collision::Fixture;
using collision::Shape;

namespace {

// Objects are shrunk to nothing to hide them, and Bullet cannot take a shape without size.
constexpr float kSmallest = 0.05F;

// Throws when the heights do not fill the grid.
TerrainCollider::Heights Whole(TerrainCollider::Heights heights) {
    const auto fills = [](const HeightField& f) {
        // The product is taken in 64 bits, so that a large grid cannot overflow it. Null heights
        // pass through `Whole` unchecked.
        return f.columns > 1 && f.rows > 1 && f.cellSize > 0 && std::ssize(f.heights) == int64_t{f.columns} * f.rows;
    };
    if (heights && !fills(*heights)) throw Error("the heights do not fill the terrain's grid");
    return heights;
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger_);
    type.Field("center", &Collider::center_);
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(isTrigger_, trigger) != trigger) Refit();
}

Rigidbody* Collider::body() const {
    return object().GetInParent<Rigidbody>();
}

void Collider::Reshape() {
    // There is no fixture before `OnCreate`. While the collider is disabled the flag simply stays
    // raised.
    if (fixture) fixture->needsShape = true;
    OnMoved();
}

void Collider::Refit() {
    if (fixture) fixture->needsRefit = true;
    OnMoved();
}

void Collider::OnCreate() {
    fixture = std::make_unique<Fixture>(*this);
    WatchObject();
}

void Collider::OnEnable() {
    Physics::Get().space->Add(*fixture);
}

void Collider::OnDisable() {
    Physics::Get().space->Remove(*fixture);
}

void Collider::OnMoved() {
    if (isActiveAndEnabled()) Physics::Get().space->NoteMoved(*fixture);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Inherit<Collider>();
    type.Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
    if (std::exchange(radius_, radius) != radius) Reshape();
}

std::unique_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const {
    // A sphere stays round under an uneven scale and takes the largest stretch: radius 0.5 at
    // scale (1, 2, 1) becomes 1.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return Shape::Rounded({}, std::max(radius_ * largest, kSmallest));
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Inherit<Collider>();
    type.Field("size", &BoxCollider::size_);
}

std::unique_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const {
    return Shape::Rounded(glm::max(glm::abs(size_ * scale) / 2.0F, kSmallest), 0);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Inherit<Collider>();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
    type.Field("axis", &CapsuleCollider::axis);
}

std::unique_ptr<Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    // The order of `Axis` matches the indices of a vector; the other two axes follow by counting
    // on, modulo 3.
    const int along = static_cast<int>(axis);
    const float girth = std::max(radius * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]), kSmallest);
    Vec3 halfExtents;
    // The height includes both caps: height 2 and radius 0.5 leave a core of 0.5 to either side.
    // One too short for its girth becomes a sphere.
    halfExtents[along] = std::max(0.0F, height * stretch[along] / 2 - girth);
    return Shape::Rounded(halfExtents, girth);
}

std::unique_ptr<Shape> PlaneCollider::MakeShape(Vec3) const {
    return Shape::Plane();
}

void TerrainCollider::SetField(Heights heights) {
    // `Whole` throws before anything is assigned, so bad heights leave the old ground in place. A
    // read still pending is then dropped, or it would replace these heights later.
    field = Whole(std::move(heights));
    reading = {};
    Reshape();
}

void TerrainCollider::SetField(std::shared_future<Heights> heights) {
    field = nullptr;
    reading = std::move(heights);
    Reshape();
}

void TerrainCollider::TakeReadHeights() const {
    // Taken out first, so that a failed read is logged once and not tried again. `get` waits for
    // the reader and throws what it threw.
    const std::shared_future<Heights> read = std::exchange(reading, {});
    try {
        field = Whole(read.get());
    } catch (const std::exception& failure) {
        LogError("{}: {}", object().path(), failure.what());
    }
}

std::unique_ptr<Shape> TerrainCollider::MakeShape(Vec3) const {
    if (reading.valid()) TakeReadHeights();
    return field ? Shape::Terrain(field) : nullptr;
}

void MeshCollider::SetTriangles(std::span<const Vec3> triangleCorners) {
    // Copied, so the caller's triangles need not outlive the call.
    corners.assign(triangleCorners.begin(), triangleCorners.end());
    Reshape();
}

std::unique_ptr<Shape> MeshCollider::MakeShape(Vec3 scale) const {
    return corners.size() >= 3 ? Shape::Mesh(corners, scale) : nullptr;
}

}  // namespace vantoria
