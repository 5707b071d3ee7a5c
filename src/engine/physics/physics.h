#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace vantoria {

class Collider;
class Object;
namespace collision {
class Encounters;
class Solver;
class Space;
}  // namespace collision

// Bit n stands for layer n.
using LayerMask = int;
inline constexpr LayerMask kAllLayers = ~0;
inline constexpr Vec3 kGravity{0, -9.81F, 0};

struct RayHit {
    Vec3 point;  // On the surface that was hit.
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;
    Ref<Object> object;  // The collider's own: a turret, not its ship.
};

// The world of colliders and bodies. A query sees every object where it is now, however it got there. It passes
// through triggers and allocates nothing.
class Physics : public System<Physics> {
public:
    // Reads the pairs of layers that pass through each other from tables/physics.json, when there is one.
    Physics();
    ~Physics();

    // The nearest hit. A cast never reports a collider that it starts inside. The direction may have any length.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = kAllLayers);
    std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                     LayerMask layers = kAllLayers);
    // Replaces the list's contents with the colliders that the sphere touches, in the order in which they were enabled.
    void OverlapSphere(Vec3 center, float radius, LayerMask layers, std::vector<Collider*>& found);
    bool CheckSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);

    // Whether colliders on the two layers meet, as solids or as triggers. Queries take no notice of this.
    void SetLayersCollide(int first, int second, bool collide);

    // For the engine's frame: moves the bodies, then tells the receivers of contacts and triggers.
    void Step(float seconds);

private:
    friend class Collider;
    friend class Rigidbody;

    std::unique_ptr<collision::Space> space;
    std::unique_ptr<collision::Solver> solver;
    std::unique_ptr<collision::Encounters> encounters;
};

}  // namespace vantoria
