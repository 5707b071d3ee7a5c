/*
 * Answers ray and sphere queries and runs the frame's physics step. Queries refresh the space
 * before they search it, which is how they see objects where they are now. The step passes data
 * one way: the solver moves bodies, the space catches up, and the encounters are collected and
 * then announced.
 */
#include "engine/physics/physics.h"

#include "engine/assets/assets.h"
#include "engine/physics/encounters.h"

namespace vantoria {

using namespace collision;

namespace {

// The space finds candidates by bounding box. Touches then decides, with the centre brought into
// the fixture's own frame.
template <class Visit>
void ForEachTouching(Space& space, Vec3 center, float radius, LayerMask layers, Visit visit) {
    space.Refresh();
    space.ForEachNear(btDbvtVolume::FromCR(ToBullet(center), radius), layers, [&](const Fixture& fixture) {
        if (!fixture.collider.isTrigger() && fixture.shape->Touches(fixture.ToOwn(center), radius)) visit(fixture);
    });
}

}  // namespace

Physics::Physics() : solver(std::make_unique<Solver>()), encounters(std::make_unique<Encounters>()) {
    constexpr std::string_view kTable = "tables/physics.json";
    // The space needs a finished solver. It is declared before the solver, so the initialiser list
    // would build it too early.
    space = std::make_unique<Space>(*solver);
    if (!Assets::Get().Exists(kTable)) return;

    const Json table = Assets::Get().ReadJson(kTable);
    try {
        for (const Json& row : table["passThrough"].AsArray()) {
            for (const Json& other : row["others"].AsArray()) {
                SetLayersCollide(row["layer"].AsInt(), other.AsInt(), false);
            }
        }
    } catch (const Error& error) {
        throw Error("{}: {}", kTable, error.what());
    }
}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    return SphereCast(origin, 0, direction, length, layers);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers) {
    constexpr float kLongest = 1e5F;  // Repeating terrain would keep an endless ray busy for ever.
    const Sweep sweep{origin, Normalized(direction), std::min(length, kLongest), radius};
    // Written as a negated test so that a length that is not a number is turned away too, since
    // every comparison with one is false.
    if (!(length > 0 && SqrLength(sweep.direction) > 0 && std::isfinite(SqrLength(origin)))) return std::nullopt;

    space->Refresh();
    const auto hit = space->Cast(sweep, layers, Space::Reach::Everything);
    if (!hit) return std::nullopt;
    Collider& collider = hit->fixture->collider;
    return RayHit{hit->point, hit->normal, hit->distance, collider, collider.object()};
}

void Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, std::vector<Collider*>& found) {
    found.clear();
    ForEachTouching(*space, center, radius, layers,
                    [&](const Fixture& fixture) { found.push_back(&fixture.collider); });
    // Sorting by serial keeps the result independent of the order in which the search visits
    // fixtures.
    std::ranges::sort(found, {}, [](const Collider* collider) { return collider->fixture->serial; });
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask layers) {
    bool touches = false;
    ForEachTouching(*space, center, radius, layers, [&](const Fixture&) { touches = true; });
    return touches;
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    if (std::min(first, second) < 0 || std::max(first, second) >= kLayerCount) throw Error("layers run from 0 to 31");
    solver->SetLayersCollide(first, second, collide);
    // Layer masks are read when a fixture or body enters the solver, so those already there need a
    // refit to take up the change.
    for (Fixture* fixture : space->fixtures()) fixture->collider.Refit();
}

void Physics::Step(float seconds) {
    space->Refresh();
    solver->Step(seconds, *space);
    // The solver has just set new poses on the objects, and the encounters must be collected from
    // those.
    space->Refresh();
    space->Rebalance();
    encounters->Collect(*solver, *space);
    // This comes last because receivers may change the colliders that the calls above work on.
    encounters->Announce();
}

}  // namespace vantoria
