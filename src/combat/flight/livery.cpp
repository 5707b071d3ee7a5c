/*
 * Gives a plane the paint and wing trails of its side. The side is read from the object's tag at
 * the moment of dressing, so the tag must be set first and a plane that changes sides must be
 * dressed again.
 */
#include "combat/flight/livery.h"

#include "combat/flight/flight.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

// Copies only the look; whether the trail is on stays its own affair, as the boost switches that.
void CopyLook(const TrailRenderer& from, TrailRenderer& to) {
    to.time = from.time;
    to.ink = from.ink;
    to.opacity = from.opacity;
    to.startWidth = from.startWidth;
    to.endWidth = from.endWidth;
    to.minPixels = from.minPixels;
}

}  // namespace

void Livery::Colours::Describe(Type<Colours>& type) {
    type.Field("paint", &Colours::paint);
    type.Field("trail", &Colours::trail);
}

void Livery::Describe(Type<Livery>& type) {
    type.Field("friendly", &Livery::friendly);
    type.Field("hostile", &Livery::hostile);
    type.Check(&Livery::CheckAsset);
}

void Livery::CheckAsset(AssetCheck& check) const {
    // Dress follows the trail reference without testing it, so a gap must be caught here.
    check.Require(friendly.paint && friendly.trail && hostile.paint && hostile.trail,
                  "each side needs a paint and a trail");
}

void Livery::Dress(const Flight& plane) const {
    // Every tag but the player's side counts as hostile.
    const Colours& colours = plane.object().tag == kPlayerSide ? friendly : hostile;
    // The airframe's pieces lie directly under the model. What hangs deeper, such as a skill, keeps its own look.
    for (const Object* piece : plane.meshRoot->children()) {
        // Pieces without a renderer are passed over.
        if (auto* renderer = piece->Get<MeshRenderer>()) renderer->SetMaterial(colours.paint);
    }
    for (const Ref<TrailRenderer>& trail : plane.trails) CopyLook(*colours.trail, *trail);
}

}  // namespace vantoria
