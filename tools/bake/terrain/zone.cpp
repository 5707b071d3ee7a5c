/*
 * Reads a rule's conditions once, then tests points against them, with noise fraying the limits so
 * that borders look natural. The cheaper tests on a path come before the costlier ones.
 */
#include "bake/terrain/zone.h"

#include "bake/terrain/grid.h"

namespace vantoria::bake::terrain {
namespace {

constexpr float kLevelFray = 0.07F;

bool Between(float value, Vec2 range) {
    return value >= range.x && value <= range.y;
}

}  // namespace

Zone::Zone(const Recipe& rule) {
    // Without a "where" the wide default limits stay.
    if (!rule.Has("where")) return;
    const Recipe where = rule["where"];
    where.Allow({"height", "fray", "level", "patches", "range", "seed", "near", "within", "wobble"});
    heights = where.Get("height", heights);
    fray = where.Get("fray", fray);
    levels = where.Get("level", levels);
    patchSize = where.Get("patches", patchSize);
    patchRange = where.Get("range", Vec2(0.5F, 1));
    seed = where.Get("seed", seed);
    if (!where.Has("near")) return;
    path.emplace(where["near"]);
    within = where.Get<float>("within");
    wobble = where.Get("wobble", wobble);
}

bool Zone::Holds(Vec3 point, float level) const {
    const Vec2 onMap = Flat(point);
    // Shifts the level by up to 0.035 either way, by a hash of the whole-unit position.
    if (!Between(level + (Hash(int(point.x), int(point.z), 3) - 0.5F) * kLevelFray, levels)) return false;
    const float wander = fray > 0 ? (WorldNoise(onMap, 140, 2, 4) - 0.5F) * 2 * fray : 0;
    if (!Between(point.y + wander, heights)) return false;
    // Wobble moves a point by less than 1.5 times its amount, so this rejects distant points
    // without computing noise.
    if (path && path->DistanceTo(onMap) > within + wobble * 1.5F) return false;
    if (path && path->DistanceTo(Wobble(onMap, wobble)) > within) return false;
    // A patch size of 0 means no patches, and also avoids dividing by it.
    return patchSize == 0 || Between(WorldNoise(onMap, patchSize, 2, seed), patchRange);
}

}  // namespace vantoria::bake::terrain
