/*
 * Keeps a list of the enabled zones, finds the nearest of a kind in it, and picks random points
 * around a zone. OnEnable and OnDisable maintain the list that GetClosetArea reads. RandomPoint
 * serves both point getters, and Distribute scatters copies under distrubuteRoot, where
 * ClearDistribute looks for them again.
 */
#include "combat/actors/area.h"

#include "engine/core/random.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr float kFarthestZone = 9999999;
constexpr float kScatterDegrees = 1000;

// Every plane looks for its zone when it starts, which is too often to search the whole scene.
std::vector<Ref<Area>> activeAreas;

}  // namespace

void Area::Describe(vantoria::Type<Area>& type) {
    type.Field("type", &Area::type);
    type.Field("distrubuteRoot", &Area::distrubuteRoot);
    type.Field("distributeCnt", &Area::distributeCnt);
    type.Field("distributedPs", &Area::distributedPs);
    type.Field("isRandomScale", &Area::isRandomScale);
    type.Field("minScale", &Area::minScale);
    type.Field("maxScale", &Area::maxScale);
    type.Action("Distribute", &Area::Distribute);
    type.Action("ClearDistribute", &Area::ClearDistribute);
}

void Area::OnEnable() {
    activeAreas.emplace_back(this);
}

void Area::OnDisable() {
    // References whose zone is gone are dropped in the same pass.
    std::erase_if(activeAreas, [this](const Ref<Area>& area) { return !area || area == this; });
}

Area* Area::GetClosetArea(Vec3 point, Type type) {
    Area* nearest = nullptr;
    float best = kFarthestZone;
    for (const Ref<Area>& area : activeAreas) {
        if (!area || area->type != type) continue;
        const float dist = distance(point, area->object().position());
        // At equal distance the zone later in the list wins. One farther than kFarthestZone is not
        // found.
        if (dist > best) continue;
        best = dist;
        nearest = area.get();
    }
    return nearest;
}

// Each axis gets a share from -1 to 1 of the local scale, turned with the zone. At a scale of 200,
// a reach of 0.5 stays within 100 of the centre, the box itself; a reach of 1 goes to 200.
Vec3 Area::RandomPoint(float reach) const {
    Random& random = Random::game();
    const Vec3 share{random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)};
    return object().position() + object().rotation() * (object().localScale() * share) * reach;
}

Vec3 Area::GetRandomPos() const {
    return RandomPoint(0.5F);
}

PosRot Area::GetRandomPosFwdRot() const {
    return {RandomPoint(1), LookRotation(object().forward())};
}

void Area::Distribute() {
    Random& random = Random::game();
    for (int i = 0; i < distributeCnt && !distributedPs.empty(); ++i) {
        const Object& original = *random.Pick(distributedPs);
        Object& copy = original.Instantiate(Pose{GetRandomPos(), Euler(random.InsideUnitSphere() * kScatterDegrees)});
        if (isRandomScale) copy.SetLocalScale(Vec3{random.Range(minScale, maxScale)});
        copy.SetParent(distrubuteRoot.get());
    }
}

void Area::ClearDistribute() {
    if (!distrubuteRoot) return;
    for (Object* child : distrubuteRoot->children()) {
        // The templates may hang under the same root, and the zone itself may sit inside one of
        // its children. Destroying those would take away what Distribute needs.
        const bool isOriginal = std::ranges::any_of(distributedPs, [&](const auto& p) { return p == child; });
        if (!isOriginal && !object().IsWithin(*child)) child->Destroy();
    }
}

}  // namespace vantoria
