/*
 * Bakes many placed meshes into one per holder, and can scatter the pieces over the ground
 * beforehand. Both components gather the renderers that have a mesh, append their geometry in
 * world coordinates and give the result to the holder's own renderer. The asset checks require a
 * holder with a material and the identity placement that world coordinates rely on.
 */
#include "foundation/mesh_helpers.h"

#include "engine/assets/asset_check.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "foundation/layer.h"

namespace vantoria {
namespace {

std::vector<MeshRenderer*> ActiveMeshesOf(const Object& root) {
    std::vector<MeshRenderer*> pieces = root.GetAllInChildren<MeshRenderer>();
    // Combine dereferences every piece's mesh, so renderers without one have to go first.
    std::erase_if(pieces, [](const MeshRenderer* piece) { return !piece->mesh; });
    return pieces;
}

void Combine(const std::vector<MeshRenderer*>& pieces, const Object& holder) {
    Geometry whole;
    for (const MeshRenderer* piece : pieces) {
        const Object& placed = piece->object();
        whole.Append(piece->mesh->geometry(), Compose(placed.position(), placed.rotation(), placed.scale()));
    }
    // With no pieces the holder gets no mesh at all, and whatever it drew before is dropped.
    Ref(holder.Get<MeshRenderer>())->mesh = pieces.empty() ? nullptr : std::make_shared<Mesh>(std::move(whole));
}

void CheckHolder(AssetCheck& check, const Object& holder) {
    const MeshRenderer* renderer = holder.Get<MeshRenderer>();
    check.Require(renderer && renderer->sharedMaterial(), "{} needs a MeshRenderer with a material", holder.name);
    const bool isAtOrigin = holder.position() == Vec3(0) && holder.forward() == kForward && holder.scale() == Vec3(1);
    check.Require(isAtOrigin, "{} must lie at the origin, unturned and unscaled", holder.name);
}

void DropAllBelow(const Object& parent) {
    constexpr float kDropHeight = 100, kDropLength = 500;
    constexpr float kLeastScale = 0.8F, kMostScale = 1.3F;
    // A parent is settled before its children, because moving, turning or scaling it carries them
    // along; each child then casts its own ray from where that left it.
    for (Object* piece : parent.children()) {
        const Vec3 above = piece->position() + kUp * kDropHeight;
        // The ray starts 100 above the piece and is 500 long, so it finds ground up to 400 below.
        // Without a hit the piece keeps its position, but is still turned and scaled.
        if (const auto hit = Physics::Get().Raycast(above, -kUp, kDropLength, 1 << Layer::kScenery)) {
            piece->SetPosition(hit->point);
        }
        piece->SetRotation(Euler(0, Random::game().Range(0.0F, 360.0F), 0));
        // The scale is local and multiplies down the tree: a piece at 1.3 under a parent at 1.3
        // ends up at 1.69.
        piece->SetLocalScale(Vec3(Random::game().Range(kLeastScale, kMostScale)));
        DropAllBelow(*piece);
    }
}

}  // namespace

void MeshMerger::Describe(Type<MeshMerger>& type) {
    type.Check(&MeshMerger::CheckAsset);
}

void MeshMerger::CheckAsset(AssetCheck& check) const {
    CheckHolder(check, object());
}

void MeshMerger::OnStart() {
    const std::vector<MeshRenderer*> pieces = ActiveMeshesOf(object());
    for (const MeshRenderer* piece : pieces) piece->object().SetActive(false);
    Combine(pieces, object());
    // The holder's own mesh may be among the pieces, in which case the loop above has switched the
    // holder off too.
    object().SetActive(true);
}

void ObjPlaceAndCombine::Describe(Type<ObjPlaceAndCombine>& type) {
    type.Field("roots", &ObjPlaceAndCombine::roots);
    type.Action("Place", &ObjPlaceAndCombine::Place);
    type.Check(&ObjPlaceAndCombine::CheckAsset);
}

void ObjPlaceAndCombine::CheckAsset(AssetCheck& check) const {
    for (const Ref<Object>& root : roots) CheckHolder(check, *root);
}

void ObjPlaceAndCombine::Place() {
    for (const Ref<Object>& root : roots) DropAllBelow(*root);
}

void ObjPlaceAndCombine::OnStart() {
    for (const Ref<Object>& root : roots) {
        std::vector<MeshRenderer*> pieces = ActiveMeshesOf(*root);
        // The root's own renderer is left out, or the loop below would destroy the root. Its
        // previous mesh is therefore replaced, not merged, unlike in MeshMerger.
        std::erase_if(pieces, [&](const MeshRenderer* piece) { return root == &piece->object(); });
        Combine(pieces, *root);
        for (const MeshRenderer* piece : pieces) {
            piece->object().SetActive(false);
            piece->object().Destroy();
        }
    }
}

}  // namespace vantoria
