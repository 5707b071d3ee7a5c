/*
 * Gathers what one camera draws and puts it in drawing order. Begin sets the view and the shadow
 * sphere that Add tests against, so it comes before anything is added. Add culls and chooses the
 * level of detail, and Sorted orders pointers to the surviving entries.
 */
#include "engine/render/draw_list.h"

#include "engine/render/material.h"

namespace vantoria {
namespace {

constexpr float kSmallestRadiusInPixels = 0.6F;

// Queue and order decide first. Transparent entries then go from far to near, and equally distant
// ones by address, which is the order they were added. Others are grouped by shadow, material and
// mesh to share calls, and run from near to far within a group.
bool DrawsBefore(const DrawList::Entry* a, const DrawList::Entry* b) {
    const Material& first = *a->material;
    const Material& second = *b->material;
    if (first.queue != second.queue) return first.queue < second.queue;
    if (first.order != second.order) return first.order < second.order;
    if (first.queue == Material::Queue::Transparent) return std::tie(b->distance, a) < std::tie(a->distance, b);
    return std::tie(b->shadowed, a->material, a->mesh, a->shows, a->distance) <
           std::tie(a->shadowed, b->material, b->mesh, b->shows, b->distance);
}

}  // namespace

void DrawList::Begin(const View& view, const Sphere& newShadowSphere, Vec3 daylight) {
    daylight_ = daylight;
    view_ = view;
    shadowSphere = newShadowSphere;
    entries.clear();
    effects_.Begin(view);
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint) {
    const Sphere bounds = mesh.bounds().Transformed(matrix);
    const bool shadowed = material.shadows && shadowSphere.radius > 0 &&
                          distance(bounds.center, shadowSphere.center) < shadowSphere.radius + bounds.radius;
    const float range = distance(bounds.center, view_.eye);
    // With a pixelSize of 0.001, a radius of 3 at range 1000 covers 3 pixels.
    const float radiusInPixels = bounds.radius / (range * view_.pixelSize);
    const bool shows = radiusInPixels >= kSmallestRadiusInPixels && view_.Sees(bounds);
    // A wing just out of sight still throws its shadow into it.
    if (!shows && !shadowed) return;
    const bool mayBeCoarse = material.queue == Material::Queue::Opaque && !shadowed;
    entries.push_back(
        {mayBeCoarse ? &mesh.DetailFor(radiusInPixels) : &mesh, &material, matrix, tint, range, shadowed, shows});
}

void DrawList::AddUnculled(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint) {
    entries.push_back({&mesh, &material, matrix, tint, distance(Vec3(matrix[3]), view_.eye), false, true});
}

const std::vector<const DrawList::Entry*>& DrawList::Sorted() {
    // Rebuilt from scratch, since adding an entry may move the others. The pointers hold until the
    // next Add or Begin.
    sorted.clear();
    for (const Entry& entry : entries) sorted.push_back(&entry);
    std::ranges::sort(sorted, DrawsBefore);
    return sorted;
}

}  // namespace vantoria
