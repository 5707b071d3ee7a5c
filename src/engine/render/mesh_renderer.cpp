/*
 * Hands meshes to the draw list, enlarges distant objects and lists shadow areas with the renderer
 * while they are enabled.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/type.h"

namespace vantoria {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Inherit<Drawable>();
    type.Field("mesh", &MeshRenderer::mesh);
    type.Field("tint", &MeshRenderer::tint);
}

void MeshRenderer::Draw(DrawList& list) {
    const Material* material = sharedMaterial().get();
    if (!mesh || !material || material->shader.empty()) return;
    list.Add(*mesh, *material, MatrixIn(list.view()), tint);
}

void DistanceScale::Describe(Type<DistanceScale>& type) {
    type.Field("radius", &DistanceScale::radius);
    type.Field("minPixels", &DistanceScale::minPixels);
    type.Field("maxScale", &DistanceScale::maxScale);
}

// It still shrinks as it recedes, only ever more slowly, so the eye keeps its sense of distance.
Mat4 DistanceScale::Enlarge(const Mat4& matrix, const View& view) const {
    const Vec3 center = object().drawnPose().position;
    // This is the wanted radius over the real one. If a pixel spans 0.5 units there, the defaults
    // give 0.5 * 13 / 7 = 0.93 and a scale of 1.37; at 5 units the ratio is 9.3 and maxScale caps
    // it.
    const float shortfall = view.PixelAt(center) * minPixels / radius;
    const float scale = std::min(std::hypot(1.0F, shortfall), maxScale);
    // The offset from the center grows along with the axes, so the parts of an object stay joined.
    return {matrix[0] * scale, matrix[1] * scale, matrix[2] * scale,
            Vec4(center + (Vec3(matrix[3]) - center) * scale, 1)};
}

void ShadowArea::Describe(Type<ShadowArea>& type) {
    type.Field("radius", &ShadowArea::radius);
}

Sphere ShadowArea::sphere() const {
    // The sphere sits at the object's origin, and its radius grows with the object's scale.
    return Sphere{.radius = radius}.Transformed(object().drawnMatrix());
}

void ShadowArea::OnEnable() {
    Renderer::Get().shadowAreas.push_back(this);
}

void ShadowArea::OnDisable() {
    std::erase(Renderer::Get().shadowAreas, this);
}

}  // namespace vantoria
