/*
 * Ties a drawable to the renderer while it is enabled, and manages whether its material is shared
 * or its own. Subclasses draw with MatrixIn, which applies the scale found above the object.
 */
#include "engine/render/drawable.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/type.h"

namespace vantoria {

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("material", &Drawable::material_);
}

const std::shared_ptr<Material>& Drawable::material() {
    // After SetMaterial the two pointers differ, so the next call copies the new material instead
    // of returning the old copy.
    if (!ownMaterial || ownMaterial != material_) {
        ownMaterial = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        material_ = ownMaterial;
    }
    return material_;
}

void Drawable::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
}

void Drawable::OnEnable() {
    Renderer::Get().Add(*this);
    // Looked up here only, so a new parent counts once the drawable is enabled again.
    distanceScale = object().GetInParent<DistanceScale>();
}

void Drawable::OnDisable() {
    Renderer::Get().Remove(*this);
}

Mat4 Drawable::MatrixIn(const View& view) const {
    const Mat4 matrix = object().drawnMatrix();
    return distanceScale ? distanceScale->Enlarge(matrix, view) : matrix;
}

void EffectRenderer::Describe(Type<EffectRenderer>& type) {
    type.Inherit<Drawable>();
    type.Field("brightness", &EffectRenderer::brightness);
}

float EffectRenderer::gain() const {
    return sharedMaterial() ? std::max(sharedMaterial()->GetFloat(brightness, 1), 0.0F) : 1;
}

}  // namespace vantoria
